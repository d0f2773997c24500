#pragma once

#include <QString>

namespace zelvar {

// Registers every TrueType font in `folder` with the application, so that the windows find the
// Persian fonts they ask for where the system has none of them (a stock Windows has neither
// Arial Unicode MS nor Noto Sans Arabic). A missing folder registers nothing. Returns how many
// fonts were registered; a file that is not a font is skipped.
int LoadShippedFonts(const QString& folder);

// The folder the Windows package ships its fonts in: "fonts" beside the program.
QString ShippedFontsFolder();

}  // namespace zelvar
