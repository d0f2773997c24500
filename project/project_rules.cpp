/*
 * Decides whether a text, a mark, a figure or a whole floor project keeps the project's limits,
 * and words a refusal in Persian. Checking and wording are separate steps: CheckText and
 * CheckFigure give a fault, and TextMessage and FigureMessage turn it into a sentence, so the
 * caller has to pass on the same text or input index it had checked. Marks go further, since two
 * marks that read alike count as one: CheckMark compares one mark with those already in a project,
 * while MarkSet gathers a list as it is read. ProjectProblem runs the same checks over a finished
 * project and returns the first problem it meets, or an empty string. Between calls nothing is
 * remembered except what a MarkSet holds.
 */
#include "project/project_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "calc/captions.h"
#include "calc/joist_fields.h"
#include "calc/joist_inputs.h"
#include "calc/utf8.h"
#include "project/dead_load_layers.h"
#include "project/floor_schedule.h"
#include "project/mark_form.h"
#include "project/utf8_text.h"

namespace zelvar {
namespace {

// A fault of the floor's own inputs begins so.
constexpr char kSharedInputs[] = "ورودي هاي مشترک سقف: ";

std::string Number(std::size_t value) { return std::to_string(value); }

// "U+202E": the code point as Unicode charts name it, with at least four hex digits.
std::string CodePoint(char32_t c) {
  // to_chars writes no terminating NUL, so the string is cut at end.ptr. A 32-bit value has at
  // most 8 hex digits, which 16 chars hold with room to spare. The digits come out in lower case
  // and are raised afterwards: 0x7F gives "7f", then "7F", then "007F", so the result is "U+007F".
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned long>(c), 16);
  std::string hex(digits, end.ptr);
  for (char& d : hex) d = static_cast<char>(d >= 'a' && d <= 'f' ? d - 'a' + 'A' : d);
  if (hex.size() < 4) hex.insert(0, 4 - hex.size(), '0');
  return "U+" + hex;
}

// The blanks a mark is trimmed of: the space separators of Unicode (category Zs).
bool IsBlank(char32_t c) {
  // A tab or a line end is no blank here, so trimming leaves it in place and CheckText refuses the
  // mark for it.
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

// Line feed and carriage return fall in this range too, so a caller that treats line ends
// differently has to ask IsLineEnd first, as CheckText does.
bool IsControl(char32_t c) { return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F); }
bool IsLineEnd(char32_t c) { return c == '\n' || c == '\r' || c == 0x2028 || c == 0x2029; }
// The embeddings, overrides and isolates, which are refused in every kind of text. The plain
// direction marks U+200E and U+200F are not among them: IsInvisible lists those, so they are
// refused in marks but may stand in a note or a name.
bool IsDirectionControl(char32_t c) {
  return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}
// Characters that show nothing, or show as a blank inside a mark, so that a mark holding one
// looks like a mark without it: format characters, the combining grapheme joiner, variation
// selectors, and the fillers of other scripts. (The zero-width non-joiner U+200C and joiner
// U+200D shape Persian letters and stay.)
bool IsInvisible(char32_t c) {
  return c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || c == 0x17B4 ||
         c == 0x17B5 || (c >= 0x180B && c <= 0x180F) || c == 0x200B || c == 0x200E || c == 0x200F ||
         (c >= 0x2060 && c <= 0x2064) || c == 0x2800 || c == 0x3164 ||
         (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 ||
         (c >= 0xE0000 && c <= 0xE007F) || (c >= 0xE0100 && c <= 0xE01EF);
}

// The mark as it shows: without the characters that show nothing.
std::string WithoutInvisible(std::string_view mark) {
  std::string shown;
  for (std::size_t pos = 0; pos < mark.size();) {
    // NextCodePoint moves pos past the character it reads, so start has to be kept beforehand. The
    // bytes from start to pos are then copied as they stand, with no need to encode the code point
    // again.
    const std::size_t start = pos;
    if (!IsInvisible(utf8::NextCodePoint(mark, pos))) shown += mark.substr(start, pos - start);
  }
  return shown;
}

// The default of each input, as an example of what to type.
std::string Example(ProjectFigure which, std::size_t input, const NumberFormat& format) {
  switch (which) {
    case ProjectFigure::kInput:
      // An index beyond the inputs falls back to the first one, so the array is never read out of
      // bounds; FigureName gives an empty name for the same index.
      return FormatSingle(DefaultFloorInputs()[input < kFloorInputCount ? input : 0], format);
    case ProjectFigure::kCount:
      return "12";
    case ProjectFigure::kTieArea:
      return FormatSingle(2.0f, format);
    case ProjectFigure::kBearing:
      return FormatSingle(kDefaultBearing, format);
    case ProjectFigure::kLeastBarGap:
      return FormatSingle(5.0f, format);
    case ProjectFigure::kIdenticalFloors:
      return "4";
    case ProjectFigure::kLayerThickness:
      return "5";
    case ProjectFigure::kLayerUnitWeight:
      return "2100";
    case ProjectFigure::kLayerLoad:
      return "100";
  }
  return {};
}

// The range of a figure with a bounded range, in words: "از 0 تا 100".
std::string Range(ProjectFigure which) {
  // An empty result means that the figure has no upper limit of its own. FigureHint relies on this
  // to choose between quoting a range and probing the rule, so a newly bounded figure needs its
  // case here as well as in CheckFigure.
  const NumberFormat point;
  switch (which) {
    case ProjectFigure::kCount:
      return "از 1 تا " + std::to_string(kMaxJoistCount);
    case ProjectFigure::kBearing:
      return "از 0 تا " + FormatSingle(kMaxBearing, point);
    case ProjectFigure::kLeastBarGap:
      return "از 0 تا " + FormatSingle(kMaxLeastBarGap, point);
    case ProjectFigure::kIdenticalFloors:
      return "از 1 تا " + std::to_string(kMaxIdenticalFloors);
    case ProjectFigure::kInput:
    case ProjectFigure::kTieArea:
    case ProjectFigure::kLayerThickness:
    case ProjectFigure::kLayerUnitWeight:
    case ProjectFigure::kLayerLoad:
      break;
  }
  return {};
}

// For these figures kNotWhole and kOutOfRange get the same sentence, which asks for a whole number
// and gives the range.
bool IsWholeFigure(ProjectFigure which) {
  return which == ProjectFigure::kCount || which == ProjectFigure::kIdenticalFloors;
}

std::string FigureName(ProjectFigure which, std::size_t input) {
  switch (which) {
    case ProjectFigure::kInput: {
      if (input >= kFloorInputCount) return {};
      // The index of a floor input is also its row in kJoistInputs, so the name, the unit and the
      // rule of InputFault come from the same row.
      const JoistInput& row = kJoistInputs[input];
      return CaptionPhrase(*row.caption) + " (" + std::string(row.unit()) + ")";
    }
    case ProjectFigure::kCount:
      return "تعداد تيرچه";
    case ProjectFigure::kTieArea:
      return CaptionPhrase(captions::kTieArea) + " (" + std::string(captions::kTieArea.unit) + ")";
    case ProjectFigure::kLayerThickness:
      return "ضخامت لايه (cm)";
    case ProjectFigure::kLayerUnitWeight:
      return "وزن مخصوص لايه (kg/m3)";
    case ProjectFigure::kLayerLoad:
      return "بار لايه (kg/m2)";
    case ProjectFigure::kBearing:
      return "طول نشيمن تيرچه روي تکيه گاه (cm)";
    case ProjectFigure::kLeastBarGap:
      return "حداقل فاصله آزاد ميلگردهاي کف (mm)";
    case ProjectFigure::kIdenticalFloors:
      return "تعداد سقف هاي مشابه";
  }
  return {};
}

// The figures a run takes for an input: a joist spans something, and a negative load would
// lift the floor. The run's own rule of its inputs (JoistInputRefusal), so that a project
// never holds a figure the run refuses; the floor's inputs are in the run's reading order.
FigureFault InputFault(std::size_t input, float value) {
  // An index past the inputs has no rule and gives no fault. Answers of JoistInputRefusal other
  // than the two sign faults count as none too; NaN and infinity do not get this far, because
  // CheckFigure turns them away first.
  if (input >= kFloorInputCount) return FigureFault::kNone;
  switch (JoistInputRefusal(kJoistInputs[input].box(), value)) {
    case ParseError::kNotAboveZero:
      return FigureFault::kNotAboveZero;
    case ParseError::kBelowZero:
      return FigureFault::kBelowZero;
    default:
      return FigureFault::kNone;
  }
}

}  // namespace

// The limit counts characters, not bytes: CheckText holds it against CharacterCount, so a Persian
// letter of two bytes uses up one place.
std::size_t MaxTextLength(ProjectText text) {
  switch (text) {
    case ProjectText::kJoistMark:
    case ProjectText::kTieMark:
      return kMaxMarkLength;
    case ProjectText::kNotes:
      return kMaxNotesLength;
    default:
      return kMaxDetailLength;
  }
}

bool IsMark(ProjectText text) {
  return text == ProjectText::kJoistMark || text == ProjectText::kTieMark;
}

// Such texts accept line ends and tabs; in the other kinds a line end is a kLineBreak fault and a
// tab a kControlCharacter fault.
bool IsMultiLine(ProjectText text) {
  return text == ProjectText::kJoistNote || text == ProjectText::kTieNote ||
         text == ProjectText::kNotes;
}

std::string TrimmedMark(std::string_view mark) {
  // The two start values stand for "nothing found yet". For " J1 " the J sets first to 1 and the
  // digit leaves last at 3, so two bytes from 1 are kept. A mark of blanks alone leaves first at
  // its size and last at 0, and an empty one leaves both at 0; either way the test below returns
  // an empty string. Blanks between two letters stay, as last moves past them with the next
  // letter.
  std::size_t first = mark.size();
  std::size_t last = 0;  // one past the last byte that is no blank
  for (std::size_t pos = 0; pos < mark.size();) {
    const std::size_t start = pos;
    const char32_t c = utf8::NextCodePoint(mark, pos);
    if (IsBlank(c)) continue;
    if (first == mark.size()) first = start;
    last = pos;
  }
  if (first >= last) return {};
  return std::string(mark.substr(first, last - first));
}

// Reports the first bad character by its place, and looks at length and emptiness only once every
// character has passed. For a bad character `at` is its byte offset and `character` its code
// point; for a text that is too long `length` is set instead.
TextCheck CheckText(ProjectText which, std::string_view text) {
  TextCheck check;
  const bool lines = IsMultiLine(which);
  const bool mark = IsMark(which);
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t c = utf8::NextCodePoint(text, pos);
    TextFault fault = TextFault::kNone;
    // The order of these tests matters. A line feed is also a control character, so the line-end
    // test has to come first, or a note of several lines would be refused. The invisible
    // characters are looked for in marks alone, because only there do they make two marks look the
    // same.
    if (c == utf8::kInvalid) {
      fault = TextFault::kNotUtf8;
    } else if (IsLineEnd(c)) {
      if (!lines) fault = TextFault::kLineBreak;
    } else if (IsControl(c)) {
      if (!(lines && c == '\t')) fault = TextFault::kControlCharacter;
    } else if (IsDirectionControl(c)) {
      fault = TextFault::kDirectionCharacter;
    } else if (mark && IsInvisible(c)) {
      fault = TextFault::kInvisibleCharacter;
    }
    if (fault != TextFault::kNone) {
      check.fault = fault;
      check.at = start;
      // Bytes that are not UTF-8 have no code point, so the raw byte is kept. The cast through
      // unsigned char stops sign extension: where char is signed, the byte 0xC3 would otherwise
      // become 0xFFFFFFC3 instead of 0xC3.
      check.character = c == utf8::kInvalid ? static_cast<unsigned char>(text[start]) : c;
      return check;
    }
  }
  // A mark is measured without the blanks around it, so blanks typed before or after it never make
  // it too long, and one of blanks alone counts as empty. The trimmed copy is a named variable
  // because the view on the next line points into it. Other kinds of text are measured as they
  // stand and may be empty.
  const std::string trimmed = mark ? TrimmedMark(text) : std::string();
  const std::size_t length = CharacterCount(mark ? std::string_view(trimmed) : text);
  if (length > MaxTextLength(which)) {
    check.fault = TextFault::kTooLong;
    check.length = length;
  } else if (mark && trimmed.empty()) {
    check.fault = TextFault::kEmpty;
  }
  return check;
}

