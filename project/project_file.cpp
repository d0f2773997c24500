#include "project/project_file.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <system_error>
#include <utility>
#include <vector>

#include "project/json_places.h"
#include "project/project_rules.h"
#include "project/user_file.h"
#include "project/utf8_text.h"

namespace zelvar {
namespace {

using Json = nlohmann::ordered_json;

// A reason the file is refused; caught at the top of ReadProject, which adds the line and
// column of the value at `pointer` (of its character `decoded`, a byte of the decoded text).
struct Refusal {
  std::string message;
  std::optional<std::string> pointer;
  std::optional<std::size_t> decoded;
};

[[noreturn]] void Refuse(std::string message) { throw Refusal{std::move(message), {}, {}}; }
[[noreturn]] void RefuseAt(const std::string& pointer, std::string message,
                           std::optional<std::size_t> decoded = std::nullopt) {
  throw Refusal{std::move(message), pointer, decoded};
}

// What a value of the wrong kind must be, after its place.
constexpr char kMustBeText[] = " بايد متن باشد.";
constexpr char kMustBeList[] = " بايد فهرست [...] باشد.";
constexpr char kMustBeDiameterRange[] = " بايد [کوچکترين قطر، بزرگترين قطر] باشد.";

std::string Number(long long value) { return std::to_string(value); }

// Line and column (in characters) of the byte at `offset`, counting from 1.
std::string Place(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      ++line;
      column = 1;
    } else if ((byte & 0xC0) != 0x80) {
      ++column;
    }
  }
  return "سطر " + Number(static_cast<long long>(line)) + "، ستون " +
         Number(static_cast<long long>(column));
}

// Text that is no JSON, at the byte `offset`.
[[noreturn]] void RefuseMalformed(std::string_view text, std::size_t offset) {
  Refuse("متن پرونده JSON درست نيست (" + Place(text, offset) + ").");
}

// The whole text as UTF-8, and nested no deeper than the limit; both before the parser sees
// it, so that the message can name the place.
void CheckBytes(std::string_view text) {
  if (const std::size_t bad = FirstNonUtf8(text); bad != std::string_view::npos) {
    Refuse("متن پرونده UTF-8 درست نيست (" + Place(text, bad) + ").");
  }
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (in_string) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        in_string = false;
      }
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kMaxProjectNesting) {
        Refuse("ساختار پرونده بيش از " + Number(kMaxProjectNesting) + " لايه تو در تو دارد (" +
               Place(text, i) + ").");
      }
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

Json Parse(std::string_view text) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // error.byte counts from 1 and points at the last character read.
    if (error.byte > text.size()) {
      Refuse("پرونده ناتمام است و پيش از پايان خود قطع شده است (" + Place(text, text.size()) +
             ").");
    }
    RefuseMalformed(text, error.byte == 0 ? 0 : error.byte - 1);
  } catch (const Json::exception& error) {
    // The parser's number overflow (1e400): find the number to name its line.
    const std::string what = error.what();
    const std::size_t open = what.find('\'');
    const std::size_t close = what.rfind('\'');
    if (open != std::string::npos && close > open) {
      const std::string number = what.substr(open + 1, close - open - 1);
      const std::size_t at = text.find(number);
      if (at != std::string_view::npos) {
        Refuse("عدد " + QuotedLeftToRight(number) + " بيش از حد بزرگ است (" + Place(text, at) +
               ").");
      }
    }
    Refuse("عددي در پرونده بيش از حد بزرگ است.");
  }
}

std::string Pointer(const std::string& parent, std::string_view key) {
  return parent + "/" + std::string(key);
}
std::string Pointer(const std::string& parent, std::size_t index) {
  return parent + "/" + std::to_string(index);
}
std::string Where(const std::string& pointer) {
  return QuotedLeftToRight(pointer.empty() ? "/" : pointer);
}

