#include "project/project_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "project/dead_load.h"
#include "project/floor_project.h"
#include "project/project_rules.h"

namespace zelvar {
namespace {

using ::testing::HasSubstr;

const NumberFormat kPoint{"."};
const NumberFormat kSlash{"/"};

std::string Repeated(std::string_view piece, std::size_t times) {
  std::string text;
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

// The file of a project the writer is expected to save.
std::string Saved(const Project& project) {
  const ProjectWriteResult written = WriteProject(project);
  EXPECT_TRUE(written.text) << written.error;
  return written.text.value_or(std::string());
}

// A floor of three joist types: one with its own loads and chosen bars, one with the
// lightest passing pair, one whose bars are not chosen yet; and two ties.
Project ThreeTypes() {
  Project project;
  project.details = {"ساختمان مسکوني نمونه",
                     "آقاي کارفرما",
                     "تهران، خيابان نمونه",
                     "مهندس نمونه",
                     "1-23-4567",
                     "1405/10/09",
                     "سطر اول\nسطر دوم",
                     "2"};
  JoistType j1;
  j1.mark = "J1";
  j1.span = 5.8f;
  j1.count = 24;
  j1.bars = {false, 10, 8};
  JoistType j2;
  j2.mark = "J2";
  j2.span = 4.25f;
  j2.count = 8;
  j2.overrides[0] = 720.0f;  // DL
  j2.overrides[7] = 6.0f;    // slab
  j2.bars.lightest_passing = true;
  j2.note = "زير ديوار";
  JoistType j3;
  j3.mark = "ت۳";
  j3.span = 3.5f;
  j3.count = 3;
  project.joists = {j1, j2, j3};
  project.ties = {{"K1", 2.5f, "", {}}, {"K2", 4.54f, "وسط دهانه", {}}};
  return project;
}

TEST(ProjectFileTest, SavesAndReadsBackTheSameProjectAndTheSameBytes) {
  const Project project = ThreeTypes();
  const std::string text = Saved(project);
  const ProjectReadResult read = ReadProject(text);
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_EQ(*read.project, project);
  EXPECT_EQ(Saved(*read.project), text);
  EXPECT_EQ(Saved(project), text);
}

// The format is what other programs and other versions read: its keys, their order and the
// figures as plain JSON numbers.
TEST(ProjectFileTest, WritesTheDocumentedFormat) {
  Project project;
  project.details.name = "نمونه";
  JoistType type;
  type.mark = "J1";
  type.span = 4.2f;
  type.count = 6;
  type.overrides[0] = 700.5f;
  type.bars = {false, 12, -1};
  project.joists = {type};
  project.ties = {{"K1", 0.1f, "", {}}};
  EXPECT_EQ(Saved(project), R"({
  "format": "zelvar-project",
  "version": 1,
  "project": {
    "name": "نمونه",
    "client": "",
    "site": "",
    "engineer": "",
    "licence": "",
    "date": "",
    "notes": "",
    "revision": ""
  },
  "floor": {
    "dl": 620,
    "ll": 200,
    "fc": 200,
    "fy": 3000,
    "span": 5.8,
    "block": 20,
    "spacing": 50,
    "slab": 5,
    "bearing": 10,
    "least_bar_gap": 0,
    "identical_floors": 1
  },
  "joists": [
    {
      "mark": "J1",
      "span": 4.2,
      "count": 6,
      "overrides": {
        "dl": 700.5
      },
      "bars": {
        "main": 12,
        "extra": null
      },
      "note": ""
    }
  ],
  "ties": [
    {
      "mark": "K1",
      "area": 0.1,
      "note": ""
    }
  ]
}
)");
}

// The keys that came later are written only where they say something, and a file without
// them opens as it was saved: single joists, ties across no type, every pair allowed.
TEST(ProjectFileTest, LaterKeysAreWrittenWhereTheySaySomething) {
  Project project = ThreeTypes();
  EXPECT_EQ(project.pair_rule, EveryPair());
  const std::string plain = Saved(project);
  EXPECT_EQ(plain.find("doubled"), std::string::npos);
  EXPECT_EQ(plain.find("crosses"), std::string::npos);
  EXPECT_EQ(plain.find("pair_rule"), std::string::npos);

  project.joists[1].doubled = true;
  project.ties[0].crosses = {"J1", "ت۳"};
  project.pair_rule = PracticalPairs();
  project.pair_rule.extra_most = 12;
  const std::string text = Saved(project);
  EXPECT_NE(text.find("\"note\": \"زير ديوار\",\n      \"doubled\": true\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("\"crosses\": [\n        \"J1\",\n        \"ت۳\"\n      ]"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("\"pair_rule\": {\n      \"main\": [\n        6,\n        22\n      ],\n"
                      "      \"extra\": [\n        6,\n        12\n      ],\n"
                      "      \"extra_at_most_main\": true\n    }"),
            std::string::npos)
      << text;
  const ProjectReadResult read = ReadProject(text);
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_EQ(*read.project, project);
}

// A file written on a machine with the Persian separator opens with the same figures on one
// with the point: the file holds numbers, the boxes hold the texts of the format in use.
TEST(ProjectFileTest, FiguresDoNotDependOnTheDecimalSeparator) {
  const ProjectReadResult read = ReadProject(Saved(ThreeTypes()));
  ASSERT_TRUE(read.project) << read.error;
  const Project& project = *read.project;
  const JoistFields slash = FieldsFor(project, project.joists[1], kSlash);
  const JoistFields point = FieldsFor(project, project.joists[1], kPoint);
  EXPECT_EQ(slash.Text5, "4/25");
  EXPECT_EQ(point.Text5, "4.25");
  EXPECT_EQ(slash.Text1, "720");
  EXPECT_EQ(slash.Text12, "6");
  EXPECT_EQ(slash.Text2, "200");  // the floor's
  EXPECT_EQ(ParseSingle(slash.Text5, kSlash).value, ParseSingle(point.Text5, kPoint).value);
}

// Each figure of a file is read as a typed one: its text through ParseSingle, kept as the
// figure a box shows.
TEST(ProjectFileTest, FiguresAreReadAsTypedOnes) {
  struct Case {
    std::string_view name;
    std::string_view number;
    float expected;
  };
  const Case cases[] = {
      {"plain", "5.8", 5.8f},
      {"more digits than a Single holds", "5.8000000000001", 5.8f},
      {"integer", "6", 6.0f},
      {"exponent", "5.8e0", 5.8f},
      {"the smallest Single above 0", "1e-45", 1e-45f},
      {"eight digits, kept as a box shows them", "1.2345678", 1.234568f},
  };
  for (const Case& c : cases) {
    std::string text = Saved(NewProject());
    const std::string span = "\"span\": 5.8,\n      \"count\"";
    text.replace(text.find(span), span.size(),
                 "\"span\": " + std::string(c.number) + ",\n      \"count\"");
    const ProjectReadResult read = ReadProject(text);
    ASSERT_TRUE(read.project) << c.name << ": " << read.error;
    EXPECT_EQ(read.project->joists[0].span, c.expected) << c.name;
  }
}

// A valid file with one piece replaced.
std::string Edited(std::string_view from, std::string_view to) {
  std::string text = Saved(ThreeTypes());
  const std::size_t at = text.find(from);
  if (at == std::string::npos)
    ADD_FAILURE() << "not in the file: " << from;
  else
    text.replace(at, from.size(), to);
  return text;
}

std::string Nested(int depth) {
  return std::string(static_cast<std::size_t>(depth), '[') +
         std::string(static_cast<std::size_t>(depth), ']');
}

std::string ManyJoistTypes(std::size_t count) {
  std::string list;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) list += ",";
    list += "{}";
  }
  return R"({"format":"zelvar-project","version":1,"floor":{"dl":620,"ll":200,"fc":200,)"
         R"("fy":3000,"span":5.8,"block":20,"spacing":50,"slab":5},"joists":[)" +
         list + "]}";
}

// Damaged, truncated and hostile files: each is refused as a whole, with a message that says
// what is wrong and where.
TEST(ProjectFileTest, RefusesDamagedFilesSayingWhatAndWhere) {
  const std::string valid = Saved(ThreeTypes());
  struct Case {
    std::string_view name;
    std::string text;
    std::string_view where;  // a part of the message: a pointer, a line, a key
  };
  const Case cases[] = {
      {"empty", "", "خالي"},
      {"not JSON", "this is not a project", "سطر 1، ستون 2"},
      {"a spreadsheet", "mark,span,count\nJ1,4.2,6\n", "سطر 1"},
      {"truncated", valid.substr(0, valid.size() / 2), "ناتمام"},
      {"a JSON list", "[1, 2, 3]", "Zelvar"},
      {"another program's JSON", R"({"name": "x"})", "format"},
      {"no version", R"({"format": "zelvar-project"})", "version"},
      {"newer version", Edited("\"version\": 1", "\"version\": 2"), "قالب نسخه 2"},
      {"version zero", Edited("\"version\": 1", "\"version\": 0"), "/version"},
      {"version as text", Edited("\"version\": 1", "\"version\": \"1\""), "/version"},
      {"span as text", Edited("\"span\": 4.25", "\"span\": \"4.25\""), "/joists/1/span"},
      {"span 1e400", Edited("\"span\": 4.25", "\"span\": 1e400"), "سطر"},
      {"span beyond a Single", Edited("\"span\": 4.25", "\"span\": 1e39"), "/joists/1/span"},
      {"NaN", Edited("\"span\": 4.25", "\"span\": NaN"), "سطر"},
      {"Infinity", Edited("\"dl\": 620", "\"dl\": Infinity"), "سطر"},
      {"span null", Edited("\"span\": 4.25", "\"span\": null"), "/joists/1/span"},
      {"invalid UTF-8 in a note", Edited("زير ديوار", "\xC3\x28"), "UTF-8"},
      {"overlong UTF-8", Edited("زير ديوار", "\xC0\xAF"), "UTF-8"},
      {"deep nesting", Edited("\"note\": \"\"", "\"note\": " + Nested(100000)), "لايه"},
      {"100 MB", std::string(100 * 1024 * 1024, ' '), "مگابايت"},
      {"100,000 joist types", ManyJoistTypes(100000), "100000"},
      {"no floor", Edited("\"floor\"", "\"flor\""), "flor"},
      {"floor input missing", Edited("\"dl\": 620,", ""), "/floor"},
      {"unknown key", Edited("\"count\": 8", "\"count\": 8, \"colour\": 1"), "colour"},
      {"count zero", Edited("\"count\": 8", "\"count\": 0"), "/joists/1/count"},
      {"count not whole", Edited("\"count\": 8", "\"count\": 2.5"), "/joists/1/count"},
      {"count beyond 64 bits", Edited("\"count\": 8", "\"count\": 99999999999999999999"),
       "/joists/1/count"},
      {"bar not on the list", Edited("\"main\": 10", "\"main\": 11"), "/joists/0/bars/main"},
      {"bar of the other list", Edited("\"extra\": 8", "\"extra\": 22"), "/joists/0/bars/extra"},
      {"bars as a word", Edited("\"lightest-passing\"", "\"lightest\""), "/joists/1/bars"},
      {"span overridden", Edited("\"dl\": 720", "\"span\": 4"), "span"},
      {"duplicate mark", Edited("\"mark\": \"J2\"", "\"mark\": \"J1\""), "/joists/1/mark"},
      {"empty mark", Edited("\"mark\": \"J2\"", "\"mark\": \" \""), "/joists/1/mark"},
      {"mark too long", Edited("\"mark\": \"J2\"", "\"mark\": \"J2345678901234567\""),
       "/joists/1/mark"},
      {"control character", Edited("\"mark\": \"J2\"", "\"mark\": \"J\\u00002\""),
       "/joists/1/mark"},
      {"joists not a list", Edited("\"joists\": [", "\"joists\": {\"a\": ["), "سطر"},
      {"tie area as text", Edited("\"area\": 2.5", "\"area\": \"2.5\""), "/ties/0/area"},
      {"trailing garbage", valid + "{}", "سطر"},
      {"span 0", Edited("\"span\": 4.25", "\"span\": 0"), "/joists/1/span"},
      {"span below the Single range, 0 as typed", Edited("\"span\": 4.25", "\"span\": 1e-60"),
       "بزرگتر از صفر"},
      {"negative span", Edited("\"span\": 4.25", "\"span\": -4"), "/joists/1/span"},
      {"negative floor span",
       Edited("\"span\": 5.8,\n    \"block\"", "\"span\": -5.8,\n    \"block\""), "/floor/span"},
      {"negative dead load", Edited("\"dl\": 720", "\"dl\": -720"), "/joists/1/overrides/dl"},
      {"negative live load", Edited("\"ll\": 200", "\"ll\": -200"), "/floor/ll"},
      {"tie area 0", Edited("\"area\": 2.5", "\"area\": 0"), "/ties/0/area"},
      {"tie mark of 17", Edited("\"K1\"", "\"K2345678901234567\""), "/ties/0/mark"},
      {"ESC in the engineer", Edited("مهندس نمونه", "\\u001b"), "/project/engineer"},
      {"line break in the revision", Edited("\"revision\": \"2\"", "\"revision\": \"2\\n3\""),
       "/project/revision"},
      {"RLO in a tie note", Edited("وسط دهانه", "\\u202e"), "/ties/1/note"},
      {"doubled as text", Edited("\"count\": 8", "\"count\": 8, \"doubled\": \"yes\""),
       "/joists/1/doubled"},
      {"crosses not a list", Edited("\"area\": 2.5", "\"area\": 2.5, \"crosses\": \"J1\""),
       "/ties/0/crosses"},
      {"crosses a type twice",
       Edited("\"area\": 2.5", "\"area\": 2.5, \"crosses\": [\"J1\", \" J1\"]"),
       "/ties/0/crosses/1"},
      {"pair rule off the list",
       Edited("\"slab\": 5",
              "\"slab\": 5, \"pair_rule\": {\"main\": [6, 24], \"extra\": [6, 18], "
              "\"extra_at_most_main\": true}"),
       "/floor/pair_rule/main/1"},
      {"pair rule from large to small",
       Edited("\"slab\": 5",
              "\"slab\": 5, \"pair_rule\": {\"main\": [22, 6], \"extra\": [6, 18], "
              "\"extra_at_most_main\": true}"),
       "/floor/pair_rule/main"},
      {"pair rule without its switch",
       Edited("\"slab\": 5", "\"slab\": 5, \"pair_rule\": {\"main\": [6, 22], \"extra\": [6, 18]}"),
       "extra_at_most_main"},
  };
  for (const Case& c : cases) {
    const ProjectReadResult read = ReadProject(c.text);
    EXPECT_FALSE(read.project) << c.name;
    EXPECT_THAT(read.error, HasSubstr(std::string(c.where))) << c.name;
  }
}

// A small file whose columns are easy to count: the joist line is line 6, and its mark's
// opening quote is at column 14, so the mark's first character is at column 15.
std::string SmallFile(std::string_view mark, std::string_view version_line = "\"version\": 1,") {
  return "{\n"
         "  \"format\": \"zelvar-project\",\n"
         "  " +
         std::string(version_line) +
         "\n"
         "  \"floor\": {\"dl\": 620, \"ll\": 200, \"fc\": 200, \"fy\": 3000, \"span\": 5.8, "
         "\"block\": 20, \"spacing\": 50, \"slab\": 5},\n"
         "  \"joists\": [\n"
         "    {\"mark\": \"" +
         std::string(mark) +
         "\", \"span\": 4.2, \"count\": 6, "
         "\"bars\": \"lightest-passing\"}\n"
         "  ]\n"
         "}\n";
}

// The small file with bars chosen in place of the lightest pair.
std::string WithBars(std::string file, std::string_view bars) {
  const std::string lightest = "\"lightest-passing\"";
  return file.replace(file.find(lightest), lightest.size(), bars);
}

// What the parser would let through is refused, at the line and column of the very
// character: a key given twice, anything after the value, characters in a mark that do not
// show for what they are.
TEST(ProjectFileTest, RefusesWhatTheParserWouldLetThroughSayingWhere) {
  ASSERT_TRUE(ReadProject(SmallFile("J1")).project) << ReadProject(SmallFile("J1")).error;
  struct Case {
    std::string_view name;
    std::string text;
    std::string_view place;
    std::string_view reason;
  };
  const Case cases[] = {
      {"version twice", SmallFile("J1", "\"version\": 1, \"version\": 1,"), "سطر 3، ستون 17",
       "دو بار"},
      {"a key twice, one written with an escape",
       SmallFile("J1", "\"version\": 1, \"vers\\u0069on\": 1,"), "سطر 3، ستون 17",
       "«\u2066version\u2069"},
      {"bytes after a NUL", SmallFile("J1") + std::string("\0{\"x\": 1}", 9), "سطر 9، ستون 1",
       "NUL"},
      {"a second value", SmallFile("J1") + "{}", "سطر 9، ستون 1", "پس از پايان"},
      {"RLO escaped before 1J", SmallFile("\\u202e1J"), "سطر 6، ستون 15", "U+202E"},
      {"RLO as it is", SmallFile("\u202E1J"), "سطر 6، ستون 15", "کنترل جهت متن"},
      {"ESC escaped", SmallFile("J\\u001b1"), "سطر 6، ستون 16", "نويسه کنترلي (U+001B)"},
      {"DEL as it is", SmallFile("J\x7F"), "سطر 6، ستون 16", "(U+007F)"},
      {"C1 as it is", SmallFile("J\xC2\x85"), "سطر 6، ستون 16", "(U+0085)"},
      {"C1 escaped after a Persian letter", SmallFile("ت\\u009b"), "سطر 6، ستون 16", "(U+009B)"},
      {"LRM after J1", SmallFile("J1\\u200e"), "سطر 6، ستون 17", "نامرئي"},
      {"NUL escaped", SmallFile("J\\u0000"), "سطر 6، ستون 16", "(U+0000)"},
      {"a main bar not on its list", WithBars(SmallFile("J1"), R"({"main": 23, "extra": 8})"),
       "سطر 6، ستون 62", "فهرست ميلگرد اصلي"},
      {"a reinforcing bar of the main list only",
       WithBars(SmallFile("J1"), R"({"main": 10, "extra": 22})"), "سطر 6، ستون 75",
       "فهرست ميلگرد تقويتي"},
  };
  for (const Case& c : cases) {
    const ProjectReadResult read = ReadProject(c.text);
    EXPECT_FALSE(read.project) << c.name;
    EXPECT_THAT(read.error, HasSubstr(std::string(c.place))) << c.name << ": " << read.error;
    EXPECT_THAT(read.error, HasSubstr(std::string(c.reason))) << c.name << ": " << read.error;
  }
}

// The walk before the parser takes all the parser takes: a byte order mark, Windows line
// ends, escapes of every kind, numbers in all their JSON forms.
TEST(ProjectFileTest, ReadsWhatOtherEditorsWriteOfTheFormat) {
  std::string crlf = SmallFile("J\\\\1\\\"\\/\\u00e9\\ud83c\\udfe0");
  for (std::size_t at = crlf.find('\n'); at != std::string::npos; at = crlf.find('\n', at + 2)) {
    crlf.insert(at, "\r");
  }
  std::string numbers = SmallFile("J1");
  numbers.replace(numbers.find("4.2"), 3, "42e-1");
  numbers.replace(numbers.find("620"), 3, "6.2E+2");
  const std::string texts[] = {"\xEF\xBB\xBF" + SmallFile("J1"), crlf, numbers};
  for (const std::string& text : texts) {
    const ProjectReadResult read = ReadProject(text);
    ASSERT_TRUE(read.project) << read.error << "\n" << text;
  }
  EXPECT_EQ(ReadProject(crlf).project->joists[0].mark, "J\\1\"/\u00e9\U0001F3E0");
  EXPECT_EQ(ReadProject(numbers).project->joists[0].span, 4.2f);
  EXPECT_EQ(ReadProject(numbers).project->floor[0], 620.0f);
  // A file from before the revision was kept opens with none.
  const std::string older = Saved(ThreeTypes());
  std::string without = older;
  without.replace(without.find(",\n    \"revision\": \"2\""), 21, "");
  const ProjectReadResult read = ReadProject(without);
  ASSERT_TRUE(read.project) << read.error << "\n" << without;
  EXPECT_EQ(read.project->details.revision, "");
  EXPECT_EQ(read.project->details.notes, "سطر اول\nسطر دوم");
}

// The floor's assumptions for bar lengths and quantities: kept as saved, the defaults for a
// file written before they were (bearing 10 cm, no least gap, one floor), and refused, with
// their place, outside their ranges.
TEST(ProjectFileTest, KeepsTheFloorsAssumptionsAndDefaultsThemInOlderFiles) {
  Project project = ThreeTypes();
  project.detailing = {12.5f, 5.0f};
  project.identical_floors = 4;
  const ProjectReadResult read = ReadProject(Saved(project));
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_EQ(*read.project, project);

  std::string older = Saved(ThreeTypes());
  const std::string keys =
      ",\n    \"bearing\": 10,\n    \"least_bar_gap\": 0,\n    \"identical_floors\": 1";
  ASSERT_NE(older.find(keys), std::string::npos) << older;
  older.replace(older.find(keys), keys.size(), "");
  const ProjectReadResult opened = ReadProject(older);
  ASSERT_TRUE(opened.project) << opened.error;
  EXPECT_EQ(opened.project->detailing, Detailing{});
  EXPECT_EQ(opened.project->detailing.bearing, 10.0f);
  EXPECT_EQ(opened.project->identical_floors, 1);

  const struct {
    const char* from;
    const char* to;
    const char* where;
  } refused[] = {
      {"\"bearing\": 10", "\"bearing\": -1", "/floor/bearing"},
      {"\"bearing\": 10", "\"bearing\": 101", "/floor/bearing"},
      {"\"least_bar_gap\": 0", "\"least_bar_gap\": 61", "/floor/least_bar_gap"},
      {"\"identical_floors\": 1", "\"identical_floors\": 0", "/floor/identical_floors"},
      {"\"identical_floors\": 1", "\"identical_floors\": 2.5", "/floor/identical_floors"},
      {"\"identical_floors\": 1", "\"identical_floors\": 1001", "/floor/identical_floors"},
  };
  for (const auto& c : refused) {
    const ProjectReadResult bad = ReadProject(Edited(c.from, c.to));
    EXPECT_FALSE(bad.project) << c.to;
    EXPECT_NE(bad.error.find(c.where), std::string::npos) << c.to << ": " << bad.error;
  }
  // The writer refuses what the reader would.
  project.detailing.bearing = -1;
  EXPECT_FALSE(WriteProject(project).text);
  project.detailing.bearing = 10;
  project.identical_floors = 0;
  EXPECT_FALSE(WriteProject(project).text);
}

// Marks are read trimmed, so "J1 " is J1, and a second J1.
TEST(ProjectFileTest, ReadsMarksTrimmedAndComparesThemSo) {
  const ProjectReadResult trimmed = ReadProject(SmallFile(" J1\u00A0"));
  ASSERT_TRUE(trimmed.project) << trimmed.error;
  EXPECT_EQ(trimmed.project->joists[0].mark, "J1");

  std::string two = WriteProject(ThreeTypes()).text.value();
  two.replace(two.find("\"J2\""), 4, "\"J1 \"");
  const ProjectReadResult read = ReadProject(two);
  EXPECT_FALSE(read.project);
  EXPECT_THAT(read.error, HasSubstr("/joists/1/mark"));
  EXPECT_THAT(read.error, HasSubstr("تکراري"));
}

// Two marks a reader cannot tell apart are one mark: the writer and the reader refuse the
// second, naming both, and an editor's check finds the first. Marks that read differently
// stay two.
TEST(ProjectFileTest, MarksThatReadAlikeAreOneMark) {
  struct Case {
    std::string_view name;
    std::string first, second;
    bool one;
  };
  const Case cases[] = {
      {"Arabic and Persian yeh", "تيرچه", "تیرچه", true},
      {"Arabic kaf and keheh", "ك1", "ک1", true},
      {"alef maksura and a final Persian yeh", "J\u0649", "J\u06CC", true},
      {"Persian and Arabic-Indic one", "J۱", "J١", true},
      {"é written whole and as e with its accent", "\u00E9", "e\u0301", true},
      {"two accents in either order", "a\u0323\u0307", "a\u0307\u0323", true},
      {"a Hangul syllable whole and in its letters", "\uAC00", "\u1100\u1161", true},
      {"a Latin one and a Persian one", "J1", "J۱", false},
      {"yeh with hamza and yeh", "\u0626", "\u06CC", false},
  };
  const auto quoted = [](const std::string& mark) { return "«\u2066" + mark + "\u2069»"; };
  for (const Case& c : cases) {
    Project project = ThreeTypes();
    project.joists[0].mark = c.first;
    project.joists[1].mark = c.second;
    const ProjectWriteResult written = WriteProject(project);
    EXPECT_EQ(!written.text, c.one) << c.name << ": " << written.error;

    std::string file = Saved(ThreeTypes());
    file.replace(file.find("\"J1\""), 4, "\"" + c.first + "\"");
    file.replace(file.find("\"J2\""), 4, "\"" + c.second + "\"");
    const ProjectReadResult read = ReadProject(file);
    EXPECT_EQ(!read.project, c.one) << c.name << ": " << read.error;

    Project one_type = ThreeTypes();
    one_type.joists[0].mark = c.first;
    EXPECT_EQ(MarkTaken(one_type, ProjectText::kJoistMark, c.second),
              c.one ? std::optional<std::string>(c.first) : std::nullopt)
        << c.name;
    if (!c.one) continue;
    for (const std::string& error : {written.error, read.error}) {
      EXPECT_THAT(error, HasSubstr(quoted(c.first))) << c.name << ": " << error;
      EXPECT_THAT(error, HasSubstr(quoted(c.second))) << c.name << ": " << error;
    }
    EXPECT_THAT(read.error, HasSubstr("/joists/1/mark")) << c.name;
  }
}

// A mark with a character that shows nothing, or shows as a blank, looks like the mark
// without it: refused wherever it is typed or read, naming the mark it would pass for.
TEST(ProjectFileTest, MarksWithFillersAreRefusedNamingTheMarkTheyLookLike) {
  for (const char* filler :
       {"\u3164", "\u2800", "\u115F", "\uFFA0", "\u17B4", "\u034F", "\uFE0F", "\U000E0041"}) {
    const std::string look_alike = std::string("J1") + filler;
    SCOPED_TRACE(look_alike);
    Project project = ThreeTypes();
    project.joists[1].mark = look_alike;
    const ProjectWriteResult written = WriteProject(project);
    EXPECT_FALSE(written.text);
    std::string file = Saved(ThreeTypes());
    file.replace(file.find("\"J2\""), 4, "\"" + look_alike + "\"");
    const ProjectReadResult read = ReadProject(file);
    EXPECT_FALSE(read.project);
    const TextCheck typed = CheckMark(ThreeTypes(), ProjectText::kJoistMark, look_alike, 1);
    EXPECT_EQ(typed.fault, TextFault::kInvisibleCharacter);
    const std::string message = TextMessage(ProjectText::kJoistMark, typed, look_alike);
    for (const std::string& error : {written.error, read.error, message}) {
      EXPECT_THAT(error, HasSubstr("نويسه نامرئي")) << error;
      EXPECT_THAT(error, HasSubstr("همان علامت «\u2066J1\u2069»")) << error;
    }
  }
}

// Types whose every part the rules take: 50 layers of loads of 0 kg/m2 each, named with 1000
// letters of two bytes, so each type's layers alone hold 50 x 2000 bytes of names.
Project TypesWithLongLayers(std::size_t types) {
  Project project;
  DeadLoadLayer layer;
  layer.name = Repeated("ب", 1000);
  layer.by_thickness = false;
  for (std::size_t i = 0; i < types; ++i) {
    JoistType type;
    type.mark = "J" + std::to_string(i + 1);
    type.overrides[0] = 0.0f;
    type.dl_layers.assign(kMaxDeadLoadLayers, layer);
    project.joists.push_back(type);
  }
  return project;
}

// What the editors take, the writer saves: a project of 45 such types (45 x 50 x 2000 bytes,
// 4.5 MB of names) passes every rule of its parts but would be a file beyond the 4 MiB the
// reader opens, so it is refused for its size, in words that say so, before a save; 40 types
// (4.0 MB of names and the keys around them) fit and save.
TEST(ProjectFileTest, AProjectTooLargeToOpenIsRefusedForItsSize) {
  const Project large = TypesWithLongLayers(45);
  EXPECT_EQ(ProjectProblem(large), "");
  const std::string why = ProjectSizeProblem(large);
  EXPECT_THAT(why, HasSubstr("کيلوبايت مي شود؛ حداکثر 4 مگابايت")) << why;
  const ProjectWriteResult written = WriteProject(large);
  EXPECT_FALSE(written.text);
  EXPECT_EQ(written.error, why);

  const Project fits = TypesWithLongLayers(40);
  EXPECT_EQ(ProjectSizeProblem(fits), "");
  const ProjectWriteResult saved = WriteProject(fits);
  ASSERT_TRUE(saved.text) << saved.error;
  EXPECT_LE(saved.text->size(), kMaxProjectFileBytes);
}

// The writer never writes what the reader would refuse: the save gets the reason instead.
// These are what the editors once let through.
TEST(ProjectFileTest, WritesNothingTheReaderWouldRefuse) {
  struct Case {
    std::string_view name;
    void (*spoil)(Project&);
    std::string_view says;
  };
  const Case cases[] = {
      {"a tie mark of 64 letters", [](Project& p) { p.ties[0].mark = std::string(64, 'K'); },
       "علامت کلاف"},
      {"a tie note of 1001 letters", [](Project& p) { p.ties[1].note = std::string(1001, 'n'); },
       "يادداشت کلاف"},
      {"ESC pasted into the name", [](Project& p) { p.details.name = "\x1B[31mنمونه"; },
       "نام پروژه نويسه کنترلي (U+001B)"},
      {"RLO pasted into a mark", [](Project& p) { p.joists[2].mark = "\u202E3J"; }, "U+202E"},
      {"BEL in a joist note", [](Project& p) { p.joists[1].note = "a\a"; }, "يادداشت تيرچه"},
      {"a span of 0", [](Project& p) { p.joists[0].span = 0; }, "بزرگتر از صفر"},
      {"a negative dead load", [](Project& p) { p.joists[1].overrides[0] = -720.0f; }, "منفي"},
  };
  for (const Case& c : cases) {
    Project project = ThreeTypes();
    c.spoil(project);
    const ProjectWriteResult written = WriteProject(project);
    EXPECT_FALSE(written.text) << c.name;
    EXPECT_THAT(written.error, HasSubstr(std::string(c.says))) << c.name << ": " << written.error;
  }
}

TEST(ProjectFileTest, NamesTheLineOfAJsonError) {
  const ProjectReadResult read = ReadProject("{\n  \"format\": \"zelvar-project\",\n  oops\n}");
  EXPECT_FALSE(read.project);
  EXPECT_THAT(read.error, HasSubstr("سطر 3، ستون 3"));
}

TEST(ProjectFileTest, LoadsAFileAndRefusesAHugeOneWithoutReadingIt) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("zelvar-project-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path good = folder / "floor.zelvar";
  std::ofstream(good, std::ios::binary) << Saved(ThreeTypes());
  const ProjectReadResult read = LoadProjectFile(good.string());
  ASSERT_TRUE(read.project) << read.error;
  EXPECT_EQ(*read.project, ThreeTypes());

  const std::filesystem::path huge = folder / "huge.zelvar";
  std::ofstream(huge, std::ios::binary).close();
  std::filesystem::resize_file(huge, 100ull * 1024 * 1024);  // sparse
  EXPECT_THAT(LoadProjectFile(huge.string()).error, HasSubstr("مگابايت"));

  const ProjectReadResult missing = LoadProjectFile((folder / "none.zelvar").string());
  EXPECT_FALSE(missing.project);
  // The path is held left to right with a mark at each end, as every front end shows a path
  // inside a Persian sentence: the slash that opens it stays at its left.
  EXPECT_THAT(missing.error, HasSubstr("پرونده «\u2066\u200E" + (folder / "none.zelvar").string() +
                                       "\u200E\u2069»"));
  std::filesystem::remove_all(folder);
}

TEST(ProjectFileTest, AddsTheExtensionToANameWithoutOne) {
  struct Case {
    std::string_view typed;
    std::string_view expected;
  };
  const Case cases[] = {
      {"floor", "floor.zelvar"},
      {"floor.zelvar", "floor.zelvar"},
      {"/home/a/floor", "/home/a/floor.zelvar"},
      {"/home/a.b/floor", "/home/a.b/floor.zelvar"},
      {"floor.v2", "floor.v2"},
      {"floor.", "floor.zelvar"},
      {".hidden", ".hidden.zelvar"},
      {"طبقه اول", "طبقه اول.zelvar"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PathWithExtension(std::string(c.typed), ".zelvar"), c.expected) << c.typed;
  }
  EXPECT_EQ(PathWithExtension("report", ".pdf"), "report.pdf");
}

}  // namespace
}  // namespace zelvar
