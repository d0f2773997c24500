#pragma once

// What a project may hold: the lengths and characters of its marks, notes and details, and
// the ranges of its figures. Written once here and used by the project file's reader and
// writer, the CSV import and every editor of the windows, so that whatever an editor takes
// the writer saves and the reader opens again, and every one of them refuses the same things
// with the same words.
//
// A text is refused for a character that does not show for what it is:
//  - control characters: C0 (U+0000 to U+001F), DEL (U+007F) and C1 (U+0080 to U+009F),
//    except that a multi-line text (the project's notes, a joist type's or a tie's note) holds
//    line ends and tabs;
//  - the direction embeddings, overrides and isolates U+202A to U+202E and U+2066 to U+2069,
//    which reorder what follows them: U+202E + "1J" shows as "J1";
//  - in a mark, also the invisible marks that make two equal-looking marks differ: LRM, RLM,
//    ALM, the zero-width space, the word joiner, the invisible operators, the soft hyphen,
//    the byte order mark, the combining grapheme joiner, the variation selectors and the
//    fillers that show as a blank (Hangul fillers U+115F, U+1160, U+3164, U+FFA0, the blank
//    braille pattern U+2800, the Khmer inherent vowels U+17B4, U+17B5, the tag characters).
//    The zero-width non-joiner and joiner stay allowed: Persian words are written with them.
//    Notes and details keep LRM and RLM, with which an engineer sets the place of punctuation
//    in a mixed line.
// A mark is held trimmed of blanks at both ends (space, no-break space and the other Unicode
// spaces), so "J1 " is the mark "J1" and the same as another "J1". Two marks are one when
// they read alike (ReadingForm, mark_form.h): "تيرچه" with Arabic yeh is "تیرچه" with Persian
// yeh, "J١" is "J۱", "é" is "e" + U+0301.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/number_text.h"
#include "project/floor_project.h"

namespace zelvar {

// The texts of a project, each with its length and its kind (mark, one line, several lines).
enum class ProjectText {
  kJoistMark,  // 1 to kMaxMarkLength characters
  kTieMark,    // 1 to kMaxMarkLength characters
  kJoistNote,  // up to kMaxDetailLength characters, lines and tabs allowed
  kTieNote,    // up to kMaxDetailLength characters, lines and tabs allowed
  kName,       // the details: one line of up to kMaxDetailLength characters each
  kClient,
  kSite,
  kEngineer,
  kLicence,
  kDate,
  kNotes,      // the project's notes: up to kMaxNotesLength characters, lines and tabs allowed
  kRevision,   // the revision of the documents: one line, like the details
  kLayerName,  // the name of a layer of the dead load: one line, like the details
};

enum class TextFault {
  kNone,
  kEmpty,               // a mark of nothing but blanks
  kTooLong,             // more characters than the text may hold
  kNotUtf8,             // bytes that are no UTF-8
  kLineBreak,           // a line end (LF, CR, U+2028, U+2029) in a one-line text
  kControlCharacter,    // C0, DEL or C1 (a tab in a one-line text too)
  kDirectionCharacter,  // U+202A to U+202E, U+2066 to U+2069
  kInvisibleCharacter,  // in a mark: LRM, RLM, ALM, zero-width space, BOM and the like
  kTaken,               // a mark another joist type (another tie) already has
};

struct TextCheck {
  TextFault fault = TextFault::kNone;
  std::size_t at = 0;         // the byte offset of the character refused (kLineBreak to
                              // kInvisibleCharacter, kNotUtf8) in the text checked
  char32_t character = 0;     // that character, for the message ("U+202E")
  std::size_t length = 0;     // kTooLong: the characters the text has
  std::string taken_by = {};  // kTaken: the other's mark, which may be written otherwise;
                              // kInvisibleCharacter: the other's mark it would look like
  bool ok() const { return fault == TextFault::kNone; }
};

// The most characters `text` may hold: kMaxMarkLength, kMaxDetailLength or kMaxNotesLength.
std::size_t MaxTextLength(ProjectText text);
bool IsMultiLine(ProjectText text);
bool IsMark(ProjectText text);

// A mark without the blanks at its ends, as a project holds it: " J1 " -> "J1" ;
// "\u00A0ت۱" -> "ت۱" ; "J 1" -> "J 1". Other texts are held as typed.
std::string TrimmedMark(std::string_view mark);

// Checks `text` as the text `which` would hold it (a mark after TrimmedMark, the caller
// trims): its characters first, the first refused one named, then its length, then, for a
// mark, that it is not empty. Whether a mark is taken is MarkTaken's.
//   (kJoistMark, "J1") -> kNone ; (kJoistMark, "J\x1B" "1") -> kControlCharacter at 1 ;
//   (kJoistMark, "\u202E1J") -> kDirectionCharacter at 0 ; (kNotes, "a\nb") -> kNone ;
//   (kName, "a\nb") -> kLineBreak at 1 ; (kJoistMark, "J23456789012345678") -> kTooLong, 18
TextCheck CheckText(ProjectText which, std::string_view text);

// The mark of another joist type (kJoistMark) or another tie (kTieMark) of `project` than the
// one at `except` that reads as `mark` once both are trimmed, or nullopt:
//   J1 and "J1 " -> "J1" ; تيرچه (Arabic yeh) and تیرچه (Persian yeh) -> the other's text.
std::optional<std::string> MarkTaken(const Project& project, ProjectText which,
                                     std::string_view mark,
                                     std::optional<std::size_t> except = std::nullopt);

// CheckText of a mark, then MarkTaken: a mark that reads as another's is kTaken, with
// `taken_by` the other's mark; a mark refused for an invisible character names in `taken_by`
// the other's mark it would look like ("J1" + U+3164 beside J1).
TextCheck CheckMark(const Project& project, ProjectText which, std::string_view mark,
                    std::optional<std::size_t> except = std::nullopt);

// The marks met so far in a list (the joist types of a file, the rows of an import), told
// apart as a reader tells them.
class MarkSet {
 public:
  // CheckText of `mark`, then whether it reads as an earlier mark (kTaken, `taken_by` the
  // earlier one); a mark refused for an invisible character names in `taken_by` the earlier
  // mark it would look like. A mark that passes is added, trimmed.
  TextCheck Add(ProjectText which, std::string_view mark);