const Json& Object(const Json& value, const std::string& where,
                   std::span<const std::string_view> keys) {
  if (!value.is_object()) RefuseAt(where, Where(where) + " بايد يک شيء JSON {...} باشد.");
  for (const auto& [key, member] : value.items()) {
    bool known = false;
    for (const std::string_view name : keys) known = known || key == name;
    if (!known) {
      RefuseAt(Pointer(where, key),
               "کليد " + QuotedLeftToRight(key) + " در " + Where(where) + " شناخته نيست.");
    }
  }
  return value;
}
const Json& Object(const Json& value, const std::string& where,
                   std::initializer_list<std::string_view> keys) {
  return Object(value, where, std::span(keys.begin(), keys.size()));
}

// The keys of the inputs, but the one at `left_out`: the floor holds every input, a joist
// type's own inputs all but the span, which is the type's "span".
std::vector<std::string_view> InputKeys(std::size_t left_out = kFloorInputCount) {
  std::vector<std::string_view> keys;
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    if (i != left_out) keys.push_back(FloorInputKey(i));
  }
  return keys;
}

const Json& Member(const Json& object, std::string_view key, const std::string& where) {
  const auto found = object.find(std::string(key));
  if (found == object.end())
    RefuseAt(where, Where(where) + " کليد " + QuotedLeftToRight(key) + " را ندارد.");
  return *found;
}

// A figure as a box would read it: the number's shortest text through ParseSingle, so that
// its range is the range of a typed figure, kept as the figure the box then shows, and then
// within the range of `which` (project_rules.h).
float Figure(const Json& value, const std::string& where, ProjectFigure which,
             std::size_t input = 0) {
  if (!value.is_number()) RefuseAt(where, Where(where) + " بايد عدد باشد.");
  std::string text;
  if (value.is_number_unsigned()) {
    text = std::to_string(value.get<std::uint64_t>());
  } else if (value.is_number_integer()) {
    text = std::to_string(value.get<std::int64_t>());
  } else {
    const double number = value.get<double>();
    if (!std::isfinite(number)) RefuseAt(where, "عدد " + Where(where) + " بيش از حد بزرگ است.");
    char digits[64];
    const auto result = std::to_chars(digits, digits + sizeof digits, number);
    text.assign(digits, result.ptr);
  }
  const ParsedSingle parsed = ParseSingle(text, NumberFormat{});
  if (parsed.error == ParseError::kOverflow) {
    RefuseAt(where, "عدد " + Where(where) + " " + TooLargeWords(NumberFormat{}));
  }
  if (!parsed.ok()) RefuseAt(where, Where(where) + " عددي نيست که برنامه بخواند.");
  const float figure = BoxFigure(parsed.value);
  const FigureFault fault = CheckFigure(which, figure, input);
  if (fault != FigureFault::kNone) {
    RefuseAt(where, Where(where) + ": " + FigureMessage(which, fault, NumberFormat{}, input));
  }
  return figure;
}

long long WholeNumber(const Json& value, const std::string& where, long long least,
                      long long most) {
  const std::string range =
      " بايد عدد صحيحي از " + Number(least) + " تا " + Number(most) + " باشد.";
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(most) || static_cast<long long>(number) < least) {
      RefuseAt(where, Where(where) + range);
    }
    return static_cast<long long>(number);
  }
  if (!value.is_number_integer()) RefuseAt(where, Where(where) + range);
  const auto number = value.get<std::int64_t>();
  if (number < least || number > most) RefuseAt(where, Where(where) + range);
  return number;
}

// A text as the rules of `which` allow it; a refused character is named with its line and
// column in the file.
std::string Text(const Json& value, const std::string& where, ProjectText which) {
  if (!value.is_string()) RefuseAt(where, Where(where) + kMustBeText);
  const std::string& text = value.get_ref<const std::string&>();
  const TextCheck check = CheckText(which, text);
  if (!check.ok()) {
    const bool character = check.fault != TextFault::kTooLong && check.fault != TextFault::kEmpty;
    RefuseAt(where, Where(where) + ": " + TextMessage(which, check, text),
             character ? std::optional<std::size_t>(check.at) : std::nullopt);
  }
  return text;
}

