#pragma once

// The detail of one joist type, drawn to scale from a completed run: the cross-section of the
// rib with its block and topping, the lattice and every bar; the elevation over the span with
// bars A, B, C and E; the marks and the arrangement; and a title block. Everything stands at
// full size in millimetres; the figures written on it are the run's own texts.
//
// Where things stand (the arithmetic's own section): the web is 10 cm wide, every bottom bar
// lies in one row 2 cm from the bottom of the rib (the cover of d = h - 2 - d1 / 20), the main
// bars 2 cm from its sides and the reinforcing bars evenly between (PlaceInHeel), and
// the lattice is Text19 = hb - t / 2 high from the centre of the main bars to the centre of
// bar C. Bar E lies on bar C from each support, Text15 long, with its 12 cm leg bent down at
// the support. The zigzag B climbs from the bottom bars to bar C and back every 20 cm.

#include <string>

#include "calc/bar_lengths.h"
#include "calc/doubled_joist.h"
#include "calc/joist_design.h"
#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "calc/run_outcome.h"
#include "drawing/drawing.h"

namespace zelvar::drawing {

// The lattice's zigzag rises and falls once every 20 cm along the joist.
inline constexpr double kZigzagPitch = kZigzagPitchCm * 10;  // mm

// What the title block says besides the run: all may be empty.
struct TitleFacts {
  std::string project;  // the project's name, as typed
  std::string mark;     // the joist type's mark: "J1"
  std::string date;     // as the engineer writes it, or today's (TodayText): "1405/10/09"
};

// The run a detail is drawn from.
struct DetailRun {
  const JoistFields* fields = nullptr;  // after the run
  const RunOutcome* outcome = nullptr;
  const DesignRecord* record = nullptr;
  bool passed = false;     // the run completed and passed every check: the title says "ACCEPTED",
                           // otherwise "NOT ACCEPTED"
  bool pair_suits = true;  // false: no pair of the lists passes, and no bottom bars are drawn
  float bearing = kDefaultBearing;  // cm on each support: the reinforcing bars are drawn over
                                    // 2/3 of the joist's length, Le + 2 x bearing
  // A doubled joist: the section shows two joists side by side in the rib, each with the
  // run's bars (the run is one joist's, for half the loads).
  bool doubled = false;
};

// The three views of a detail, each on its own origin: the section with the rib's bottom
// centre at (0, 0), the elevation with its left support at (0, 0), and the title block with
// its upper right corner at (0, 0). A page shows the section and the elevation each at its
// own scale; the DXF lays all three out as JoistDetail does. All empty for a run that did not
// complete.
struct JoistViews {
  Drawing section;
  Drawing elevation;
  Drawing title;
};
// `elevation_text` is the height of the elevation's letters in mm of the joist: the DXF's
// 30 mm reads at 1:10 to 1:20; a page that prints the elevation at 1:50 asks for 2 mm of paper,
// 100 mm. Every mark and figure of the elevation keeps its place relative to that height.
// `section_text` is the same for the section's letters: 12 mm reads at 1:5, where a drawing
// set's 2.5 mm of paper are 12.5 mm.
inline constexpr double kElevationText = 30;  // mm
inline constexpr double kSectionText = 12;    // mm
// The words under each view: a drawing set's blocks are Latin, for a drafter's copy; a printed
// sheet names them in Persian (PersianViewTitles), as a drawing set's sheets do beside them.
struct ViewTitles {
  std::string section = "SECTION";
  std::string elevation = "ELEVATION";
  std::string doubled = "DOUBLED JOIST: 2 JOISTS PER RIB";  // under the section of one
};
// «مقطع», «نما», «تيرچه دوبل: دو تيرچه در هر رديف».
ViewTitles PersianViewTitles();
JoistViews JoistViewsOf(const DetailRun& run, const TitleFacts& title, const NumberFormat& format,
                        double elevation_text = kElevationText, double section_text = kSectionText,
                        const ViewTitles& titles = {});

// The detail of a completed run, its lower left corner near (0, 0); an empty drawing for a
// run that did not complete (there is no design to draw). Texts are Latin: the marks, the
// arrangement ("A: 2T12 + 1T8"), the diameters, the figures with their units, and the title
// block's words; only the project's name and the mark are as typed.
//   span 4.2, 2T12 + 1T8 -> bottom bars: two circles of radius 6 and one of radius 4 in the
//   rib; a span dimension of 4200 mm written "Le = 4.2 m"; bar E 84 cm with a 12 cm leg.
Drawing JoistDetail(const DetailRun& run, const TitleFacts& title, const NumberFormat& format);

// A day of the Gregorian calendar as the Solar Hijri date a project writes, year/month/day:
//   2026-12-30 -> "1405/10/09" ; 2025-03-21 -> "1404/01/01" ; 2025-03-20 -> "1403/12/30"
// `month` is 1 to 12 and `day` 1 to 31; the year any from 1 on.
std::string SolarHijriDate(int year, unsigned month, unsigned day);

// Today's date (UTC) as a title block writes it where the project gives none: "1405/10/14".
std::string TodayText();

// The words of the verdict in a title block: "ACCEPTED", "NOT ACCEPTED".
std::string_view VerdictWords(bool passed);

}  // namespace zelvar::drawing
