#include "printed_text.h"

#include <algorithm>
#include <array>
#include <vector>

#include "utf8.h"

namespace zelvar {
namespace {

constexpr char32_t kArabicYeh = 0x064A;
constexpr char32_t kAlefMaksura = 0x0649;
constexpr char32_t kArabicKaf = 0x0643;
constexpr char32_t kPersianYeh = 0x06CC;
constexpr char32_t kKeheh = 0x06A9;
constexpr char32_t kZeroWidthNonJoiner = 0x200C;

// A letter of a Persian word, with its marks and the non-joiner inside it.
bool InWord(char32_t cp) {
  return (cp >= 0x0621 && cp <= 0x065F) || (cp >= 0x0670 && cp <= 0x06D3) ||
         cp == kZeroWidthNonJoiner;
}

std::string LettersOnly(std::string_view text) {
  return utf8::Rewritten(text, [](std::string& out, char32_t cp, std::string_view bytes) {
    if (cp == utf8::kInvalid) {
      out.append(bytes);
    } else {
      utf8::Append(out, PersianLetter(cp));
    }
  });
}

// Words the program's texts run together or write without their non-joiner, as they are
// written there, and as print writes them ("\u200c" is the non-joiner).
struct Spelling {
  std::string_view written;
  std::string_view printed;
};
constexpr Spelling kSpellings[] = {
    {"راافزايش", "را افزايش"},       {"ويا", "و يا"},
    {"آرماتورکششي", "آرماتور کششي"}, {"دوسرتيرچه", "دو سر تيرچه"},
    {"درتيرچه", "در تيرچه"},         {"بارزنده", "بار زنده"},
    {"بارمرده", "بار مرده"},         {"براساس", "بر اساس"},
    {"سانتينتر", "سانتي\u200cمتر"},  {"سانتيمتر", "سانتي\u200cمتر"},
    {"ميليمتر", "ميلي\u200cمتر"},    {"ميشود", "مي\u200cشود"},
    {"بزرگتر", "بزرگ\u200cتر"},      {"بزرگترين", "بزرگ\u200cترين"},
    {"کوچکتر", "کوچک\u200cتر"},      {"کوچکتري", "کوچک\u200cتري"},
    {"سبکترين", "سبک\u200cترين"},
};

// A word that joins the word after it through a non-joiner: "مي شود" -> "می‌شود".
constexpr std::string_view kJoinsNext[] = {"مي", "نمي", "بي"};
// A word that joins the word before it: "کنترل ها" -> "کنترل‌ها", "ضخيم تر"
// -> "ضخيم‌تر".
constexpr std::string_view kJoinsPrevious[] = {"ها", "هاي", "هايي", "اند", "تر", "ترين"};
// Two words that are one.
constexpr std::array<std::string_view, 2> kCompounds[] = {
    {"تکيه", "گاه"}, {"آيين", "نامه"}, {"ضريب", "دار"}, {"کنترل", "کننده"}, {"تاييد", "کننده"}};

struct Tables {
  std::vector<std::pair<std::string, std::string>> spellings;
  std::vector<std::string> joins_next, joins_previous;
  std::vector<std::pair<std::string, std::string>> compounds;
};

const Tables& PrintTables() {
  static const Tables tables = [] {
    Tables t;
    for (const Spelling& s : kSpellings) {
      t.spellings.emplace_back(LettersOnly(s.written), LettersOnly(s.printed));
    }
    for (const std::string_view w : kJoinsNext) t.joins_next.push_back(LettersOnly(w));
    for (const std::string_view w : kJoinsPrevious) t.joins_previous.push_back(LettersOnly(w));
    for (const auto& [first, second] : kCompounds) {
      t.compounds.emplace_back(LettersOnly(first), LettersOnly(second));
    }
    return t;
  }();
  return tables;
}

bool Holds(const std::vector<std::string>& words, std::string_view word) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

struct Piece {
  std::string text;
  bool word = false;
};

}  // namespace

char32_t PersianLetter(char32_t cp) {
  if (cp == kArabicYeh || cp == kAlefMaksura) return kPersianYeh;
  if (cp == kArabicKaf) return kKeheh;
  return cp;
}

std::string PrintedOrthography(std::string_view text) {
  // Most blocks of a document hold some Persian; a text with none is given back at once.
  if (std::all_of(text.begin(), text.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return std::string(text);
  }
  const Tables& tables = PrintTables();
  // The text as words and what stands between them.
  std::vector<Piece> pieces;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t cp = utf8::NextCodePoint(text, pos);
    const bool word = cp != utf8::kInvalid && InWord(cp);
    if (pieces.empty() || pieces.back().word != word) pieces.push_back({{}, word});
    if (cp == utf8::kInvalid) {
      pieces.back().text.append(text.substr(start, pos - start));
    } else {
      utf8::Append(pieces.back().text, PersianLetter(cp));
    }
  }
  for (Piece& piece : pieces) {
    if (!piece.word) continue;
    for (const auto& [written, printed] : tables.spellings) {
      if (piece.text == written) {
        piece.text = printed;
        break;
      }
    }
  }
  std::string zwnj;
  utf8::Append(zwnj, kZeroWidthNonJoiner);
  std::string out;
  out.reserve(text.size() + 16);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    // One blank between two words that are parts of one.
    if (!piece.word && piece.text == " " && i > 0 && i + 1 < pieces.size() && pieces[i - 1].word &&
        pieces[i + 1].word) {
      const std::string& before = pieces[i - 1].text;
      const std::string& after = pieces[i + 1].text;
      const bool compound =
          std::find(tables.compounds.begin(), tables.compounds.end(),
                    std::pair<std::string, std::string>(before, after)) != tables.compounds.end();
      if (Holds(tables.joins_next, before) || Holds(tables.joins_previous, after) || compound) {
        out += zwnj;
        continue;
      }
    }
    out += piece.text;
  }
  return out;
}

}  // namespace zelvar