// A mark, trimmed of its blanks, and not one an earlier joist type (tie) of the file has.
std::string Mark(const Json& value, const std::string& where, ProjectText which, MarkSet& used) {
  if (!value.is_string()) RefuseAt(where, Where(where) + kMustBeText);
  const std::string& text = value.get_ref<const std::string&>();
  const TextCheck check = used.Add(which, text);
  if (!check.ok()) {
    const bool character = check.fault != TextFault::kTooLong && check.fault != TextFault::kEmpty &&
                           check.fault != TextFault::kTaken;
    RefuseAt(where, Where(where) + ": " + TextMessage(which, check, text),
             character ? std::optional<std::size_t>(check.at) : std::nullopt);
  }
  return TrimmedMark(text);
}

// "revision" came later: a file without it still opens, with no revision.
constexpr std::string_view kDetailKeys[] = {"name",    "client", "site",  "engineer",
                                            "licence", "date",   "notes", "revision"};
constexpr std::string ProjectDetails::*kDetailFields[] = {
    &ProjectDetails::name,     &ProjectDetails::client,  &ProjectDetails::site,
    &ProjectDetails::engineer, &ProjectDetails::licence, &ProjectDetails::date,
    &ProjectDetails::notes,    &ProjectDetails::revision};
constexpr ProjectText kDetailTexts[] = {
    ProjectText::kName,    ProjectText::kClient, ProjectText::kSite,  ProjectText::kEngineer,
    ProjectText::kLicence, ProjectText::kDate,   ProjectText::kNotes, ProjectText::kRevision};

ProjectDetails ReadDetails(const Json& value, const std::string& where) {
  Object(value, where,
         {"name", "client", "site", "engineer", "licence", "date", "notes", "revision"});
  ProjectDetails details;
  for (std::size_t i = 0; i < std::size(kDetailKeys); ++i) {
    const auto found = value.find(std::string(kDetailKeys[i]));
    if (found == value.end()) continue;
    details.*kDetailFields[i] = Text(*found, Pointer(where, kDetailKeys[i]), kDetailTexts[i]);
  }
  return details;
}

// The layers of a dead load: each {"name", "thickness", "unit_weight"} or {"name", "load"},
// held to the rules of dead_load.h, their sum equal to `dl`, the DL beside them.
DeadLoadLayers ReadLayers(const Json& value, const std::string& where, float dl) {
  if (!value.is_array()) RefuseAt(where, Where(where) + kMustBeList);
  if (value.size() > kMaxDeadLoadLayers) {
    RefuseAt(where, Where(where) + " بيش از " + Number(static_cast<long long>(kMaxDeadLoadLayers)) +
                        " لايه دارد.");
  }
  DeadLoadLayers layers;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const std::string at = Pointer(where, i);
    const Json& item = value[i];
    Object(item, at, {"name", "thickness", "unit_weight", "load"});
    DeadLoadLayer layer;
    layer.name = Text(Member(item, "name", at), Pointer(at, "name"), ProjectText::kLayerName);
    layer.by_thickness = !item.contains("load");
    if (layer.by_thickness) {
      layer.thickness = Figure(Member(item, "thickness", at), Pointer(at, "thickness"),
                               ProjectFigure::kLayerThickness);
      layer.unit_weight = Figure(Member(item, "unit_weight", at), Pointer(at, "unit_weight"),
                                 ProjectFigure::kLayerUnitWeight);
    } else {
      if (item.contains("thickness") || item.contains("unit_weight")) {
        RefuseAt(at, Where(at) + " يا ضخامت و وزن مخصوص دارد يا بار، نه هر دو.");
      }
      layer.load = Figure(Member(item, "load", at), Pointer(at, "load"), ProjectFigure::kLayerLoad);
    }
    layers.push_back(std::move(layer));
  }
  const std::string problem = DeadLoadProblem(layers, dl);
  if (!problem.empty()) RefuseAt(where, Where(where) + ": " + problem);
  return layers;
}

// The floor's assumptions beside its inputs. They came later: a file without them opens with
// the defaults (a bearing of 10 cm, no least gap, one floor).
constexpr std::string_view kBearingKey = "bearing";
constexpr std::string_view kLeastBarGapKey = "least_bar_gap";
constexpr std::string_view kIdenticalFloorsKey = "identical_floors";

