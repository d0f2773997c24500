#pragma once

// The project's details (مشخصات پروژه), as the floor report's cover shows them: the project's
// name, client, site, engineer, licence number, date and notes, each box refusing what the
// project may not hold as it is typed, with the reason under the boxes.

#include <optional>

#include "project/floor_project.h"

class QWidget;

namespace zelvar {

// Asks for the details of a project, starting from `details`, in a modal window over
// `parent`: the details typed, or nullopt when the user cancels.
std::optional<ProjectDetails> AskProjectDetails(QWidget* parent, const ProjectDetails& details);

}  // namespace zelvar
