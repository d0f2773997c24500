#pragma once

// A JSON text walked as it is written, before the parser reads it: what the parser does not
// tell (a key given twice in one object, which it would let the last one win; anything
// after the value, which it ignores after a NUL byte) and where each value stands, so that a
// refusal of the project file can name its line and column. Qt-free; never throws.

#include <cstddef>
#include <string>
#include <string_view>

namespace zelvar {

enum class JsonFinding {
  kNone,         // a well-formed JSON value, alone in the text but for blanks
  kMalformed,    // not JSON from `offset` on (the parser names that place itself)
  kRepeatedKey,  // `key` a second time in the object at `pointer`, at `offset`
  kAfterValue,   // something after the value, from `offset` on (a NUL byte included)
};

struct JsonScan {
  JsonFinding finding = JsonFinding::kNone;
  std::size_t offset = 0;  // bytes from the start of the text
  std::string key;         // kRepeatedKey: the key, decoded
  std::string pointer;     // kRepeatedKey: the object holding it, "/joists/1"; "" the root
};

// Walks the whole text: strict JSON (RFC 8259) after an optional UTF-8 byte order mark, as
// nlohmann::json parses it; keys compared after their escapes are decoded ("a" and "\u0061"
// are the same key). Nesting deeper than 64 is kMalformed; the caller limits it before.
//   R"({"a": 1, "a": 2})" -> kRepeatedKey "a" at 9 ; "{}\0{}" -> kAfterValue at 2
JsonScan ScanJson(std::string_view text);

// The offset of the first byte of the value at `pointer` ("/joists/1/mark", "" for the root;
// segments as written, with no "~" escapes), or npos when the text holds no such value.
std::size_t FindJsonValue(std::string_view text, std::string_view pointer);

// The offset in `text` of the raw character that gives byte `decoded` of the string whose
// opening quote is at `quote`, escapes counted as what they decode to: for the text
// R"("J\u001b1")" and byte 1 of "J\x1B" "1", 2 (the backslash). npos when there is none.
std::size_t OffsetInJsonString(std::string_view text, std::size_t quote, std::size_t decoded);

}  // namespace zelvar
