// Finding a small icon in the picture of a window's title bar. (Wine answers no
// WM_GETICON from another process, so the driver looks at what is drawn.)
#ifndef TANDREL_TOOLS_TOUR_DRIVER_ICON_MATCH_H
#define TANDREL_TOOLS_TOUR_DRIVER_ICON_MATCH_H

#include <windows.h>

#include <cstdint>

#include "png_file.h"

namespace tour {

// True when the icon, drawn at the small-icon size, appears in the window picture's
// top-left corner (where the title bar draws it).
bool shows_icon(const Pixels& window, HICON icon);

// Pixels of one colour (0xRRGGBB) in the picture's top-left corner.
int count_color_in_corner(const Pixels& window, uint32_t rgb);

}  // namespace tour

#endif