// Compares reading forms, not bytes, and returns the other mark as it is written, so that a
// message can name it. A kind other than kTieMark is looked up among the joists. `except` is the
// index of the item being edited, which would otherwise clash with its own mark.
std::optional<std::string> MarkTaken(const Project& project, ProjectText which,
                                     std::string_view mark, std::optional<std::size_t> except) {
  const std::string wanted = ReadingForm(TrimmedMark(mark));
  const auto taken = [&](const auto& items) -> std::optional<std::string> {
    for (std::size_t i = 0; i < items.size(); ++i) {
      const std::string other = TrimmedMark(items[i].mark);
      // When `except` is empty this comparison is true for every index, so each item of the list
      // is compared, as a new item needs.
      if (i != except && ReadingForm(other) == wanted) return other;
    }
    return std::nullopt;
  };
  return which == ProjectText::kTieMark ? taken(project.ties) : taken(project.joists);
}

TextCheck CheckMark(const Project& project, ProjectText which, std::string_view mark,
                    std::optional<std::size_t> except) {
  TextCheck check = CheckText(which, mark);
  if (check.fault == TextFault::kInvisibleCharacter) {
    // The fault stays kInvisibleCharacter whether or not a twin is found. taken_by only tells
    // TextMessage which mark this one would look like; when it is empty, the general sentence is
    // used.
    check.taken_by = MarkTaken(project, which, WithoutInvisible(mark), except).value_or("");
  }
  if (!check.ok()) return check;
  if (std::optional<std::string> other = MarkTaken(project, which, mark, except)) {
    check.fault = TextFault::kTaken;
    check.taken_by = std::move(*other);
  }
  return check;
}

