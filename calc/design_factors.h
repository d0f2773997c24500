#pragma once

// The factors of the joist and tie designs, defined once. The arithmetic of the runs and
// the formula texts of the calculation sheet both use these names, so a changed factor
// changes the rule and its documentation together.
//
// Each value keeps the type of the literal it replaces in the arithmetic (a Double unless
// marked), so every result stays the same to the last bit.

namespace zelvar::factors {

// Loads: wu = 1.5 LL + 1.25 DL, kg/m2.
inline constexpr double kLiveLoadFactor = 1.5;
inline constexpr double kDeadLoadFactor = 1.25;

// The slab is at least 5 cm thick.
inline constexpr double kLeastSlabThickness = 5;  // cm

// The least total depth of a lattice joist floor: hmin = (Fy / 6700 + 0.4) x (Le / 20 x 100).
inline constexpr double kLeastDepthDivisor = 6700;  // kg/cm2
inline constexpr double kLeastDepthTerm = 0.4;
inline constexpr double kLeastDepthSpanDivisor = 20;

// Centimetres in a metre, and the 1 m (100 cm) strip the slab between joists bends as.
inline constexpr double kCmPerMetre = 100;

// The web of a joist is 10 cm wide: the slab spans the clear distance between webs, and the
// web carries the shear and bounds the steel.
inline constexpr double kWebWidth = 10;  // cm

// The slab between joists: Ms = ls^2 wu / 12 on a 1 m strip, Sx = t^2 x 100 / 6, and the
// allowed stress of plain concrete fa = 1.14 sqrt(f'c).
inline constexpr double kSlabMomentDivisor = 12;
inline constexpr double kSectionModulusDivisor = 6;
inline constexpr double kSlabStressFactor = 1.14;

// The joist moment Mu = Le^2 q / 8 of a simply supported span.
inline constexpr double kJoistMomentDivisor = 8;

// The effective depth d = h - 2 - d1 / 20: 2 cm of cover and half the main bar (d1 in mm,
// d1 / 20 in cm).
inline constexpr double kCover = 2;                   // cm
inline constexpr double kRadiusCmPerDiameterMm = 20;  // d1 / 20 is the radius in cm

// The concrete compression block: 0.51 f'c over the flange or the web.
inline constexpr double kConcreteBlockFactor = 0.51;

// The steel: As = 1.1 x (1 - sqrt(1 - 2 Mu / (d^2 K))) x d K / (0.85 Fy), a 10 % margin on
// the area from the moment.
inline constexpr double kSteelStressFactor = 0.85;
inline constexpr double kSteelMargin = 1.1;

// The balanced ratio rb = 6000 / (Fy + 6000) x 0.51 f'c / Fy.
inline constexpr double kBalancedStress = 6000;  // kg/cm2

// The least ratio rmin = max(14 / Fy, 0.79 sqrt(f'c) / Fy).
inline constexpr double kLeastRatioStress = 14;  // kg/cm2
inline constexpr double kLeastRatioFactor = 0.79;

// Two main bars run along every joist.
inline constexpr int kMainBarCount = 2;

// Millimetres in a centimetre: bar E's diameter in mm from its size in cm.
inline constexpr double kMmPerCm = 10;

// Pi as the design takes it; a bar of d mm has 3.14 x d^2 / 400 cm2.
inline constexpr double kPi = 3.14;
inline constexpr double kBarAreaDivisor = 400;

// The joist holds at most 2 reinforcing bars besides its two main bars.
inline constexpr double kMostReinforcingBars = 2;

// What the concrete of the web carries in shear: Vc = d x 0.4158 sqrt(f'c) x 10.
inline constexpr double kShearStressFactor = 0.4158;

// Bar C is T8 below a 4 m span, T12 above 5.6 m (compared as a Single), T10 between.
inline constexpr double kBarCShortSpan = 4;   // m
inline constexpr float kBarCLongSpan = 5.6f;  // m

// Bar E runs a fifth of the span from each support, and bends down 12 cm into the support.
inline constexpr double kBarESpanFraction = 0.2;
inline constexpr int kBarELeg = 12;  // cm

// The zigzag web bar B of the lattice is T6 whatever the design.
inline constexpr int kZigzagDiameter = 6;  // mm

}  // namespace zelvar::factors
