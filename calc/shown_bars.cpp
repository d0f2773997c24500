#include "shown_bars.h"

#include <cmath>
#include <string_view>

#include "design_factors.h"
#include "number_text.h"

namespace zelvar {
namespace {

using namespace factors;

// The bars an As was computed with where no pair suits: "با ميلگرد اصلي T6 و تقويتي T6".
constexpr std::string_view kAreaBasisMain = "با ميلگرد اصلي T";
constexpr std::string_view kAreaBasisExtra = " و تقويتي T";

std::string Str(std::string_view text) { return std::string(text); }

}  // namespace

std::string Arrangement(Whole d1, double count, Whole d2) {
  std::string bars = std::to_string(kMainBarCount) + "T" + FormatWhole(d1);
  // Whole bars only; none at all when the count is zero, negative or not a number.
  const double whole = std::floor(count);
  if (!(whole > 0)) return bars;
  return bars + " + " + FormatDouble(whole, NumberFormat{}) + "T" + FormatWhole(d2);
}

std::string Arrangement(const DesignRecord& record) {
  if (record.last_step < DesignStep::kCountBox) return {};
  return Arrangement(record.d1, record.N, record.d2);
}

ShownBars ShowBars(const DesignRecord& record, bool pair_suits) {
  ShownBars bars;
  bars.d1 = record.d1;
  bars.d2 = record.d2;
  if (!pair_suits) {
    // The area of a stand-in run is still shown: it says which bars it was computed with.
    if (record.last_step >= DesignStep::kAreaBox) {
      bars.area_basis = Str(kAreaBasisMain) + FormatWhole(record.d1) + Str(kAreaBasisExtra) +
                        FormatWhole(record.d2);
    }
    return bars;
  }
  if (record.last_step < DesignStep::kCountBox) return bars;
  bars.shown = true;
  const double whole = std::floor(record.N);
  bars.count = whole > 0 ? whole : 0;
  bars.arrangement = Arrangement(record.d1, bars.count, record.d2);
  bars.provided = record.ProvidedArea();
  bars.weight = kSteelKgPerCm2Metre * bars.provided;
  return bars;
}

void ClearArrangementBoxes(JoistFields& fields) {
  for (std::string* box : {&fields.Text22, &fields.Text23, &fields.Text28, &fields.Text25,
                           &fields.Text26, &fields.Text27}) {
    box->clear();
  }
}

std::string AreaText(const std::string& figure, const ShownBars& bars) {
  if (bars.area_basis.empty()) return figure;
  return figure + " (" + bars.area_basis + ")";
}

}  // namespace zelvar
