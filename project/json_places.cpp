/*
 * Walks raw JSON text by recursive descent without building values, so that results can be given
 * as byte offsets into the text. One walker serves two uses: scanning for the first fault, and
 * searching for the value a pointer names. In both, a false return means stop and is passed
 * straight up through the nested calls, whether the cause is a fault or a match. The string
 * decoder is shared by keys, string values and the mapping of a decoded byte back to its raw
 * offset.
 */
#include "project/json_places.h"

#include <set>
#include <vector>

#include "calc/utf8.h"

namespace zelvar {
namespace {

// Bounds the recursion, and with it the stack that deeply nested input can use. 64 containers
// inside one another are accepted; opening a 65th is malformed.
constexpr int kMaxDepth = 64;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the four hex digits of a \u escape at `pos`.
bool Hex4(std::string_view text, std::size_t pos, char32_t& unit) {
  // Checked before reading, so an escape cut off by the end of the text fails. The digits build up
  // from the left: "00e9" gives 0xE9.
  if (pos + 4 > text.size()) return false;
  unit = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const int digit = HexDigit(text[pos + i]);
    if (digit < 0) return false;
    unit = unit * 16 + static_cast<char32_t>(digit);
  }
  return true;
}

// Decodes the string whose opening quote is at `pos`, leaving `pos` after its closing quote.
// When `stop` is reached (decoded bytes), `*stop_at` is the raw offset giving that byte.
bool DecodeString(std::string_view text, std::size_t& pos, std::string* out,
                  std::size_t stop = std::string::npos, std::size_t* stop_at = nullptr) {
  // On failure `pos` is left at or just past the offending character, and the walker reports that
  // as the fault's offset.
  if (pos >= text.size() || text[pos] != '"') return false;
  ++pos;
  std::string local;
  std::string& decoded = out != nullptr ? *out : local;
  decoded.clear();
  while (pos < text.size()) {
    // Tested before each raw character and recorded once, npos meaning not yet. In "a\nb" with its
    // quote at offset 0, decoded byte 2 is the b, found at raw offset 4 because the escape takes
    // two characters for one byte.
    if (stop_at != nullptr && decoded.size() >= stop && *stop_at == std::string::npos) {
      *stop_at = pos;
    }
    const char c = text[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    // The cast matters where char is signed: bytes of 0x80 and above, as in UTF-8 Persian text,
    // would be negative and be refused as control characters.
    if (static_cast<unsigned char>(c) < 0x20) return false;
    if (c != '\\') {
      decoded += c;
      ++pos;
      continue;
    }
    if (pos + 1 >= text.size()) return false;
    const char e = text[pos + 1];
    // The two strings run in parallel: the letter at an index of `simple` stands for the character
    // at the same index of `meant`, so n at 5 gives the line feed at 5. Any change has to keep
    // them aligned.
    const std::string_view simple = "\"\\/bfnrt";
    const std::string_view meant = "\"\\/\b\f\n\r\t";
    if (const std::size_t which = simple.find(e); which != std::string_view::npos) {
      decoded += meant[which];
      pos += 2;
      continue;
    }
    if (e != 'u') return false;
    char32_t unit = 0;
    if (!Hex4(text, pos + 2, unit)) return false;
    pos += 6;
    // A low surrogate can't come first, and a high one must be followed at once by an escaped low
    // one; half a pair has no UTF-8 form.
    if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
      char32_t low = 0;
      if (pos + 1 >= text.size() || text[pos] != '\\' || text[pos + 1] != 'u' ||
          !Hex4(text, pos + 2, low) || low < 0xDC00 || low > 0xDFFF) {
        return false;
      }
      pos += 6;
      unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    utf8::Append(decoded, unit);
  }
  return false;
}

// Good for one run: the position, the path and the finding are not reset, and a walk that stops
// early leaves its path as it was.
class Walker {
 public:
  explicit Walker(std::string_view text) : text_(text) {}

  JsonScan Scan() {
    if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
    if (Value(0)) {
      // Blanks may follow the top value, but nothing else: "{} x" is reported at offset 3.
      Blank();
      if (pos_ < text_.size()) Find(JsonFinding::kAfterValue, pos_);
    }
    return scan_;
  }

  // Splits "/joists/2/span" into "joists", "2" and "span", then walks until its path equals them.
  // An empty pointer names the top value; one that doesn't begin with "/" gives npos.
  std::size_t Locate(std::string_view pointer) {
    std::size_t from = 0;
    while (from < pointer.size()) {
      if (pointer[from] != '/') return std::string::npos;
      const std::size_t next = pointer.find('/', from + 1);
      target_.emplace_back(pointer.substr(
          from + 1, next == std::string_view::npos ? std::string_view::npos : next - from - 1));
      from = next == std::string_view::npos ? pointer.size() : next;
    }
    searching_ = true;
    if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
    // The result is not needed: false may mean found or malformed, and found_ stays npos unless
    // the value was reached. Faults after the value don't matter, as the walk has ended by then.
    Value(0);
    return found_;
  }

 private:
  // Keeps the first finding and returns false whatever happens, so a caller can record a fault and
  // stop in one statement.
  bool Find(JsonFinding finding, std::size_t offset) {
    if (scan_.finding == JsonFinding::kNone) {
      scan_.finding = finding;
      scan_.offset = offset;
    }
    return false;
  }
  bool Malformed() { return Find(JsonFinding::kMalformed, pos_); }

  // Steps over `c` when it stands at the position.
  bool Take(char c) {
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }

  void Blank() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }

  bool Digits() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    return pos_ > start;
  }