// The key is the reading form and the value the trimmed mark as first written, so a lookup in any
// spelling that reads alike returns the spelling the list already has.
std::optional<std::string> MarkSet::Find(std::string_view mark) const {
  const auto place = by_form_.find(ReadingForm(TrimmedMark(mark)));
  if (place == by_form_.end()) return std::nullopt;
  return place->second;
}

// Checks a mark against those added before it and keeps it if it passes. A refused mark is not
// stored, so it cannot make a later one look taken.
TextCheck MarkSet::Add(ProjectText which, std::string_view mark) {
  TextCheck check = CheckText(which, mark);
  if (check.fault == TextFault::kInvisibleCharacter) {
    check.taken_by = Find(WithoutInvisible(mark)).value_or("");
  }
  if (!check.ok()) return check;
  const std::string trimmed = TrimmedMark(mark);
  // try_emplace leaves an existing entry alone, so a clash still finds the earlier mark in
  // place->second. Adding "J1" and then " J1 " trims both to the same key: the second is kTaken
  // with taken_by "J1".
  const auto [place, added] = by_form_.try_emplace(ReadingForm(trimmed), trimmed);
  if (!added) {
    check.fault = TextFault::kTaken;
    check.taken_by = place->second;
  }
  return check;
}

std::string_view TextCaption(ProjectText which) {
  switch (which) {
    case ProjectText::kJoistMark:
      return "علامت تيرچه";
    case ProjectText::kTieMark:
      return "علامت کلاف";
    case ProjectText::kJoistNote:
      return "يادداشت تيرچه";
    case ProjectText::kTieNote:
      return "يادداشت کلاف";
    case ProjectText::kName:
      return "نام پروژه";
    case ProjectText::kClient:
      return "کارفرما";
    case ProjectText::kSite:
      return "محل پروژه";
    case ProjectText::kEngineer:
      return "مهندس طراح";
    case ProjectText::kLicence:
      return "شماره پروانه";
    case ProjectText::kDate:
      return "تاريخ";
    case ProjectText::kNotes:
      return "يادداشت هاي پروژه";
    case ProjectText::kRevision:
      return "شماره بازنگري";
    case ProjectText::kLayerName:
      return "نام لايه بار مرده";
  }
  return {};
}

