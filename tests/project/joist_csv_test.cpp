#include "project/joist_csv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace zelvar {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

const NumberFormat kSlash{"/"};

struct Imported {
  std::string_view mark;
  float span;
  int count;
};

TEST(JoistCsvTest, ReadsWhatSpreadsheetsWrite) {
  struct Case {
    std::string_view name;
    std::string_view text;
    std::vector<Imported> expected;
  };
  const Case cases[] = {
      {"header and CRLF",
       "mark,span,count\r\nJ7,4.2,6\r\nJ8,5/8,2\r\n",
       {{"J7", 4.2f, 6}, {"J8", 5.8f, 2}}},
      {"no header, blank lines", "\nJ7,4,1\n\n", {{"J7", 4.0f, 1}}},
      {"Persian header and digits", "علامت,دهانه,تعداد\nت۱,۴٫۲,۶\n", {{"ت۱", 4.2f, 6}}},
      {"semicolons, quoted comma decimal", "mark;span;count\nJ7;\"4,2\";3\n", {}},
      {"byte order mark, blanks around cells", "\xEF\xBB\xBF J7 , 4.5 , 2 \n", {{"J7", 4.5f, 2}}},
      {"tabs", "J7\t4.2\t6\n", {{"J7", 4.2f, 6}}},
      {"quoted mark with a comma", "\"J7,a\",4.2,6\n", {{"J7,a", 4.2f, 6}}},
  };
  for (const Case& c : cases) {
    Project project = NewProject();  // holds J1
    const JoistCsvImport imported = ImportJoistTypesCsv(c.text, project, kSlash);
    if (c.expected.empty()) {
      // "4,2" is no span with the separator "/" nor with ".": refused, not misread.
      EXPECT_FALSE(imported.errors.empty()) << c.name;
      continue;
    }
    ASSERT_TRUE(imported.errors.empty()) << c.name << ": " << imported.errors.front();
    ASSERT_EQ(imported.types.size(), c.expected.size()) << c.name;
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(imported.types[i].mark, c.expected[i].mark) << c.name;
      EXPECT_EQ(imported.types[i].span, c.expected[i].span) << c.name;
      EXPECT_EQ(imported.types[i].count, c.expected[i].count) << c.name;
      EXPECT_TRUE(imported.types[i].bars.lightest_passing) << c.name;
    }
  }
}

// One message per bad line, naming the line and the cell, and nothing imported.
TEST(JoistCsvTest, BadLinesAreEachToldAndNothingIsImported) {
  const std::string text =
      "mark,span,count\n"
      "J7,4.2,6\n"     // line 2: good
      "J8,abc,2\n"     // line 3: span
      "J1,4,2\n"       // line 4: J1 is in the project
      "J9,4,2.5\n"     // line 5: count not whole
      "J10,4\n"        // line 6: two cells
      "J7,4,1\n"       // line 7: J7 again
      ",4,1\n"         // line 8: no mark
      "J11,1e39,0\n";  // line 9: span beyond a Single and count 0
  const JoistCsvImport imported = ImportJoistTypesCsv(text, NewProject(), kSlash);
  EXPECT_TRUE(imported.types.empty());
  ASSERT_EQ(imported.errors.size(), 7u);
  const std::vector<std::string_view> expected = {"سطر 3", "سطر 4", "سطر 5", "سطر 6",
                                                  "سطر 7", "سطر 8", "سطر 9"};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_THAT(imported.errors[i], HasSubstr(std::string(expected[i])));
  }
  EXPECT_THAT(imported.errors[0], HasSubstr("abc"));
  EXPECT_THAT(imported.errors[6], HasSubstr("دهانه"));
  EXPECT_THAT(imported.errors[6], HasSubstr("تعداد"));
  // Each span says its own fault: "abc" is no number, "1e39" one too large.
  EXPECT_THAT(imported.errors[0], HasSubstr("abc\u2069» عدد نيست"));
  EXPECT_THAT(imported.errors[6], HasSubstr("1e39\u2069» بيش از حد بزرگ است"));
  EXPECT_THAT(imported.errors[6], Not(HasSubstr("عدد نيست")));
}

