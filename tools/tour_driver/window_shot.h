// What a window looks like on the screen right now.
#ifndef TANDREL_TOOLS_TOUR_DRIVER_WINDOW_SHOT_H
#define TANDREL_TOOLS_TOUR_DRIVER_WINDOW_SHOT_H

#include <windows.h>

#include "png_file.h"

namespace tour {

// The screen's pixels under the window's rectangle (the window is on top while it is
// being answered, so this is the window itself). Empty pixels when the blit fails.
Pixels shoot_window(HWND window);

}  // namespace tour

#endif