std::string TextMessage(ProjectText which, const TextCheck& check, std::string_view text) {
  const std::string caption(TextCaption(which));
  // Built before the switch for the cases that name a character. For the other faults it says
  // nothing of use, and their sentences leave it out.
  const std::string character = " (" + CodePoint(check.character) + ")";
  switch (check.fault) {
    case TextFault::kNone:
      return {};
    case TextFault::kEmpty:
      return caption + " خالي است؛ 1 تا " + Number(kMaxMarkLength) + " حرف بنويسيد.";
    case TextFault::kTooLong:
      return caption +
             (IsMark(which) ? " " + QuotedLeftToRight(TrimmedMark(text)) : std::string()) + " " +
             Number(check.length) + " حرف دارد؛ حداکثر " + Number(MaxTextLength(which)) +
             " حرف مي پذيرد.";
    case TextFault::kNotUtf8:
      return caption + " متن UTF-8 درست نيست.";
    case TextFault::kLineBreak:
      return caption + " بايد يک سطر باشد؛ سطر تازه" + character + " نمي پذيرد.";
    case TextFault::kControlCharacter:
      return caption + " نويسه کنترلي" + character +
             " دارد؛ نويسه هاي کنترلي (C0، DEL و C1) ديده نمي شوند و پذيرفته نيستند.";
    case TextFault::kDirectionCharacter:
      return caption + " نويسه کنترل جهت متن" + character +
             " دارد؛ اين نويسه ترتيب نمايش حروف را بر هم مي زند و پذيرفته نيست.";
    case TextFault::kInvisibleCharacter:
      if (!check.taken_by.empty()) {
        return caption + " " + QuotedLeftToRight(TrimmedMark(text)) + " نويسه نامرئي" + character +
               " دارد؛ بدون آن همان علامت " + QuotedLeftToRight(check.taken_by) +
               " است و با آن از آن جدا مي شود؛ پذيرفته نيست.";
      }
      return caption + " نويسه نامرئي" + character +
             " دارد؛ با آن، علامت از علامتي هم شکل جدا مي شود و پذيرفته نيست.";
    case TextFault::kTaken: {
      const std::string mark = TrimmedMark(text);
      const std::string other = which == ProjectText::kTieMark ? "کلاف" : "تيرچه";
      // Two wordings: when the other mark is written the same, naming it twice would tell the user
      // nothing, so the short sentence is enough.
      if (check.taken_by.empty() || check.taken_by == mark) {
        return caption + " " + QuotedLeftToRight(mark) + " تکراري است؛ " + other +
               " ديگري همين علامت را دارد.";
      }
      // Written otherwise, read alike: both are named, so the user sees which one it meets.
      return caption + " " + QuotedLeftToRight(mark) + " تکراري است؛ " + other + " ديگري علامت " +
             QuotedLeftToRight(check.taken_by) +
             " را دارد که همين گونه خوانده مي شود (ي و ی، ك و ک، رقم هاي فارسي و عربي و "
             "حروف با نشانه يکي شمرده مي شوند).";
    }
  }
  return {};
}