  // The earlier mark that `mark` reads as, or nullopt.
  std::optional<std::string> Find(std::string_view mark) const;

 private:
  std::map<std::string, std::string, std::less<>> by_form_;
};

// What is wrong, in Persian, naming the text: "علامت تيرچه نويسه کنترلي (U+001B) دارد؛ ...".
// `text` is the text checked, quoted in the messages of kTooLong and kTaken; kTaken names
// the other's mark too when it is written otherwise, and kInvisibleCharacter the other's
// mark it would look like.
std::string TextMessage(ProjectText which, const TextCheck& check, std::string_view text);

// The caption of a text in messages: "علامت تيرچه", "يادداشت کلاف", "نام پروژه".
std::string_view TextCaption(ProjectText which);

// The figures of a project.
enum class ProjectFigure {
  kInput,    // one of the eight inputs (floor_project.h), the floor's or a joist type's own
  kCount,    // the joists of a type: a whole number from 1 to kMaxJoistCount
  kTieArea,  // a tie's longitudinal steel area: above 0 cm2
  // The floor's assumptions for bar lengths and quantities (floor_project.h):
  kBearing,          // cm each joist rests on a support: 0 to kMaxBearing
  kLeastBarGap,      // mm of clear gap between bottom bars: 0 to kMaxLeastBarGap
  kIdenticalFloors,  // a whole number from 1 to kMaxIdenticalFloors
  // A layer of the dead load (dead_load.h):
  kLayerThickness,   // cm, above 0
  kLayerUnitWeight,  // kg/m3, above 0
  kLayerLoad,        // kg/m2 of a load given as it is, 0 or more
};

enum class FigureFault {
  kNone,
  kEmpty,         // nothing typed
  kNotANumber,    // a text that is no figure
  kTooLarge,      // beyond the range of a Single
  kNotAboveZero,  // a span or a tie area of 0 or below
  kBelowZero,     // a negative dead or live load
  kNotWhole,      // a count with a fraction
  kOutOfRange,    // a count below 1 or above kMaxJoistCount; a bearing, a gap or a number of
                  // floors outside its range
};

struct FigureRead {
  float value = 0;  // the figure a box shows (BoxFigure), when fault is kNone
  FigureFault fault = FigureFault::kNone;
  bool ok() const { return fault == FigureFault::kNone; }
};

// Why `value` cannot be the figure of `which` (input `input` for kInput), or kNone. A span must
// be above 0 and a dead or live load 0 or more; a count whole from 1 to kMaxJoistCount; a tie
// area above 0. Every other input takes any finite figure: one the design cannot be made with
// ends the run with its own reason. NaN and infinities are never figures.
//   (kInput, span, 0) -> kNotAboveZero ; (kInput, dl, -200) -> kBelowZero ;
//   (kInput, dl, -0.0f) -> kNone ; (kCount, 0) -> kOutOfRange ; (kTieArea, 0) -> kNotAboveZero
//   (kBearing, -1) -> kBelowZero ; (kBearing, 101) -> kOutOfRange ; (kLeastBarGap, 61) ->
//   kOutOfRange ; (kIdenticalFloors, 2.5) -> kNotWhole
FigureFault CheckFigure(ProjectFigure which, float value, std::size_t input = 0);

// A typed figure as an editor takes it: ParseSingle in `format`, then CheckFigure, kept as
// the figure the box shows.   (kInput, span, "5/8" with "/") -> 5.8f ; "-3" -> kNotAboveZero
FigureRead ReadFigure(ProjectFigure which, std::string_view text, const NumberFormat& format,
                      std::size_t input = 0);

// What is wrong, in Persian, naming the figure and what to type:
// "دهانه Le بايد بزرگتر از صفر باشد (مانند 4/2)."
std::string FigureMessage(ProjectFigure which, FigureFault fault, const NumberFormat& format,
                          std::size_t input = 0);

// Why a figure beyond the Single range is refused, after the figure's name:
//   "بيش از حد بزرگ است (بزرگترين عدد قابل قبول 3.402823E+38)."
std::string TooLargeWords(const NumberFormat& format);

// The name of a figure with its unit, as messages and hints name it:
//   kBearing -> "طول نشيمن تيرچه روي تکيه گاه (cm)" ; kIdenticalFloors -> "تعداد سقف هاي مشابه"
std::string FigureCaption(ProjectFigure which, std::size_t input = 0);

// An editor's hint for the box of a figure: its name with its unit, then the figures the
// rules above take, in `format`:
//   (kInput, span) -> "دهانه ... (m): بزرگتر از صفر، مانند 4/2"
//   (kInput, dl)   -> "... (kg/m2): صفر يا بيشتر، مانند ..."
//   (kCount)       -> "تعداد تيرچه: عدد صحيح از 1 تا 100000"
// An input the rules take any finite figure for says "هر عدد".
std::string FigureHint(ProjectFigure which, const NumberFormat& format, std::size_t input = 0);

// An editor's hint for the box of a text: its caption and the most characters it holds,
// "يادداشت تيرچه: تا 1000 نويسه" ; "علامت تيرچه: 1 تا 16 نويسه، يکتا".
std::string TextHint(ProjectText which);

// The joist types a tie crosses, as typed into its cell: marks of the project's types
// separated by commas ("،" or ","), each once, blanks around them dropped; nothing, or the
// words TieCrossesText gives for none, for none.
//   "J1، J2" -> {"J1", "J2"} ; "J1, J9" without a type J9 -> refused, naming J9
struct CrossesRead {
  std::vector<std::string> marks;
  std::string error;  // Persian, empty when read
  bool ok() const { return error.empty(); }
};
CrossesRead ReadTieCrosses(const Project& project, std::string_view text);

// A joist type's mark changed or the type was removed: the ties that crossed it follow.
void RenameCrossedType(Project& project, const std::string& from, const std::string& to);
void ForgetCrossedType(Project& project, const std::string& mark);

// The first thing in `project` that the rules above refuse, as a Persian sentence naming
// the joist type, the tie or the detail: "تيرچه J3: يادداشت تيرچه ..."; empty when the whole
// project may be saved. Also refuses marks that are not trimmed, figures that are not the
// figures their boxes show (BoxFigure), bars that are not on their lists, and more joist
// types or ties than a project may hold.
std::string ProjectProblem(const Project& project);

// Why `layers` may not stand in a project as the layers of the dead load `dl`, in words;
// "" when they may. The count, each name (ProjectText::kLayerName), each figure (finite; a
// thickness and a unit weight above 0, a load 0 or more), and dl equal to DeadLoadSum.
//   {5 cm × 2100} with dl 620 -> "... 105 ... 620 ..."
std::string DeadLoadProblem(const DeadLoadLayers& layers, float dl);

}  // namespace zelvar
