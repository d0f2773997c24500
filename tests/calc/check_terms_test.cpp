/*
 * Tests which messages a check gives, from hand-made Check values, so no design run is needed. Ids
 * are compared through a table, texts against the constants in messages, and keys and captions
 * only for not being empty.
 */
#include "calc/check_terms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/messages.h"

namespace zelvar {
namespace {

// Keeps the order FailedCheckMessages returns, so comparing vectors also fixes that order: M8
// before M9 for shear.
std::vector<std::string> Ids(const Check& check) {
  std::vector<std::string> ids;
  for (const CheckMessage& message : FailedCheckMessages(check)) ids.emplace_back(message.id);
  return ids;
}

struct Row {
  const char* name;
  Check check;
  std::vector<std::string> ids;
};

TEST(CheckTermsTest, FailedChecksNameTheMessagesTheyWrite) {
  // The third number is the first over the second, as 5 / 4 = 1.25. For the bar choice the first
  // number picks the message: -0.5 gives M6, 6.9 gives M7.
  const Row rows[] = {
      {"passed writes nothing", {CheckId::kLeastDepth, 20, 25, 0.8, true}, {}},
      {"thin slab", {CheckId::kSlabThickness, 5, 4, 1.25, false}, {"M1"}},
      {"shallow floor", {CheckId::kLeastDepth, 24.6, 24, 1.02, false}, {"M2"}},
      {"slab stress", {CheckId::kSlabStress, 20, 16, 1.25, false}, {"M3"}},
      {"flange", {CheckId::kFlangeCapacity, 6e5, 5e5, 1.2, false}, {"M4"}},
      {"upper steel", {CheckId::kUpperSteel, 7.9, 5.1, 1.5, false}, {"M5"}},
      {"lower steel raises As, no message", {CheckId::kLowerSteel, 1.05, 0.5, 2.1, false}, {}},
      {"too many main bars", {CheckId::kBarChoice, -0.5, 2, -0.25, false}, {"M6"}},
      {"too few bars", {CheckId::kBarChoice, 6.9, 2, 3.45, false}, {"M7"}},
      {"shear, two lines", {CheckId::kShear, 1437.8, 1323.1, 1.09, false}, {"M8", "M9"}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Ids(row.check), row.ids) << row.name;
  }
}

TEST(CheckTermsTest, MessagesAreTheBoxTextsByteForByte) {
  const auto shear = FailedCheckMessages({CheckId::kShear, 2, 1, 2, false});
  // Must stop the test on a wrong size, since the indexing below is unchecked.
  ASSERT_EQ(shear.size(), 2u);
  EXPECT_EQ(shear[0].text, messages::M8);
  EXPECT_EQ(shear[1].text, messages::M9);
  EXPECT_EQ(FailedCheckMessages({CheckId::kUpperSteel, 2, 1, 2, false}).at(0).text, messages::M5);
}

TEST(CheckTermsTest, EveryCheckHasAKeyAndACaption) {
  for (CheckId id : {CheckId::kSlabThickness, CheckId::kLeastDepth, CheckId::kSlabStress,
                     CheckId::kFlangeCapacity, CheckId::kUpperSteel, CheckId::kLowerSteel,
                     CheckId::kBarChoice, CheckId::kShear}) {
    // EXPECT lets the loop go on, so an empty key does not hide an empty caption.
    EXPECT_FALSE(CheckKey(id).empty());
    EXPECT_FALSE(CheckCaption(id).empty());
  }
}

}  // namespace
}  // namespace zelvar