// Gives the first rule a figure breaks. `input` matters for kInput alone, where it chooses the row
// whose sign rule applies.
FigureFault CheckFigure(ProjectFigure which, float value, std::size_t input) {
  // NaN has to go first, because every ordering comparison with it is false: a bearing of NaN is
  // neither below 0 nor above the most, and would pass as kNone. Infinity of either sign is
  // reported as too large.
  if (std::isnan(value)) return FigureFault::kNotANumber;
  if (std::isinf(value)) return FigureFault::kTooLarge;
  switch (which) {
    case ProjectFigure::kInput:
      return InputFault(input, value);
    case ProjectFigure::kCount:
      // The range is tested before wholeness, and both ends belong to it: 0.5 is kOutOfRange, 2.5
      // is kNotWhole, and 1 passes.
      if (value < 1 || value > static_cast<float>(kMaxJoistCount)) return FigureFault::kOutOfRange;
      return std::floor(value) == value ? FigureFault::kNone : FigureFault::kNotWhole;
    case ProjectFigure::kTieArea:
    case ProjectFigure::kLayerThickness:
    case ProjectFigure::kLayerUnitWeight:
      return value > 0 ? FigureFault::kNone : FigureFault::kNotAboveZero;
    case ProjectFigure::kLayerLoad:
      return value >= 0 ? FigureFault::kNone : FigureFault::kBelowZero;
    case ProjectFigure::kBearing:
    case ProjectFigure::kLeastBarGap: {
      if (value < 0) return FigureFault::kBelowZero;
      const float most = which == ProjectFigure::kBearing ? kMaxBearing : kMaxLeastBarGap;
      // Both ends are allowed: 0 and the limit itself pass.
      return value > most ? FigureFault::kOutOfRange : FigureFault::kNone;
    }
    case ProjectFigure::kIdenticalFloors:
      if (value < 1 || value > static_cast<float>(kMaxIdenticalFloors)) {
        return FigureFault::kOutOfRange;
      }
      return std::floor(value) == value ? FigureFault::kNone : FigureFault::kNotWhole;
  }
  return FigureFault::kNone;
}

FigureRead ReadFigure(ProjectFigure which, std::string_view text, const NumberFormat& format,
                      std::size_t input) {
  const ParsedSingle parsed = ParseSingle(text, format);
  switch (parsed.error) {
    case ParseError::kNone:
      break;
    case ParseError::kEmpty:
      return {0, FigureFault::kEmpty};
    case ParseError::kOverflow:
      return {0, FigureFault::kTooLarge};
    default:
      return {0, FigureFault::kNotANumber};
  }
  // The figure is brought to what a box shows before the rule sees it, so the value that is judged
  // is the value that is returned. Checking parsed.value instead could pass a figure that breaks
  // the rule once it is rounded. On a fault the returned value is 0 and means nothing, so the
  // caller has to look at the fault first.
  const float figure = BoxFigure(parsed.value);
  const FigureFault fault = CheckFigure(which, figure, input);
  if (fault != FigureFault::kNone) return {0, fault};
  return {figure, FigureFault::kNone};
}

std::string TooLargeWords(const NumberFormat& format) {
  return std::string(FaultWords(ParseError::kOverflow)) + " (بزرگترين عدد قابل قبول " +
         FormatSingle(std::numeric_limits<float>::max(), format) + ").";
}

std::string FigureMessage(ProjectFigure which, FigureFault fault, const NumberFormat& format,
                          std::size_t input) {
  const std::string name = FigureName(which, input);
  const std::string example = Example(which, input, format);
  switch (fault) {
    case FigureFault::kNone:
      return {};
    case FigureFault::kEmpty:
      return name + " خالي است؛ عددي مانند " + example + " بنويسيد.";
    case FigureFault::kNotANumber:
      return name + " عدد نيست؛ عددي مانند " + example + " بنويسيد.";
    case FigureFault::kTooLarge:
      return name + " " + TooLargeWords(format);
    case FigureFault::kNotAboveZero:
      return name + " بايد بزرگتر از صفر باشد (مانند " + example + ").";
    case FigureFault::kBelowZero:
      return name + " نبايد منفي باشد؛ صفر يا بيشتر بنويسيد (مانند " + example + ").";
    case FigureFault::kNotWhole:
    case FigureFault::kOutOfRange:
      // Whole figures get no example, since their range already starts with a number to type. The
      // other bounded figures never give kNotWhole, so the sentence after this one is about the
      // range alone.
      if (IsWholeFigure(which)) return name + " بايد عدد صحيحي " + Range(which) + " باشد.";
      return name + " بايد " + Range(which) + " باشد (مانند " + example + ").";
  }
  return {};
}

std::string FigureCaption(ProjectFigure which, std::size_t input) {
  return FigureName(which, input);
}

