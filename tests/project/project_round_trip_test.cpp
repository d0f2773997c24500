// Any project the editors can produce is saved and opens again as the same project. The
// projects are built at random (a fixed seed) as the editors build them: every typed or
// pasted text and figure goes through the rules the editors use, and is taken only when they
// take it; hostile pastes (control and direction characters) are refused on the way.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "project/project_file.h"
#include "project/project_rules.h"

namespace zelvar {
namespace {

class Editor {
 public:
  explicit Editor(std::uint32_t seed) : random_(seed) {}

  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(random_() % n); }
  bool OneIn(std::uint32_t n) { return Below(n) == 0; }

  // A text as a user types or pastes it: letters of both scripts, digits, blanks, and now and
  // then a character that must never get into a project.
  std::string Typed(std::size_t most, bool hostile) {
    static const std::vector<std::string_view> kFriendly = {
        "J", "K", "a", "Z", "1",      "9",      "-", "/",  "ت",  "ي", "ک", "چ", "۱",
        "۴", "٫", "،", " ", "\u00A0", "\u200C", "(", "\"", "\\", "«", "»", "é", "\U0001F3E0"};
    static const std::vector<std::string_view> kHostile = {std::string_view("\0", 1),
                                                           "\x1B",
                                                           "\x7F",
                                                           "\xC2\x85",
                                                           "\xC2\x9B",
                                                           "\u202E",
                                                           "\u202A",
                                                           "\u2066",
                                                           "\u2069",
                                                           "\n",
                                                           "\t",
                                                           "\r",
                                                           "\u200F",
                                                           "\u200E",
                                                           "\u2028"};
    std::size_t length = Below(static_cast<std::uint32_t>(most + 2));
    if (OneIn(5)) length = most + Below(2);  // the edge: the longest, and one more
    // One text in four pasted with a character that does not belong, anywhere in it.
    const std::size_t bad_at =
        hostile && OneIn(4) ? Below(static_cast<std::uint32_t>(length + 1)) : std::string::npos;
    std::string text;
    for (std::size_t i = 0; i <= length; ++i) {
      if (i == bad_at) text += kHostile[Below(static_cast<std::uint32_t>(kHostile.size()))];
      if (i < length) text += kFriendly[Below(static_cast<std::uint32_t>(kFriendly.size()))];
    }
    return text;
  }

  // A figure as typed into a box of `format`.
  std::string TypedFigure(const NumberFormat& format) {
    static const std::vector<std::string_view> kEdges = {
        "0", "-0", "-3", "1e-45", "1e-60", "3.4e38", "1e39", "12345678", "abc", ""};
    if (OneIn(6)) return std::string(kEdges[Below(static_cast<std::uint32_t>(kEdges.size()))]);
    std::string text = std::to_string(Below(4000));
    if (OneIn(2)) text += format.decimal_separator + std::to_string(Below(1000));
    if (OneIn(8)) text.insert(0, "-");
    return text;
  }

