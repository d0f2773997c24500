#pragma once

// Figures for people to read: the calculation sheet, the span table and the bar suggestions
// print each quantity to engineering precision, while the boxes, CSV and JSON keep every
// digit (FormatDouble).

#include <string>

#include "number_text.h"

namespace zelvar {

// `value` to 4 significant digits, trailing zeros dropped, in the regional format. A
// magnitude of 10000 or more keeps its whole digits (the units are what the engineer reads)
// up to, not including, 1E+15; beyond, and below 1E-05, an exponent as FormatDouble writes it.
//   4.54160233277327 -> "4.542" ; 24.5791 -> "24.58" ; 0.0046666665 -> "0.004667"
//   226018.764865399 -> "226019" ; 9999.7 -> "10000" ; 25 -> "25" ; -0.0 -> "0"
//   0.99996 -> "1" ; 1.2345e-6 -> "1.235E-06" ; 3e20 -> "3E+20" ; with "/": 5.8 -> "5/8"
// Infinities and NaN, which no run records, give "inf" and "nan".
std::string FormatFigure(double value, const NumberFormat& format);

// A ratio of demand to limit to 2 decimals, zeros kept so ratios line up: 0.98321 -> "0.98",
// 1 -> "1.00", 0.004 -> "0.00". A ratio other than 1 that would read "1.00" takes up to 6
// decimals, as many as tell it from 1: 1.0026 -> "1.003", 0.99962 -> "0.9996". From 10000
// up, as FormatFigure: 12345.6 -> "12346".
std::string FormatRatio(double ratio, const NumberFormat& format);

}  // namespace zelvar