void ReadAssumptions(const Json& value, const std::string& where, Project& project) {
  if (const auto found = value.find(std::string(kBearingKey)); found != value.end()) {
    project.detailing.bearing =
        Figure(*found, Pointer(where, kBearingKey), ProjectFigure::kBearing);
  }
  if (const auto found = value.find(std::string(kLeastBarGapKey)); found != value.end()) {
    project.detailing.least_gap =
        Figure(*found, Pointer(where, kLeastBarGapKey), ProjectFigure::kLeastBarGap);
  }
  if (const auto found = value.find(std::string(kIdenticalFloorsKey)); found != value.end()) {
    project.identical_floors = static_cast<int>(
        WholeNumber(*found, Pointer(where, kIdenticalFloorsKey), 1, kMaxIdenticalFloors));
  }
}

FloorInputs ReadFloor(const Json& value, const std::string& where) {
  // The inputs, the build-up of the dead load and the floor's assumptions beside them.
  std::vector<std::string_view> keys = InputKeys();
  keys.push_back("dl_layers");
  keys.push_back("pair_rule");
  keys.push_back(kBearingKey);
  keys.push_back(kLeastBarGapKey);
  keys.push_back(kIdenticalFloorsKey);
  Object(value, where, keys);
  FloorInputs floor{};
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    floor[i] = Figure(Member(value, FloorInputKey(i), where), Pointer(where, FloorInputKey(i)),
                      ProjectFigure::kInput, i);
  }
  return floor;
}

Whole Diameter(const Json& value, const std::string& where, BarList list) {
  if (value.is_null()) return -1;
  const std::string_view which = list == BarList::kList1 ? "اصلي" : "تقويتي";
  const std::string_view range = list == BarList::kList1 ? "6 تا 22" : "6 تا 18";
  const std::string reason = Where(where) + " بايد قطري از فهرست ميلگرد " + std::string(which) +
                             " (" + std::string(range) + " ميليمتر، زوج) يا null باشد.";
  if (!value.is_number_integer()) RefuseAt(where, reason);
  const auto mm = value.get<std::int64_t>();
  if (mm < 0 || mm > 100 || IndexFromDiameter(list, static_cast<int>(mm)) < 0) {
    RefuseAt(where, reason);
  }
  return static_cast<Whole>(mm);
}

constexpr std::string_view kLightestPassing = "lightest-passing";

bool Boolean(const Json& value, const std::string& where) {
  if (!value.is_boolean()) RefuseAt(where, Where(where) + " بايد true يا false باشد.");
  return value.get<bool>();
}

// {"main": [6, 22], "extra": [6, 18], "extra_at_most_main": true}: the diameters of each list
// the lightest pair may have, smallest and largest, and whether the reinforcing bar may be
// larger than the main bar.
PairRule ReadPairRule(const Json& value, const std::string& where) {
  Object(value, where, {"main", "extra", "extra_at_most_main"});
  PairRule rule;
  const auto range = [&](std::string_view key, BarList list, Whole& least, Whole& most) {
    const std::string at = Pointer(where, key);
    const Json& pair = Member(value, key, where);
    if (!pair.is_array() || pair.size() != 2) {
      RefuseAt(at, Where(at) + kMustBeDiameterRange);
    }
    least = Diameter(pair[0], Pointer(at, std::size_t{0}), list);
    most = Diameter(pair[1], Pointer(at, std::size_t{1}), list);
    if (least < 0 || most < 0 || least > most) {
      RefuseAt(at, Where(at) + kMustBeDiameterRange);
    }
  };
  range("main", BarList::kList1, rule.main_least, rule.main_most);
  range("extra", BarList::kList2, rule.extra_least, rule.extra_most);
  rule.extra_at_most_main =
      Boolean(Member(value, "extra_at_most_main", where), Pointer(where, "extra_at_most_main"));
  return rule;
}

BarChoice ReadBars(const Json& value, const std::string& where) {
  BarChoice bars;
  if (value.is_string()) {
    if (value.get_ref<const std::string&>() != kLightestPassing) {
      RefuseAt(where, Where(where) + " بايد " + QuotedLeftToRight(kLightestPassing) +
                          " (سبکترين جفت قابل قبول) يا {\"main\": ..., \"extra\": ...} باشد.");
    }
    bars.lightest_passing = true;
    return bars;
  }
  Object(value, where, {"main", "extra"});
  bars.main = Diameter(Member(value, "main", where), Pointer(where, "main"), BarList::kList1);
  bars.extra = Diameter(Member(value, "extra", where), Pointer(where, "extra"), BarList::kList2);
  return bars;
}

