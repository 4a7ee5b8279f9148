// The game window: creation, styles, the window procedure and the message pump.
#ifndef TANDREL_ENGINE_RUNTIME_WINDOW_H
#define TANDREL_ENGINE_RUNTIME_WINDOW_H

#include <windows.h>

#include <string>

#include "window_identifier.h"

namespace enigma {

// The window style for the game's settings.
DWORD window_style(bool show_border, bool show_icons, bool sizeable, bool full_screen);

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Creates the (still hidden) game window with a 640 x 480 client area and sets
// `enigma::hWnd`. False when Windows refuses.
bool window_initialize();
// Takes the room's caption and size; called at every room entry.
void window_room_entered();
// Applies the border, size and full-screen settings and shows the window.
void window_apply_settings();
// Handles every waiting message; false once the quit message came.
bool handle_messages();
// Waits for a message or until `milliseconds` have passed.
void wait_for_messages(unsigned milliseconds);
void window_destroy();
bool window_has_focus();
// The client area's size, or 640 x 480 without a window.
void window_client_size(int* w, int* h);

// The renderer of the window, null before `graphics_initialize`.
class GlContext;
GlContext* graphics_context();
bool graphics_initialize();

}  // namespace enigma

namespace enigma_user {
void window_set_caption(const std::string& caption);
}  // namespace enigma_user

#endif