  std::mt19937 random_;
};

bool HasHostile(std::string_view text, bool mark, bool lines) {
  // By hand, the characters no text may hold; a mark holds no invisible mark either.
  const std::vector<std::string_view> refused = {std::string_view("\0", 1),
                                                 "\x1B",
                                                 "\x7F",
                                                 "\xC2\x85",
                                                 "\xC2\x9B",
                                                 "\u202E",
                                                 "\u202A",
                                                 "\u2066",
                                                 "\u2069"};
  for (const std::string_view c : refused) {
    if (text.find(c) != std::string_view::npos) return true;
  }
  if (!lines) {
    for (const std::string_view c : {"\n", "\t", "\r", "\u2028"}) {
      if (text.find(c) != std::string_view::npos) return true;
    }
  }
  if (mark) {
    for (const std::string_view c : {"\u200F", "\u200E"}) {
      if (text.find(c) != std::string_view::npos) return true;
    }
  }
  return false;
}

// What an editor does with a typed text: takes it when the rules do, refuses it otherwise.
bool TypeText(Editor& editor, ProjectText which, std::string& into, int& refused) {
  const std::string text = editor.Typed(MaxTextLength(which), true);
  const TextCheck check = CheckText(which, text);
  if (HasHostile(text, IsMark(which), IsMultiLine(which))) {
    EXPECT_FALSE(check.ok()) << "taken: " << text;
  }
  if (!check.ok()) {
    ++refused;
    return false;
  }
  into = IsMark(which) ? TrimmedMark(text) : text;
  return true;
}

void TypeFigure(Editor& editor, ProjectFigure which, std::size_t input, float& into,
                const NumberFormat& format) {
  const FigureRead read = ReadFigure(which, editor.TypedFigure(format), format, input);
  if (read.ok()) into = read.value;
}

Project EditedProject(Editor& editor, int& refused) {
  const NumberFormat format = editor.OneIn(2) ? NumberFormat{"/"} : NumberFormat{"."};
  Project project = NewProject();
  constexpr ProjectText kDetails[] = {
      ProjectText::kName,    ProjectText::kClient, ProjectText::kSite,    ProjectText::kEngineer,
      ProjectText::kLicence, ProjectText::kDate,   ProjectText::kRevision};
  std::string* details[] = {&project.details.name,    &project.details.client,
                            &project.details.site,    &project.details.engineer,
                            &project.details.licence, &project.details.date,
                            &project.details.revision};
  for (std::size_t i = 0; i < std::size(kDetails); ++i) {
    if (editor.OneIn(2)) TypeText(editor, kDetails[i], *details[i], refused);
  }
  if (editor.OneIn(8)) TypeText(editor, ProjectText::kNotes, project.details.notes, refused);
  for (std::size_t i = 0; i < kFloorInputCount; ++i) {
    if (editor.OneIn(3)) TypeFigure(editor, ProjectFigure::kInput, i, project.floor[i], format);
  }

  const std::size_t types = editor.Below(8);
  for (std::size_t t = 0; t < types; ++t) {
    JoistType type;
    type.mark = NextJoistMark(project);
    type.span = project.floor[kSpanInput];
    std::string mark;
    if (TypeText(editor, ProjectText::kJoistMark, mark, refused) &&
        !MarkTaken(project, ProjectText::kJoistMark, mark)) {
      type.mark = mark;
    }
    TypeFigure(editor, ProjectFigure::kInput, kSpanInput, type.span, format);
    float count = static_cast<float>(type.count);
    TypeFigure(editor, ProjectFigure::kCount, 0, count, format);
    if (editor.OneIn(4)) count = static_cast<float>(editor.OneIn(2) ? kMaxJoistCount : 1);
    type.count = static_cast<int>(count);
    for (std::size_t i = 0; i < kFloorInputCount; ++i) {
      if (i == kSpanInput || !editor.OneIn(4)) continue;
      float figure = project.floor[i];
      TypeFigure(editor, ProjectFigure::kInput, i, figure, format);
      type.overrides[i] = figure;
    }
    switch (editor.Below(3)) {
      case 0:
        type.bars.lightest_passing = true;
        break;
      case 1:
        type.bars.main = static_cast<Whole>(6 + 2 * editor.Below(9));
        type.bars.extra = editor.OneIn(3) ? -1 : static_cast<Whole>(6 + 2 * editor.Below(7));
        break;
      default:
        break;  // no bars chosen yet
    }
    if (editor.OneIn(2)) TypeText(editor, ProjectText::kJoistNote, type.note, refused);
    type.doubled = editor.OneIn(3);
    project.joists.push_back(type);
  }
  const std::size_t ties = editor.Below(4);
  for (std::size_t t = 0; t < ties; ++t) {
    Tie tie;
    tie.mark = NextTieMark(project);
    std::string mark;
    if (TypeText(editor, ProjectText::kTieMark, mark, refused) &&
        !MarkTaken(project, ProjectText::kTieMark, mark)) {
      tie.mark = mark;
    }
    TypeFigure(editor, ProjectFigure::kTieArea, 0, tie.area, format);
    if (editor.OneIn(2)) TypeText(editor, ProjectText::kTieNote, tie.note, refused);
    // The types it crosses, typed as the tie table takes them.
    std::string crossed;
    for (const JoistType& type : project.joists) {
      if (editor.OneIn(2)) crossed += type.mark + "، ";
    }
    const CrossesRead crosses = ReadTieCrosses(project, crossed);
    if (crosses.ok()) tie.crosses = crosses.marks;
    project.ties.push_back(tie);
  }
  // The pair rule: every pair, the practical one, or a narrower range of either list.
  if (editor.OneIn(2)) project.pair_rule = PracticalPairs();
  if (editor.OneIn(4)) {
    project.pair_rule.main_least = static_cast<Whole>(6 + 2 * editor.Below(4));
    project.pair_rule.extra_most = static_cast<Whole>(10 + 2 * editor.Below(5));
  }
  return project;
}

TEST(ProjectRoundTripTest, WhatTheEditorsProduceOpensAgainEqual) {
  Editor editor(20261230);
  int refused = 0;
  for (int i = 0; i < 400; ++i) {
    const Project project = EditedProject(editor, refused);
    const ProjectWriteResult written = WriteProject(project);
    ASSERT_TRUE(written.text) << "project " << i << ": " << written.error;
    const ProjectReadResult read = ReadProject(*written.text);
    ASSERT_TRUE(read.project) << "project " << i << ": " << read.error << "\n" << *written.text;
    ASSERT_EQ(*read.project, project) << "project " << i << "\n" << *written.text;
    const ProjectWriteResult again = WriteProject(*read.project);
    ASSERT_TRUE(again.text);
    EXPECT_EQ(*again.text, *written.text) << "project " << i;
  }
  // The run met the hostile pastes it is meant to refuse.
  EXPECT_GT(refused, 100);
}

}  // namespace
}  // namespace zelvar