JoistType ReadJoist(const Json& value, const std::string& where, MarkSet& marks) {
  Object(value, where,
         {"mark", "span", "count", "overrides", "bars", "note", "dl_layers", "doubled"});
  JoistType type;
  type.mark =
      Mark(Member(value, "mark", where), Pointer(where, "mark"), ProjectText::kJoistMark, marks);
  type.span = Figure(Member(value, "span", where), Pointer(where, "span"), ProjectFigure::kInput,
                     kSpanInput);
  type.count = static_cast<int>(
      WholeNumber(Member(value, "count", where), Pointer(where, "count"), 1, kMaxJoistCount));
  if (const auto found = value.find("overrides"); found != value.end()) {
    const std::string at = Pointer(where, "overrides");
    Object(*found, at, InputKeys(kSpanInput));
    for (std::size_t i = 0; i < kFloorInputCount; ++i) {
      if (i == kSpanInput) continue;
      const auto input = found->find(std::string(FloorInputKey(i)));
      if (input != found->end()) {
        type.overrides[i] = Figure(*input, Pointer(at, FloorInputKey(i)), ProjectFigure::kInput, i);
      }
    }
  }
  if (const auto found = value.find("dl_layers"); found != value.end()) {
    if (!type.overrides[kDeadLoadInput]) {
      RefuseAt(Pointer(where, "dl_layers"),
               Where(Pointer(where, "dl_layers")) +
                   ": لايه هاي بار مرده ويژه بدون بار مرده ويژه (overrides/dl) آمده است.");
    }
    type.dl_layers =
        ReadLayers(*found, Pointer(where, "dl_layers"), *type.overrides[kDeadLoadInput]);
  }
  type.bars = ReadBars(Member(value, "bars", where), Pointer(where, "bars"));
  if (const auto found = value.find("note"); found != value.end()) {
    type.note = Text(*found, Pointer(where, "note"), ProjectText::kJoistNote);
  }
  if (const auto found = value.find("doubled"); found != value.end()) {
    type.doubled = Boolean(*found, Pointer(where, "doubled"));
  }
  return type;
}

Tie ReadTie(const Json& value, const std::string& where, MarkSet& marks) {
  Object(value, where, {"mark", "area", "note", "crosses"});
  Tie tie;
  tie.mark =
      Mark(Member(value, "mark", where), Pointer(where, "mark"), ProjectText::kTieMark, marks);
  tie.area = Figure(Member(value, "area", where), Pointer(where, "area"), ProjectFigure::kTieArea);
  if (const auto found = value.find("note"); found != value.end()) {
    tie.note = Text(*found, Pointer(where, "note"), ProjectText::kTieNote);
  }
  // A file made before ties named the types they cross: the tie crosses none.
  if (const auto found = value.find("crosses"); found != value.end()) {
    const std::string at = Pointer(where, "crosses");
    if (!found->is_array()) RefuseAt(at, Where(at) + " بايد فهرست [...] علامت هاي تيرچه باشد.");
    if (found->size() > kMaxJoistTypes) {
      RefuseAt(at, Where(at) + " بيش از " + Number(kMaxJoistTypes) + " علامت دارد.");
    }
    MarkSet crossed;
    for (std::size_t i = 0; i < found->size(); ++i) {
      tie.crosses.push_back(Mark((*found)[i], Pointer(at, i), ProjectText::kJoistMark, crossed));
    }
  }
  return tie;
}

const Json& List(const Json& object, std::string_view key, std::size_t most,
                 std::string_view what) {
  const std::string where = Pointer("", key);
  const Json& list = Member(object, key, "");
  if (!list.is_array()) RefuseAt(where, Where(where) + kMustBeList);
  if (list.size() > most) {
    Refuse("پرونده " + Number(static_cast<long long>(list.size())) + " " + std::string(what) +
           " دارد؛ برنامه حداکثر " + Number(static_cast<long long>(most)) + " را مي پذيرد (" +
           Where(where) + ").");
  }
  return list;
}

