#include "number_characters.h"

namespace zelvar::number_characters {

bool IsWideBlankOrMark(char32_t cp) {
  switch (cp) {
    case U'\u00A0':  // no-break space
    case U'\u061C':  // Arabic letter mark
    case U'\u200B':  // zero-width space
    case U'\u200C':  // zero-width non-joiner
    case U'\u200D':  // zero-width joiner
    case U'\u200E':  // left-to-right mark
    case U'\u200F':  // right-to-left mark
    case U'\u202A':  // embeddings and overrides
    case U'\u202B':
    case U'\u202C':
    case U'\u202D':
    case U'\u202E':
    case U'\u2066':  // isolates
    case U'\u2067':
    case U'\u2068':
    case U'\u2069':
    case U'\uFEFF':  // byte order mark
      return true;
    default:
      return false;
  }
}

}  // namespace zelvar::number_characters
