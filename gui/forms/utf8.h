#pragma once

// calc's rows and the project's fields hold their words as UTF-8 `std::string`s; the widgets
// show QStrings.

#include <QString>
#include <string_view>

namespace zelvar::forms {

// The UTF-8 text as a QString: "T12" -> u"T12", "قطر" -> u"قطر". Bytes that are not UTF-8 each
// become U+FFFD, as QString::fromUtf8 reads them.
inline QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zelvar::forms