void CheckFormat(const Json& root) {
  if (!root.is_object()) Refuse("پرونده، پرونده پروژه Zelvar نيست (بايد يک شيء JSON {...} باشد).");
  const auto format = root.find("format");
  if (format == root.end() || !format->is_string() ||
      format->get_ref<const std::string&>() != kProjectFormatName) {
    Refuse("پرونده، پرونده پروژه Zelvar نيست (کليد " + QuotedLeftToRight("format") + " بايد " +
           QuotedLeftToRight(kProjectFormatName) + " باشد).");
  }
  const auto version = root.find("version");
  if (version == root.end())
    Refuse(Where("") + " کليد " + QuotedLeftToRight("version") + " را ندارد.");
  if (!version->is_number_integer() ||
      (version->is_number_unsigned() ? version->get<std::uint64_t>() < 1
                                     : version->get<std::int64_t>() < 1)) {
    RefuseAt("/version", Where("/version") + " بايد عدد صحيح 1 يا بزرگتر باشد.");
  }
  if (version->is_number_unsigned() &&
      version->get<std::uint64_t>() > static_cast<std::uint64_t>(kProjectFormatVersion)) {
    Refuse("اين پرونده با نسخه جديدتري از برنامه ساخته شده است (قالب نسخه " +
           std::to_string(version->get<std::uint64_t>()) + ")؛ اين نسخه از برنامه فقط قالب نسخه " +
           Number(kProjectFormatVersion) + " را مي خواند. لطفا برنامه را به روز کنيد.");
  }
}

Project Read(std::string_view text) {
  if (text.size() > kMaxProjectFileBytes) {
    Refuse("پرونده بيش از حد بزرگ است (حداکثر " + Number(kMaxProjectFileBytes / (1024 * 1024)) +
           " مگابايت).");
  }
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) Refuse("پرونده خالي است.");
  CheckBytes(text);
  // What the parser would let pass: a key given twice (the last would win) and anything after
  // the value (the parser stops at a NUL byte and ignores the rest).
  const JsonScan scan = ScanJson(text);
  if (scan.finding == JsonFinding::kRepeatedKey) {
    Refuse("کليد " + QuotedLeftToRight(scan.key) + " در " + Where(scan.pointer) +
           " دو بار آمده است (" + Place(text, scan.offset) + ").");
  }
  if (scan.finding == JsonFinding::kAfterValue) {
    Refuse(std::string(text[scan.offset] == '\0'
                           ? "پس از پايان داده هاي پروژه بايت صفر (NUL) آمده است"
                           : "پس از پايان داده هاي پروژه متن ديگري آمده است") +
           " (" + Place(text, scan.offset) + ").");
  }
  const Json root = Parse(text);
  // The parser took what the walk did not: refused where the walk stopped, never read.
  if (scan.finding == JsonFinding::kMalformed) {
    RefuseMalformed(text, scan.offset);
  }
  CheckFormat(root);
  Object(root, "", {"format", "version", "project", "floor", "joists", "ties"});

  Project project;
  project.joists.clear();
  if (const auto found = root.find("project"); found != root.end()) {
    project.details = ReadDetails(*found, "/project");
  }
  // The lists' lengths first: a file of 100,000 joist types is refused for that, whatever else
  // is wrong in it.
  const Json& joists = List(root, "joists", kMaxJoistTypes, "نوع تيرچه");
  if (root.contains("ties")) List(root, "ties", kMaxTies, "کلاف مياني");
  const Json& floor = Member(root, "floor", "");
  project.floor = ReadFloor(floor, "/floor");
  ReadAssumptions(floor, "/floor", project);
  if (const auto found = floor.find("dl_layers"); found != floor.end()) {
    project.dl_layers = ReadLayers(*found, "/floor/dl_layers", project.floor[kDeadLoadInput]);
  }
  // A file made before the pair rule keeps the designs it was saved with: every pair.
  if (const auto found = floor.find("pair_rule"); found != floor.end()) {
    project.pair_rule = ReadPairRule(*found, "/floor/pair_rule");
  }
  MarkSet marks;
  for (std::size_t i = 0; i < joists.size(); ++i) {
    project.joists.push_back(ReadJoist(joists[i], Pointer("/joists", i), marks));
  }
  if (root.contains("ties")) {
    const Json& ties = List(root, "ties", kMaxTies, "کلاف مياني");
    MarkSet tie_marks;
    for (std::size_t i = 0; i < ties.size(); ++i) {
      project.ties.push_back(ReadTie(ties[i], Pointer("/ties", i), tie_marks));
    }
  }
  return project;
}