// A first line is a header only when none of its cells reads as a figure; one with a figure
// in it is a joist type, and a bad one is told, never dropped as a header.
TEST(JoistCsvTest, AFirstLineWithAFigureIsAJoistType) {
  struct Case {
    std::string_view name;
    std::string_view text;
    std::size_t types;             // imported when no line is bad
    std::string_view first_error;  // else: a part of the first message
  };
  const Case cases[] = {
      {"header", "mark,span,count\nJ7,4.2,6\n", 1, ""},
      {"header with units", "mark,span (m),count\nJ7,4.2,6\n", 1, ""},
      {"a header of two cells", "mark;span\nJ7;4/2;6\n", 1, ""},
      {"span that does not read, count that does", "J7,abc,6\nJ8,4.2,2\n", 0, "سطر 1: دهانه"},
      {"mark that reads as a figure", "7,4.2,6\n", 1, ""},
      {"bad span after a header", "mark,span,count\nJ7,x,6\n", 0, "سطر 2"},
  };
  for (const Case& c : cases) {
    const JoistCsvImport imported = ImportJoistTypesCsv(c.text, NewProject(), kSlash);
    if (c.first_error.empty()) {
      ASSERT_TRUE(imported.errors.empty()) << c.name << ": " << imported.errors.front();
      EXPECT_EQ(imported.types.size(), c.types) << c.name;
    } else {
      ASSERT_FALSE(imported.errors.empty()) << c.name;
      EXPECT_THAT(imported.errors.front(), HasSubstr(std::string(c.first_error))) << c.name;
      EXPECT_TRUE(imported.types.empty()) << c.name;
    }
  }
}

// The rules of a project hold for imported types as for typed ones, with the same words.
TEST(JoistCsvTest, ImportedTypesKeepTheRulesOfAProject) {
  struct Case {
    std::string_view name;
    std::string_view text;
    std::string_view says;
  };
  const Case cases[] = {
      {"span 0", "J7,0,6\n", "بزرگتر از صفر"},
      {"span -3", "J7,-3,6\n", "بزرگتر از صفر"},
      {"ESC in a mark",
       "J\x1B"
       "7,4,6\n",
       "نويسه کنترلي (U+001B)"},
      {"RLO in a mark", "\u202E7J,4,6\n", "کنترل جهت متن (U+202E)"},
      {"DEL in a mark", "J7\x7F,4,6\n", "(U+007F)"},
      {"J1 with a no-break space is J1", "J1\u00A0,4,6\n", "تکراري"},
      {"J1 with a Hangul filler looks like J1", "J1\u3164,4,6\n",
       "بدون آن همان علامت «\u2066J1\u2069»"},
      {"mark of 17", "J2345678901234567,4,6\n", "17 حرف"},
  };
  for (const Case& c : cases) {
    const JoistCsvImport imported = ImportJoistTypesCsv(c.text, NewProject(), kSlash);
    ASSERT_EQ(imported.errors.size(), 1u) << c.name;
    EXPECT_THAT(imported.errors.front(), HasSubstr(std::string(c.says))) << c.name;
    EXPECT_THAT(imported.errors.front(), Not(HasSubstr("1 تا 16"))) << c.name;
  }
  // Blanks around a mark are no part of it.
  const JoistCsvImport trimmed = ImportJoistTypesCsv("\u00A0J7\u00A0,4,6\n", NewProject(), kSlash);
  ASSERT_EQ(trimmed.types.size(), 1u);
  EXPECT_EQ(trimmed.types[0].mark, "J7");
}

TEST(JoistCsvTest, RefusesWhatIsNoCsvOfJoists) {
  const std::string_view cases[] = {"", "\n\n", "mark,span,count\n", "J7,4.2,\xFF\n",
                                    "\"J7,4.2,6\n"};
  for (const std::string_view text : cases) {
    const JoistCsvImport imported = ImportJoistTypesCsv(text, NewProject(), kSlash);
    EXPECT_TRUE(imported.types.empty()) << text;
    EXPECT_FALSE(imported.errors.empty()) << text;
  }
}

}  // namespace
}  // namespace zelvar
