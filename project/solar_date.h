#pragma once

// Dates as Iranian drawings carry them: in the Solar Hijri calendar, written year/month/day
// with two-digit month and day ("1405/10/14"). The calendar is the arithmetic one of the
// 33-year cycles with their breaks, which agrees with the astronomical calendar from 1178 to
// 1633 (1799 to 2254 of the Gregorian calendar).

#include <chrono>
#include <string>

namespace zelvar {

// The Solar Hijri text of a Gregorian date; "" outside the years the cycles cover.
//   2027-01-04 -> "1405/10/14" ;  2025-03-21 -> "1404/01/01" ;  2025-03-20 -> "1403/12/30"
std::string SolarHijriText(std::chrono::year_month_day date);

// Today's date (UTC) in the Solar Hijri calendar: the issue date a new project starts with.
std::string TodaySolarHijri();

}  // namespace zelvar