// A figure as the number its box shows, an integer when it is whole.
Json FigureJson(float value) {
  const std::string text = FormatSingle(value, NumberFormat{});
  const char* end = text.data() + text.size();
  if (text.find_first_of(".E") == std::string::npos) {
    std::int64_t whole = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, whole);
    if (error == std::errc{} && stop == end) return whole;
  }
  double number = 0;
  std::from_chars(text.data(), end, number);
  return number;
}

Json DiameterJson(Whole mm) { return mm < 0 ? Json(nullptr) : Json(static_cast<int>(mm)); }

// The message with the line and column of the value (or of the character of it) refused,
// after the value's pointer: "«/joists/1/mark» (سطر 30، ستون 16): ...".
std::string WithPlace(std::string_view text, const Refusal& refusal) {
  std::size_t offset = FindJsonValue(text, *refusal.pointer);
  if (offset == std::string::npos) return refusal.message;
  if (refusal.decoded && offset < text.size() && text[offset] == '"') {
    const std::size_t at = OffsetInJsonString(text, offset, *refusal.decoded);
    if (at != std::string::npos) offset = at;
  }
  const std::string place = " (" + Place(text, offset) + ")";
  std::string message = refusal.message;
  const std::string where = Where(*refusal.pointer);
  if (const std::size_t at = message.find(where); at != std::string::npos) {
    message.insert(at + where.size(), place);
  } else if (!message.empty() && message.back() == '.') {
    message.insert(message.size() - 1, place);
  } else {
    message += place;
  }
  return message;
}

}  // namespace

ProjectReadResult ReadProject(std::string_view text) {
  ProjectReadResult result;
  try {
    result.project = Read(text);
  } catch (const Refusal& refusal) {
    result.error = refusal.message;
    if (refusal.pointer) result.error = WithPlace(text, refusal);
  } catch (const std::exception&) {
    // Nothing above throws but the refusals; the last guard of a reader that must not throw.
    result.error = "پرونده خوانده نشد.";
  }
  return result;
}

