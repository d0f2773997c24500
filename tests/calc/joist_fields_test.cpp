/*
 * Pins the joist form's data: the default texts, the bar lists, the tables that tie box names to
 * members, and the link between output boxes and the figures of a design record. The tables hold
 * pointers to members, so a test can write a struct through the table and read it back by member,
 * or the other way round. Reset tests start from boxes that already hold text, which makes a stray
 * write visible. Each test builds its own fields, so the tests share constants but no changing
 * state and can run in any order.
 */
#include "calc/joist_fields.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "calc/joist_outputs.h"

namespace zelvar {
namespace {

// Only the decimal separator is given here. It matters to a single default, the span, written
// "5.8" or "5/8".
const NumberFormat kPoint{"."};
const NumberFormat kSlash{"/"};

// Every box of `fields` set to a text that no run or reset writes, and both lists chosen.
JoistFields Scribbled() {
  // Each text carries its box's name, so a value that lands in the wrong box shows in the failure
  // message. The two list indices differ from each other and from the -1 of fresh fields, so
  // neither a swap nor a clearing can go unnoticed.
  JoistFields fields;
  for (const BoxEntry<JoistFields>& box : JoistBoxes()) {
    fields.*box.text = "old " + std::string(box.name);
  }
  fields.List1 = 4;
  fields.List2 = 3;
  return fields;
}

// The expected struct is a copy of the scribbled one with eight boxes replaced. Comparing whole
// structs therefore checks two things at once: the defaults are written, and the other boxes and
// both lists keep what they held.
TEST(ResetDefaultsTest, WritesTheEightDefaultsAndNothingElse) {
  const struct {
    const char* name;
    const NumberFormat* format;
    std::string_view span;
  } rows[] = {{"point", &kPoint, "5.8"}, {"slash", &kSlash, "5/8"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    JoistFields fields = Scribbled();
    JoistFields expected = fields;
    expected.Text1 = "620";
    expected.Text2 = "200";
    expected.Text3 = "200";
    expected.Text4 = "3000";
    expected.Text5 = row.span;
    expected.Text10 = "20";
    expected.Text11 = "50";
    expected.Text12 = "5";
    ResetDefaults(fields, *row.format);
    EXPECT_EQ(fields, expected);
    // Lists and outputs as they were.
    EXPECT_EQ(fields.List1, 4);
    EXPECT_EQ(fields.List2, 3);
    EXPECT_EQ(fields.Text17, "old Text17");
    EXPECT_EQ(fields.Text19, "old Text19");
  }
}

// A reset writes neither selection nor outputs, so what is seen here comes from the member
// initialisers: -1 for no selection and empty text.
TEST(ResetDefaultsTest, FreshFieldsHaveNoSelectionAndEmptyOutputs) {
  JoistFields fields;
  ResetDefaults(fields, kPoint);
  EXPECT_EQ(fields.List1, -1);
  EXPECT_EQ(fields.List2, -1);
  for (const BoxEntry<JoistFields>& box : JoistOutputBoxes()) {
    SCOPED_TRACE(box.name);
    EXPECT_EQ(fields.*box.text, "");
  }
}

TEST(BarListTest, ItemsByteForByte) {
  // The number is right-aligned in two places after the T, so one-digit sizes carry a blank, as in
  // "T 6". The leading blanks are part of the item too.
  const std::string_view list1[] = {"   T 6", "   T 8", "   T10", "   T12", "   T14",
                                    "   T16", "   T18", "   T20", "   T22"};
  const std::string_view list2[] = {"   T 6", "   T 8", "   T10", "   T12",
                                    "   T14", "   T16", "   T18"};
  const auto items1 = BarListItems(BarList::kList1);
  const auto items2 = BarListItems(BarList::kList2);
  // The sizes are asserted before the loops, because a longer item list would otherwise index past
  // the end of the literal arrays.
  ASSERT_EQ(items1.size(), std::size(list1));
  ASSERT_EQ(items2.size(), std::size(list2));
  for (std::size_t i = 0; i < items1.size(); ++i) EXPECT_EQ(items1[i], list1[i]) << i;
  for (std::size_t i = 0; i < items2.size(); ++i) EXPECT_EQ(items2[i], list2[i]) << i;
}

// Within a list the diameter is 6 + 2 * index, so index 2 gives 10. An index outside the list
// comes back unchanged: 7 in List2, whose last index is 6, gives 7 and not 20.
TEST(BarListTest, DiameterFromIndex) {
  const struct {
    const char* name;
    BarList list;
    Whole index;
    Whole diameter;
  } rows[] = {
      {"first item", BarList::kList1, 0, 6},
      {"T10", BarList::kList1, 2, 10},
      {"last of List1", BarList::kList1, 8, 22},
      {"last of List2", BarList::kList2, 6, 18},
      {"T8 of List2", BarList::kList2, 1, 8},
      {"nothing selected", BarList::kList1, -1, -1},
      {"nothing selected in List2", BarList::kList2, -1, -1},
      {"past the end of List2", BarList::kList2, 7, 7},
      {"past the end of List1", BarList::kList1, 9, 9},
      {"other negative index", BarList::kList1, -5, -5},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(DiameterFromIndex(row.list, row.index), row.diameter);
    // The table has no column for validity; it is derived from the diameter. Index 8 of List1
    // gives 22 = 6 + 16, so it must be a list index, while -5 gives -5 and not -4, so it must not.
    // A new row with index -6 would break this, since 6 - 12 is -6 again.
    EXPECT_EQ(IsListIndex(row.list, row.index), row.diameter == 6 + 2 * row.index);
  }
}

// The inverse lookup answers -1 for a size the given list lacks. T20 has index 7 in List1, but
// List2 ends at T18, so there it is not found.
TEST(BarListTest, IndexFromDiameter) {
  const struct {
    const char* name;
    BarList list;
    int mm;
    Whole index;
  } rows[] = {
      {"T6", BarList::kList1, 6, 0},
      {"T10", BarList::kList1, 10, 2},
      {"T22", BarList::kList1, 22, 8},
      {"T18 of List2", BarList::kList2, 18, 6},
      {"T20 not in List2", BarList::kList2, 20, -1},
      {"odd size", BarList::kList1, 7, -1},
      {"too thin", BarList::kList1, 4, -1},
      {"minus one", BarList::kList1, -1, -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(IndexFromDiameter(row.list, row.mm), row.index);
  }
}

TEST(BoxTableTest, JoistBoxesNameEveryBoxOnceAndReachIt) {
  const std::string_view inputs[] = {"Text1", "Text2",  "Text3",  "Text4",
                                     "Text5", "Text10", "Text11", "Text12"};
  const std::set<std::string_view> outputs = {"Text17", "Text9",  "Text20", "Text24", "Text25",
                                              "Text26", "Text27", "Text22", "Text23", "Text28",
                                              "Text8",  "Text29", "Text30", "Text21", "Text14",
                                              "Text15", "Text16", "Text7",  "Text19"};

  // Inputs in reading order.
  const auto input_boxes = JoistInputBoxes();
  ASSERT_EQ(input_boxes.size(), std::size(inputs));
  for (std::size_t i = 0; i < input_boxes.size(); ++i) EXPECT_EQ(input_boxes[i].name, inputs[i]);

  // insert() reports false in .second for a name already present, which catches a duplicate that
  // the set comparison below would hide.
  std::set<std::string_view> seen_outputs;
  for (const BoxEntry<JoistFields>& box : JoistOutputBoxes()) {
    EXPECT_TRUE(seen_outputs.insert(box.name).second) << box.name << " twice";
  }
  EXPECT_EQ(seen_outputs, outputs);
  // 8 inputs and 19 outputs make 27 entries in the joint table. A box added to one table has to be
  // added to the lists in this test as well.
  EXPECT_EQ(JoistBoxes().size(), input_boxes.size() + outputs.size());

  // Each entry reaches the box it names: write every box's own name through the table and
  // read the boxes back by member.
  JoistFields fields;
  // If two entries pointed to the same member, the later name would overwrite the earlier one and
  // the member left out would stay empty, so the comparison at the end fails in either case.
  for (const BoxEntry<JoistFields>& box : JoistBoxes()) fields.*box.text = box.name;
  const struct {
    std::string_view name;
    const std::string& text;
  } members[] = {
      {"Text1", fields.Text1},   {"Text2", fields.Text2},   {"Text3", fields.Text3},
      {"Text4", fields.Text4},   {"Text5", fields.Text5},   {"Text10", fields.Text10},
      {"Text11", fields.Text11}, {"Text12", fields.Text12}, {"Text17", fields.Text17},
      {"Text9", fields.Text9},   {"Text20", fields.Text20}, {"Text24", fields.Text24},
      {"Text25", fields.Text25}, {"Text26", fields.Text26}, {"Text27", fields.Text27},
      {"Text22", fields.Text22}, {"Text23", fields.Text23}, {"Text28", fields.Text28},
      {"Text8", fields.Text8},   {"Text29", fields.Text29}, {"Text30", fields.Text30},
      {"Text21", fields.Text21}, {"Text14", fields.Text14}, {"Text15", fields.Text15},
      {"Text16", fields.Text16}, {"Text7", fields.Text7},   {"Text19", fields.Text19},
  };
  for (const auto& member : members) EXPECT_EQ(member.text, member.name);
}

TEST(BoxTableTest, TieBoxes) {
  TieFields fields;
  for (const BoxEntry<TieFields>& box : TieBoxes()) fields.*box.text = box.name;
  EXPECT_EQ(TieBoxes().size(), 3u);
  EXPECT_EQ(fields.Text1, "Text1");
  EXPECT_EQ(fields.Text2, "Text2");
  EXPECT_EQ(fields.Text3, "Text3");
}

TEST(ResetTieDefaultsTest, WritesTwoIntoTheAreaOnly) {
  TieFields fields{"9.5", "old result", "old stars"};
  ResetTieDefaults(fields);
  // The extra parentheses keep the preprocessor from splitting the braced list at its commas into
  // further macro arguments.
  EXPECT_EQ(fields, (TieFields{"2", "old result", "old stars"}));
}

// A box that shows a figure of the run names a quantity the record has, so its JSON and its
// box speak of the same thing; the names of the record's quantities are each used once.
TEST(JoistOutputsTest, EveryFigureBoxNamesAQuantityOfTheRecord) {
  for (const JoistOutput& output : kJoistOutputs) {
    // An output with an empty quantity names no figure of the record, so there is nothing to look
    // up.
    if (output.quantity.empty()) continue;
    EXPECT_NE(FindDesignQuantity(output.quantity), nullptr) << output.box();
  }
  std::set<std::string_view> names;
  for (const DesignQuantity& quantity : DesignQuantities()) {
    EXPECT_TRUE(names.insert(quantity.name).second) << quantity.name;
  }
  // The figures of the worked joist, read through the table: T10 / T8 at 5.8 m.
  DesignRecord record;
  // The span is stored as a Single, and widening it gives about 5.80000019, not the Double 5.8.
  // The expected value is therefore the widened 5.8f, compared exactly.
  record.Le = 5.8f;
  record.d1 = 10;
  record.xC = 12;
  EXPECT_EQ(FindDesignQuantity("Le")->value(record), static_cast<double>(5.8f));
  EXPECT_EQ(FindDesignQuantity("d1")->value(record), 10);
  EXPECT_EQ(FindDesignQuantity("xC")->value(record), 12);
}

}  // namespace
}  // namespace zelvar