std::string FigureHint(ProjectFigure which, const NumberFormat& format, std::size_t input) {
  const std::string example = "، مانند " + Example(which, input, format);
  std::string range;
  // The range is read from the rule itself, so the hint and the refusal never disagree.
  if (IsWholeFigure(which)) return FigureName(which, input) + ": عدد صحيح " + Range(which);
  if (!Range(which).empty()) return FigureName(which, input) + ": " + Range(which) + example;
  // With no stated range the rule is probed. If 0 is refused as not above zero, the figure must be
  // positive, as a tie's area must; if 0 passes and -1 is refused, zero is allowed, as for a
  // layer's load; if neither probe is refused for its sign, the hint says that any number will do.
  if (CheckFigure(which, 0.0f, input) == FigureFault::kNotAboveZero) {
    range = "بزرگتر از صفر";
  } else if (CheckFigure(which, -1.0f, input) == FigureFault::kBelowZero) {
    range = "صفر يا بيشتر";
  } else {
    range = "هر عدد";
  }
  return FigureName(which, input) + ": " + range + example;
}

std::string TextHint(ProjectText which) {
  std::string hint =
      std::string(TextCaption(which)) + ": تا " + std::to_string(MaxTextLength(which)) + " نويسه";
  if (IsMark(which))
    hint = std::string(TextCaption(which)) + ": 1 تا " + std::to_string(MaxTextLength(which)) +
           " نويسه، يکتا";
  return hint;
}