  // The caller has already seen a minus or a digit at the position. A leading zero ends the whole
  // part, so "012" is read as 0 and the 1 left over is refused by whoever reads on.
  bool Number() {
    if (text_[pos_] == '-') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '0') {
      ++pos_;
    } else if (!Digits()) {
      return Malformed();
    }
    if (pos_ < text_.size() && text_[pos_] == '.') {
      ++pos_;
      if (!Digits()) return Malformed();
    }
    if (pos_ < text_.size() && (text_[pos_] == 'e' || text_[pos_] == 'E')) {
      ++pos_;
      if (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '-')) ++pos_;
      if (!Digits()) return Malformed();
    }
    return true;
  }

  bool Word(std::string_view word) {
    if (text_.substr(pos_, word.size()) != word) return Malformed();
    pos_ += word.size();
    return true;
  }

  // Names the container being read, not the repeated key itself, which is reported apart; at the
  // top level it is empty.
  std::string Pointer() const {
    std::string pointer;
    for (const std::string& segment : path_) pointer += "/" + segment;
    return pointer;
  }

  bool Value(int depth) {
    Blank();
    // Compared after the blanks are skipped, so the offset is that of the value's first character,
    // and before the value is read, so the target itself may be of any kind or even malformed.
    if (searching_ && path_ == target_) {
      found_ = pos_;
      return false;  // found: the walk ends here
    }
    if (pos_ >= text_.size()) return Malformed();
    switch (text_[pos_]) {
      case '{':
        return depth < kMaxDepth ? Object(depth + 1) : Malformed();
      case '[':
        return depth < kMaxDepth ? Array(depth + 1) : Malformed();
      case '"':
        return DecodeString(text_, pos_, nullptr) || Malformed();
      case 't':
        return Word("true");
      case 'f':
        return Word("false");
      case 'n':
        return Word("null");
      default:
        if (text_[pos_] == '-' || (text_[pos_] >= '0' && text_[pos_] <= '9')) return Number();
        return Malformed();
    }
  }

  bool Object(int depth) {
    ++pos_;
    Blank();
    if (Take('}')) return true;
    std::set<std::string> keys;
    while (true) {
      Blank();
      const std::size_t at = pos_;
      std::string key;
      if (!DecodeString(text_, pos_, &key)) return Malformed();
      if (!keys.insert(key).second && !searching_) {
        scan_.key = key;
        scan_.pointer = Pointer();
        return Find(JsonFinding::kRepeatedKey, at);
      }
      Blank();
      if (!Take(':')) return Malformed();
      path_.push_back(std::move(key));
      if (!Value(depth)) return false;
      path_.pop_back();
      Blank();
      // After a comma the loop demands another key, which makes a comma before the closing brace
      // malformed.
      if (Take(',')) continue;
      if (Take('}')) return true;
      return Malformed();
    }
  }

  bool Array(int depth) {
    ++pos_;
    Blank();
    if (Take(']')) return true;
    for (std::size_t index = 0;; ++index) {
      // Indexes go on the path as decimal text, counting from 0, so they compare directly with a
      // pointer's segments.
      path_.push_back(std::to_string(index));
      if (!Value(depth)) return false;
      path_.pop_back();
      Blank();
      if (Take(',')) continue;
      if (Take(']')) return true;
      return Malformed();
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  JsonScan scan_;
  std::vector<std::string> path_;
  bool searching_ = false;
  std::vector<std::string> target_;
  std::size_t found_ = std::string::npos;
};

}  // namespace

JsonScan ScanJson(std::string_view text) { return Walker(text).Scan(); }

std::size_t FindJsonValue(std::string_view text, std::string_view pointer) {
  return Walker(text).Locate(pointer);
}

std::size_t OffsetInJsonString(std::string_view text, std::size_t quote, std::size_t decoded) {
  std::size_t pos = quote;
  std::size_t at = std::string::npos;
  std::string value;
  if (!DecodeString(text, pos, &value, decoded, &at)) return std::string::npos;
  // A `decoded` equal to the string's length would point at the closing quote, which is no byte of
  // the value, so it gives npos. The string must decode to its end even when the byte wanted comes
  // early.
  return decoded < value.size() ? at : std::string::npos;
}

}  // namespace zelvar
