// The game window, as the engine hands it to the widget system.
#ifndef TANDREL_ENGINE_CORE_WINDOW_IDENTIFIER_H
#define TANDREL_ENGINE_CORE_WINDOW_IDENTIFIER_H

#include <windows.h>

#include <string>

namespace enigma {

// The game window; null until the window code has created it.
extern HWND hWnd;

}  // namespace enigma

namespace enigma_user {

// The game window's handle in decimal ("0" while there is no window).
std::string window_identifier();

}  // namespace enigma_user

#endif
