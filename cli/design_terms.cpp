#include "cli/design_terms.h"

#include <cmath>

#include "calc/check_terms.h"

namespace zelvar::cli {

std::string_view CheckName(CheckId id) { return CheckKey(id); }

std::string MessageIds(const Check& check) {
  std::string ids;
  for (const CheckMessage& message : FailedCheckMessages(check)) {
    if (!ids.empty()) ids += ' ';
    ids += message.id;
  }
  return ids;
}

std::string Arrangement(Whole d1, std::string_view count, Whole d2) {
  return "2T" + FormatWhole(d1) + " + " + std::string(count) + "T" + FormatWhole(d2);
}

std::string Arrangement(const JoistFields& fields, const DesignRecord& record) {
  if (record.last_step < DesignStep::kCountBox) return {};
  return Arrangement(record.d1, fields.Text26, record.d2);
}

std::string ShortNumber(double value, const NumberFormat& format) {
  const double rounded = std::round(value * 1e4) / 1e4;
  // Beyond 1E+11 four decimals are below the precision anyway, and value x 1E+04 could
  // leave the Double range.
  return FormatDouble(std::isfinite(rounded) && std::fabs(value) < 1e11 ? rounded : value, format);
}

}  // namespace zelvar::cli
