// One window of the tour as the driver saw and answered it.
#ifndef TANDREL_TOOLS_TOUR_DRIVER_TOUR_WINDOW_H
#define TANDREL_TOOLS_TOUR_DRIVER_TOUR_WINDOW_H

#include <windows.h>

#include <string>
#include <vector>

#include "dialog_windows.h"
#include "png_file.h"

namespace tour {

enum class Kind {
  kMessage,  // a message box owned by the game window (the tour's boxes and echoes)
  kPrompt,   // a message box owned by a chooser (the save dialog's overwrite question)
  kInput,    // an input box: edit 1000 with OK and Cancel
  kFile,     // the Explorer-style open or save dialog
  kFolder,   // the shell's folder browser
  kColor,    // the colour dialog
  kOther,
};

const char* kind_name(Kind kind);

// Which icon the window's title bar shows.
enum class IconSource {
  kOther,  // neither of the two below (or none)
  kOwner,  // the game window's: the system's application icon, which its class carries
  kImage,  // the marker colour: the icon made from the game's icon.png
};

const char* icon_source_name(IconSource source);

struct TourWindow {
  int index = 0;  // 1-based, in the order the windows opened
  Kind kind = Kind::kOther;
  automation::DialogInfo info;
  IconSource icon = IconSource::kOther;
  // Pixels of the marker colour in the left end of the title bar (where the small icon
  // is drawn), counted in the window's picture.
  int marker_pixels = 0;
  // The text field as it opened: an input box's edit 1000, a file dialog's name field.
  std::wstring field;
  wchar_t password_char = 0;  // the input box's mask character (0: characters shown)
  std::string answer;         // what the driver did, in words
  std::wstring shot;          // the window's PNG, if saved
};

// Reads the window and sorts it by its controls and owner.
TourWindow read_tour_window(HWND window, HWND game_window);

// Which icon the window's picture shows; `marker` is the icon image's one colour.
IconSource icon_in_picture(const Pixels& picture, uint32_t marker, int* marker_pixels);

// One line for the console: index, kind, class, title, text, buttons, icon and answer.
std::string describe(const TourWindow& window);

// Text with line breaks and quotes escaped, for one-line output.
std::string one_line(const std::wstring& text);

}  // namespace tour

#endif