namespace {

Json LayersJson(const DeadLoadLayers& layers) {
  Json list = Json::array();
  for (const DeadLoadLayer& layer : layers) {
    if (layer.by_thickness) {
      list.push_back({{"name", layer.name},
                      {"thickness", FigureJson(layer.thickness)},
                      {"unit_weight", FigureJson(layer.unit_weight)}});
    } else {
      list.push_back({{"name", layer.name}, {"load", FigureJson(layer.load)}});
    }
  }
  return list;
}

std::string FileText(const Project& project) {
  Json root;
  root["format"] = kProjectFormatName;
  root["version"] = kProjectFormatVersion;
  Json details = Json::object();
  for (std::size_t i = 0; i < std::size(kDetailKeys); ++i) {
    details[std::string(kDetailKeys[i])] = project.details.*kDetailFields[i];
  }
  root["project"] = details;
  Json floor = Json::object();
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    floor[std::string(FloorInputKey(i))] = FigureJson(project.floor[i]);
  }
  if (!project.dl_layers.empty()) floor["dl_layers"] = LayersJson(project.dl_layers);
  if (const PairRule& rule = project.pair_rule; rule != EveryPair()) {
    floor["pair_rule"] = {{"main", {rule.main_least, rule.main_most}},
                          {"extra", {rule.extra_least, rule.extra_most}},
                          {"extra_at_most_main", rule.extra_at_most_main}};
  }
  floor[std::string(kBearingKey)] = FigureJson(project.detailing.bearing);
  floor[std::string(kLeastBarGapKey)] = FigureJson(project.detailing.least_gap);
  floor[std::string(kIdenticalFloorsKey)] = project.identical_floors;
  root["floor"] = floor;
  Json joists = Json::array();
  for (const JoistType& type : project.joists) {
    Json joist;
    joist["mark"] = type.mark;
    joist["span"] = FigureJson(type.span);
    joist["count"] = type.count;
    Json overrides = Json::object();
    for (std::size_t i = 0; i < kFloorInputCount; ++i) {
      if (i != kSpanInput && type.overrides[i]) {
        overrides[std::string(FloorInputKey(i))] = FigureJson(*type.overrides[i]);
      }
    }
    joist["overrides"] = overrides;
    if (type.bars.lightest_passing) {
      joist["bars"] = kLightestPassing;
    } else {
      joist["bars"] = {{"main", DiameterJson(type.bars.main)},
                       {"extra", DiameterJson(type.bars.extra)}};
    }
    joist["note"] = type.note;
    if (!type.dl_layers.empty()) joist["dl_layers"] = LayersJson(type.dl_layers);
    if (type.doubled) joist["doubled"] = true;
    joists.push_back(joist);
  }
  root["joists"] = joists;
  Json ties = Json::array();
  for (const Tie& tie : project.ties) {
    Json entry = {{"mark", tie.mark}, {"area", FigureJson(tie.area)}, {"note", tie.note}};
    if (!tie.crosses.empty()) entry["crosses"] = tie.crosses;
    ties.push_back(std::move(entry));
  }
  root["ties"] = ties;
  // A text that is not UTF-8 (the project's own texts always are) is written with U+FFFD.
  return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

// A file the reader refuses for its size, said with the size and what to do.
std::string FileSizeProblem(std::size_t bytes) {
  if (bytes <= kMaxProjectFileBytes) return {};
  return "پرونده اين پروژه " + Number(static_cast<long long>((bytes + 1023) / 1024)) +
         " کيلوبايت مي شود؛ حداکثر " + Number(kMaxProjectFileBytes / (1024 * 1024)) +
         " مگابايت پذيرفته است. متن ها، لايه ها يا انواع تيرچه را کمتر کنيد.";
}

}  // namespace

std::string ProjectSizeProblem(const Project& project) {
  return FileSizeProblem(FileText(project).size());
}

ProjectWriteResult WriteProject(const Project& project) {
  ProjectWriteResult result;
  result.error = ProjectProblem(project);
  if (!result.error.empty()) return result;
  std::string text = FileText(project);
  // A file the reader would refuse for its size is refused here first, with the size.
  result.error = FileSizeProblem(text.size());
  if (!result.error.empty()) return result;
  // Read back as it will be opened: a file that would not open, or not as this project, is
  // not written. The rules above refuse all of it first; this holds whatever they miss.
  const ProjectReadResult read = ReadProject(text);
  if (!read.project) {
    result.error = "پرونده اين پروژه دوباره باز نمي شود: " + read.error;
  } else if (*read.project != project) {
    result.error = "پرونده اين پروژه، آن را همان گونه که هست باز نمي کند.";
  } else {
    result.text = std::move(text);
  }
  return result;
}

ProjectReadResult LoadProjectFile(const std::string& path) {
  // A named pipe or a device is refused before it is opened: reading one would wait for a
  // writer, or never end.
  UserFileRead file = ReadUserFile(path, kMaxProjectFileBytes + 1);
  ProjectReadResult result;
  if (!file.read) {
    result.error = std::move(file.error);
    return result;
  }
  result = ReadProject(file.bytes);
  if (!result.project) result.error = "پرونده " + QuotedPath(path) + " خوانده نشد: " + result.error;
  return result;
}

std::string PathWithExtension(std::string path, std::string_view extension) {
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t name = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  const bool has_extension = dot != std::string::npos && dot > name && dot + 1 < path.size();
  if (has_extension) return path;
  if (!path.empty() && path.back() == '.' && path.size() > name + 1) path.pop_back();
  return path + std::string(extension);
}

}  // namespace zelvar
