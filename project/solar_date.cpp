#include "project/solar_date.h"

#include <array>

namespace zelvar {
namespace {

// The Solar Hijri years at which the pattern of leap years in the 33-year cycle breaks.
constexpr std::array<int, 20> kBreaks = {-61,  9,    38,   199,  426,  686,  756,
                                         818,  1111, 1181, 1210, 1635, 2060, 2097,
                                         2192, 2262, 2324, 2394, 2456, 3178};

struct YearStart {
  int march_day = 0;  // the day of March on which the year's 1 Farvardin falls
  int leap = 0;       // years since the last leap year: 0 for a leap year
};

// Division and remainder toward zero, as the cycle arithmetic is written.
constexpr int Div(int a, int b) { return a / b; }
constexpr int Mod(int a, int b) { return a % b; }

bool Covered(int year) { return year >= kBreaks.front() && year < kBreaks.back(); }

// 1 Farvardin of `year` (Solar Hijri, Covered) and its place in the leap cycle.
YearStart StartOf(int year) {
  const int gregorian = year + 621;
  int leap_solar = -14;
  int previous = kBreaks[0];
  int jump = 0;
  for (std::size_t i = 1; i < kBreaks.size(); ++i) {
    const int next = kBreaks[i];
    jump = next - previous;
    if (year < next) break;
    leap_solar += Div(jump, 33) * 8 + Div(Mod(jump, 33), 4);
    previous = next;
  }
  int n = year - previous;
  leap_solar += Div(n, 33) * 8 + Div(Mod(n, 33) + 3, 4);
  if (Mod(jump, 33) == 4 && jump - n == 4) ++leap_solar;
  const int leap_gregorian = Div(gregorian, 4) - Div((Div(gregorian, 100) + 1) * 3, 4) - 150;
  YearStart start;
  start.march_day = 20 + leap_solar - leap_gregorian;
  if (jump - n < 6) n = n - jump + Div(jump + 4, 33) * 33;
  start.leap = Mod(Mod(n + 1, 33) - 1, 4);
  if (start.leap == -1) start.leap = 4;
  return start;
}

std::string TwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

}  // namespace

std::string SolarHijriText(std::chrono::year_month_day date) {
  using namespace std::chrono;
  if (!date.ok()) return {};
  const int gregorian = static_cast<int>(date.year());
  int year = gregorian - 621;
  if (!Covered(year) || !Covered(year - 1)) return {};
  const YearStart start = StartOf(year);
  const sys_days nowruz{std::chrono::year{gregorian} / March / start.march_day};
  int k = static_cast<int>((sys_days{date} - nowruz).count());
  int month = 0;
  int day = 0;
  if (k >= 0 && k <= 185) {
    // The first six months have 31 days.
    month = 1 + k / 31;
    day = k % 31 + 1;
  } else {
    if (k >= 0) {
      k -= 186;
    } else {
      // Before 1 Farvardin: the last six months of the year before, Esfand 30 days long
      // after a leap year.
      --year;
      k += 179;
      if (start.leap == 1) ++k;
    }
    month = 7 + k / 30;
    day = k % 30 + 1;
  }
  return std::to_string(year) + "/" + TwoDigits(month) + "/" + TwoDigits(day);
}

std::string TodaySolarHijri() {
  const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
  return SolarHijriText(std::chrono::year_month_day{today});
}

}  // namespace zelvar
