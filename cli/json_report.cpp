#include "cli/json_report.h"

#include <nlohmann/json.hpp>

namespace zelvar::cli {
namespace {

using Json = nlohmann::ordered_json;

Json OutcomeJson(const RunOutcome& outcome, const NumberFormat& format) {
  Json object;
  object["status"] = StatusName(outcome.status);
  object["message"] = OutcomeMessage(outcome, format);
  if (outcome.status == RunStatus::kInputError || outcome.status == RunStatus::kMissingDiameter) {
    object["field"] = outcome.field;
  }
  if (outcome.status == RunStatus::kArithmeticError) object["step"] = outcome.step;
  return object;
}

template <typename Fields>
Json BoxesJson(const Fields& fields, std::span<const BoxEntry<Fields>> boxes) {
  Json object = Json::object();
  for (const BoxEntry<Fields>& box : boxes) object[std::string(box.name)] = fields.*box.text;
  return object;
}

// Never throws: text that is not UTF-8 is replaced, not rejected.
std::string Dump(const Json& object) {
  return object.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace

std::string DesignJson(const JoistFields& fields, const RunOutcome& outcome,
                       const NumberFormat& format) {
  Json object = OutcomeJson(outcome, format);
  Json boxes = BoxesJson(fields, JoistBoxes());
  boxes["List1"] = fields.List1;
  boxes["List2"] = fields.List2;
  object["fields"] = std::move(boxes);
  return Dump(object);
}

std::string TieJson(const TieFields& fields, const RunOutcome& outcome,
                    const NumberFormat& format) {
  Json object = OutcomeJson(outcome, format);
  object["fields"] = BoxesJson(fields, TieBoxes());
  return Dump(object);
}

}  // namespace zelvar::cli