// The order of the checks decides which problem a project with several reports: the details first,
// then the floor's inputs, its layers, pair rule and detailing, then the size of both lists, the
// joist types and last the ties.
std::string ProjectProblem(const Project& project) {
  const NumberFormat point;
  const auto text_problem = [](ProjectText which, const std::string& text) -> std::string {
    const TextCheck check = CheckText(which, text);
    return check.ok() ? std::string() : TextMessage(which, check, text);
  };
  // A mark is held trimmed, and reads as no earlier mark of its list.
  const auto mark_problem = [](ProjectText which, MarkSet& marks,
                               const std::string& mark) -> std::string {
    // The blanks are named only when nothing else is wrong with the mark. A mark of blanks alone
    // fails CheckText as empty, so it goes on to Add and gets that message instead.
    if (TrimmedMark(mark) != mark && CheckText(which, mark).ok()) {
      return std::string(TextCaption(which)) + " " + QuotedLeftToRight(mark) +
             " با فاصله آغاز يا تمام مي شود.";
    }
    const TextCheck check = marks.Add(which, mark);
    return check.ok() ? std::string() : TextMessage(which, check, mark);
  };
  const auto figure_problem = [&](ProjectFigure which, float value,
                                  std::size_t input) -> std::string {
    const FigureFault fault = CheckFigure(which, value, input);
    if (fault != FigureFault::kNone) return FigureMessage(which, fault, point, input);
    // ReadFigure rounds what it reads to the box figure, so a value that changes under BoxFigure
    // would come back from a file as another number. It is refused here even when it is within its
    // range.
    if (BoxFigure(value) != value) {
      return FigureName(which, input) + " عددي است که جعبه آن نشان نمي دهد (" +
             FormatSingle(value, point) + ").";
    }
    return {};
  };

  struct Detail {
    ProjectText which;
    const std::string ProjectDetails::*text;
  };
  // Pointers to members let one loop check every listed detail under its own rule. A text added to
  // ProjectDetails is not checked until it has a row here.
  const Detail details[] = {{ProjectText::kName, &ProjectDetails::name},
                            {ProjectText::kClient, &ProjectDetails::client},
                            {ProjectText::kSite, &ProjectDetails::site},
                            {ProjectText::kEngineer, &ProjectDetails::engineer},
                            {ProjectText::kLicence, &ProjectDetails::licence},
                            {ProjectText::kDate, &ProjectDetails::date},
                            {ProjectText::kNotes, &ProjectDetails::notes},
                            {ProjectText::kRevision, &ProjectDetails::revision}};
  for (const Detail& detail : details) {
    const std::string problem = text_problem(detail.which, project.details.*detail.text);
    if (!problem.empty()) return "مشخصات پروژه: " + problem;
  }
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    const std::string problem = figure_problem(ProjectFigure::kInput, project.floor[i], i);
    if (!problem.empty()) return kSharedInputs + problem;
  }
  {
    const std::string problem = DeadLoadProblem(project.dl_layers, project.floor[kDeadLoadInput]);
    if (!problem.empty()) return kSharedInputs + problem;
  }
  {
    const PairRule& rule = project.pair_rule;
    // IndexFromDiameter has to find each end on its own list, the main bars on kList1 and the
    // extra ones on kList2. An end equal to its partner is allowed and leaves one diameter.
    const bool on_lists = IndexFromDiameter(BarList::kList1, rule.main_least) >= 0 &&
                          IndexFromDiameter(BarList::kList1, rule.main_most) >= 0 &&
                          IndexFromDiameter(BarList::kList2, rule.extra_least) >= 0 &&
                          IndexFromDiameter(BarList::kList2, rule.extra_most) >= 0;
    if (!on_lists || rule.main_least > rule.main_most || rule.extra_least > rule.extra_most) {
      return std::string(kSharedInputs) +
             "محدوده جفت ميلگردهاي مجاز بايد از کوچکترين تا بزرگترين قطر فهرست ها باشد.";
    }
  }
  for (const auto& [which, value] :
       {std::pair{ProjectFigure::kBearing, project.detailing.bearing},
        std::pair{ProjectFigure::kLeastBarGap, project.detailing.least_gap},
        std::pair{ProjectFigure::kIdenticalFloors, static_cast<float>(project.identical_floors)}}) {
    const std::string problem = figure_problem(which, value, 0);
    if (!problem.empty()) return kSharedInputs + problem;
  }
  if (project.joists.size() > kMaxJoistTypes) {
    return "پروژه " + Number(project.joists.size()) + " نوع تيرچه دارد؛ حداکثر " +
           Number(kMaxJoistTypes) + " نوع پذيرفته است.";
  }
  if (project.ties.size() > kMaxTies) {
    return "پروژه " + Number(project.ties.size()) + " کلاف مياني دارد؛ حداکثر " + Number(kMaxTies) +
           " کلاف پذيرفته است.";
  }
  MarkSet marks;
  for (const JoistType& type : project.joists) {
    const std::string at = "تيرچه " + QuotedLeftToRight(type.mark) + ": ";
    // From here each check runs only while `problem` is still empty, so the first one wins and
    // later checks can rely on the earlier ones having passed.
    std::string problem = mark_problem(ProjectText::kJoistMark, marks, type.mark);
    if (problem.empty()) problem = figure_problem(ProjectFigure::kInput, type.span, kSpanInput);
    if (problem.empty() &&
        CheckFigure(ProjectFigure::kCount, static_cast<float>(type.count)) != FigureFault::kNone) {
      problem = FigureMessage(ProjectFigure::kCount, FigureFault::kOutOfRange, point);
    }
    for (std::size_t i = 0; problem.empty() && i < kFloorInputCount; ++i) {
      if (!type.overrides[i]) continue;
      // The span has its own field in a joist type, checked above, so a span among the overrides
      // would be a second, competing value and is refused whatever it is. Overrides that are not
      // set are skipped.
      problem = i == kSpanInput ? "دهانه جزو ورودي هاي خاص تيرچه نيست."
                                : figure_problem(ProjectFigure::kInput, *type.overrides[i], i);
    }
    const BarChoice& bars = type.bars;
    // -1 stands for a bar not chosen. With lightest_passing both must be -1, since a fixed
    // diameter would contradict it. Otherwise each is judged alone: main 10 with extra -1 passes
    // if 10 is on kList1.
    const bool bars_ok =
        bars.lightest_passing
            ? bars.main == -1 && bars.extra == -1
            : (bars.main == -1 || IndexFromDiameter(BarList::kList1, bars.main) >= 0) &&
                  (bars.extra == -1 || IndexFromDiameter(BarList::kList2, bars.extra) >= 0);
    if (problem.empty() && !bars_ok) problem = "قطر ميلگردها در فهرست ميلگردها نيست.";
    if (problem.empty()) problem = text_problem(ProjectText::kJoistNote, type.note);
    // A type's own layers stand for its own DL, which is their sum.
    if (problem.empty() && !type.dl_layers.empty() && !type.overrides[kDeadLoadInput]) {
      problem = "لايه هاي بار مرده ويژه بدون بار مرده ويژه (DL) آمده است.";
    }
    if (problem.empty() && !type.dl_layers.empty()) {
      // Reading the optional is allowed here because the check before it has already set a problem
      // when the DL is missing. The two checks must keep this order.
      problem = DeadLoadProblem(type.dl_layers, *type.overrides[kDeadLoadInput]);
    }
    if (!problem.empty()) return at + problem;
  }
  // Ties have a set of their own, so a tie and a joist type may bear the same mark.
  MarkSet tie_marks;
  for (const Tie& tie : project.ties) {
    const std::string at = "کلاف " + QuotedLeftToRight(tie.mark) + ": ";
    std::string problem = mark_problem(ProjectText::kTieMark, tie_marks, tie.mark);
    if (problem.empty()) problem = figure_problem(ProjectFigure::kTieArea, tie.area, 0);
    if (problem.empty()) problem = text_problem(ProjectText::kTieNote, tie.note);
    std::set<std::string> crossed;
    for (const std::string& mark : tie.crosses) {
      if (!problem.empty()) break;
      problem = text_problem(ProjectText::kJoistMark, mark);
      // insert gives false in its second member when the mark is already there, which is how a
      // repeat is found. Marks are compared byte for byte here, not by reading form.
      if (problem.empty() && !crossed.insert(mark).second) {
        problem = "تيرچه " + QuotedLeftToRight(mark) + " دو بار در فهرست تيرچه هاي کلاف آمده است.";
      }
    }
    if (problem.empty() && tie.crosses.size() > kMaxJoistTypes) {
      problem = "کلاف بيش از " + Number(kMaxJoistTypes) + " نوع تيرچه را قطع مي کند.";
    }
    if (!problem.empty()) return at + problem;
  }
  return {};
}

