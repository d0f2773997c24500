#pragma once

// zelvar-cli's drawings: `dxf OUT.dxf` draws one joist designed from the command line, and
// `project FILE --dxf OUT.dxf` every joist type of a floor, each through the checked save.

#include <string>
#include <string_view>
#include <vector>

#include "calc/joist_fields.h"
#include "calc/number_text.h"
#include "project/floor_project.h"
#include "project/floor_schedule.h"

namespace zelvar::cli {

// The dxf command's part of --help.
extern const std::string_view kDxfHelp;

// Designs `fields` and saves its detail at `output`. A run that ends early draws nothing:
// its message goes to `err` and the status is kExitEndedEarly; a failed save is
// kExitOutputFailed with the reason; otherwise a line such as
// "j.dxf: J1, Le = 4.2 m, 2T12 + 1T8, ACCEPTED" goes to `out` and the status is 0.
// `doubled`: the fields hold one joist of a doubled rib (halved loads), drawn as two joists
// side by side in the section.
int WriteJoistDxf(const std::string& output, JoistFields& fields, const NumberFormat& format,
                  const std::string& project, const std::string& mark, bool doubled,
                  std::string& out, std::string& err);

// The floor's drawing saved at `output`: empty when saved, otherwise why not.
std::string SaveFloorDxf(const std::string& output, const Project& project,
                         const std::vector<ScheduleRow>& rows, const NumberFormat& format);

}  // namespace zelvar::cli
