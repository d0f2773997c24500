#include "cli/design_terms.h"

#include <cmath>

namespace zelvar::cli {

std::string_view CheckName(CheckId id) {
  switch (id) {
    case CheckId::kSlabThickness:
      return "slab-thickness";
    case CheckId::kLeastDepth:
      return "least-depth";
    case CheckId::kSlabStress:
      return "slab-stress";
    case CheckId::kFlangeCapacity:
      return "flange-capacity";
    case CheckId::kUpperSteel:
      return "upper-steel";
    case CheckId::kLowerSteel:
      return "lower-steel";
    case CheckId::kBarChoice:
      return "bar-choice";
    case CheckId::kShear:
      return "shear";
  }
  return "check";
}

std::string_view CheckCaption(CheckId id) {
  switch (id) {
    case CheckId::kSlabThickness:
      return "حداقل ضخامت دال";
    case CheckId::kLeastDepth:
      return "حداقل ارتفاع سقف";
    case CheckId::kSlabStress:
      return "تنش دال بين تيرچه ها";
    case CheckId::kFlangeCapacity:
      return "ظرفيت بال دال";
    case CheckId::kUpperSteel:
      return "حداکثر آرماتور کششي";
    case CheckId::kLowerSteel:
      return "حداقل آرماتور کششي";
    case CheckId::kBarChoice:
      return "انتخاب قطر ميلگرد";
    case CheckId::kShear:
      return "برش تکيه گاه";
  }
  return {};
}

std::string MessageIds(const Check& check) {
  if (check.passed) return {};
  switch (check.id) {
    case CheckId::kSlabThickness:
      return "M1";
    case CheckId::kLeastDepth:
      return "M2";
    case CheckId::kSlabStress:
      return "M3";
    case CheckId::kFlangeCapacity:
      return "M4";
    case CheckId::kUpperSteel:
      return "M5";
    case CheckId::kLowerSteel:
      return {};
    case CheckId::kBarChoice:
      // The demand is N: below 0 the main bars alone are too many, above 2 too few.
      return check.demand < 0 ? "M6" : "M7";
    case CheckId::kShear:
      return "M8 M9";
  }
  return {};
}

std::string Arrangement(Whole d1, std::string_view count, Whole d2) {
  return "2T" + FormatWhole(d1) + " + " + std::string(count) + "T" + FormatWhole(d2);
}

std::string Arrangement(const JoistFields& fields, const DesignRecord& record) {
  // The count box is written at step 16.
  if (record.last_step < 16) return {};
  return Arrangement(record.d1, fields.Text26, record.d2);
}

std::string ShortNumber(double value, const NumberFormat& format) {
  const double rounded = std::round(value * 1e4) / 1e4;
  // Beyond 1E+11 four decimals are below the precision anyway, and value x 1E+04 could
  // leave the Double range.
  return FormatDouble(std::isfinite(rounded) && std::fabs(value) < 1e11 ? rounded : value, format);
}

}  // namespace zelvar::cli