// Turns a typed list of marks into the types a tie crosses, in the order typed. When error is set,
// marks may still hold those read before the fault, so the caller has to look at error first.
CrossesRead ReadTieCrosses(const Project& project, std::string_view text) {
  CrossesRead read;
  // The text shown for a tie that crosses nothing is read back as an empty list, not as the mark
  // of an unknown type.
  if (text == TieCrossesText({})) return read;
  std::string rest(text);
  // The Persian comma is two bytes; both commas split the same way.
  for (std::size_t at; (at = rest.find("،")) != std::string::npos;) rest.replace(at, 2, ",");
  std::size_t start = 0;
  // The loop ends when start passes the size, not when it reaches it, because a missing comma is
  // taken as one at the very end. For "J1, J2" the pieces are bytes 0 to 2 and 3 to 6, trimmed to
  // "J1" and "J2", and start becomes 7, past the size of 6. Empty pieces are skipped, so "J1,,J2,"
  // gives the same two marks.
  while (start <= rest.size()) {
    const std::size_t comma = std::min(rest.find(',', start), rest.size());
    const std::string mark = TrimmedMark(std::string_view(rest).substr(start, comma - start));
    start = comma + 1;
    if (mark.empty()) continue;
    const bool known = std::any_of(project.joists.begin(), project.joists.end(),
                                   [&](const JoistType& type) { return type.mark == mark; });
    if (!known) {
      read.error = "نوع تيرچه " + QuotedLeftToRight(mark) + " در اين پروژه نيست.";
      return read;
    }
    if (std::find(read.marks.begin(), read.marks.end(), mark) != read.marks.end()) {
      read.error = "تيرچه " + QuotedLeftToRight(mark) + " دو بار آمده است.";
      return read;
    }
    read.marks.push_back(mark);
  }
  return read;
}

// Ties refer to joist types by the text of their mark, so a new mark has to be carried into each
// tie. `from` must be the old mark exactly as stored, and neither argument may refer to a string
// inside a tie's crosses, since std::replace reads both while it writes there.
void RenameCrossedType(Project& project, const std::string& from, const std::string& to) {
  for (Tie& tie : project.ties) std::replace(tie.crosses.begin(), tie.crosses.end(), from, to);
}

// Takes a mark out of each tie's list and keeps the order of the rest. A tie that crossed no other
// type is left with an empty list, not removed.
void ForgetCrossedType(Project& project, const std::string& mark) {
  for (Tie& tie : project.ties) std::erase(tie.crosses, mark);
}

// Checks the layers one by one and then their sum against `dl`, the load they are meant to
// explain. It serves the floor's layers and a joist type's own alike, and the caller puts the
// place in front of the message.
std::string DeadLoadProblem(const DeadLoadLayers& layers, float dl) {
  const NumberFormat point;
  if (layers.size() > kMaxDeadLoadLayers) {
    return "بار مرده بيش از " + std::to_string(kMaxDeadLoadLayers) + " لايه دارد.";
  }
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const DeadLoadLayer& layer = layers[i];
    const std::string at = "لايه " + std::to_string(i + 1) + " بار مرده: ";
    const TextCheck name = CheckText(ProjectText::kLayerName, layer.name);
    if (!name.ok()) return at + TextMessage(ProjectText::kLayerName, name, layer.name);
    // A layer the table and the sheet name: a name of blanks would be a row of figures alone.
    if (TrimmedMark(layer.name).empty()) {
      return at + std::string(TextCaption(ProjectText::kLayerName)) +
             " خالي است؛ نامي مانند «موزاييک» بنويسيد.";
    }
    const auto figure = [&](ProjectFigure which, float value) {
      const FigureFault fault = CheckFigure(which, value);
      return fault == FigureFault::kNone ? std::string() : FigureMessage(which, fault, point);
    };
    // by_thickness chooses which figures count: thickness and unit weight, or the load alone. The
    // figures of the other way are not looked at, so a stale value there does not refuse the
    // layer.
    std::string problem = layer.by_thickness
                              ? figure(ProjectFigure::kLayerThickness, layer.thickness)
                              : figure(ProjectFigure::kLayerLoad, layer.load);
    if (problem.empty() && layer.by_thickness) {
      problem = figure(ProjectFigure::kLayerUnitWeight, layer.unit_weight);
    }
    if (!problem.empty()) return at + problem;
  }
  // Without layers the load is a figure in its own right, and there is no sum to hold it against.
  if (layers.empty()) return {};
  const float sum = DeadLoadSum(layers);
  // Layers that each pass can still add up to more than a float holds, so the sum needs a test of
  // its own before it is compared.
  if (!std::isfinite(sum)) return "جمع لايه هاي بار مرده بيش از حد بزرگ است.";
  // The comparison is exact, with no tolerance: `dl` has to be the very float DeadLoadSum gives,
  // so whoever changes a layer has to store the new sum with it.
  if (sum != dl) {
    return "بار مرده " + DeadLoadSumDiffers(dl, sum, "جمع لايه هاي آن", point);
  }
  return {};
}

}  // namespace zelvar
