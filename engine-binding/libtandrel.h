// The engine side of the dialog library libtandrel.
//
// Each function below calls the library's export of the same name: libtandrel/tandrel.h tells
// what it takes and returns. When the library cannot be loaded they return "", 0 or 0.0 (even
// get_color, whose 0 is also black) and the engine prints its failure messages.
//
// The binding is the engine's widget system (widget_system.h). At start-up it writes the build
// of the library that matches the process into %TEMP% and makes the game window the owner of
// every dialog. The engine's error messages (show_debug_message) appear in the library's error
// box, which ends the process after M_FATAL_ERROR and M_FATAL_USER_ERROR.
#ifndef TANDREL_ENGINE_BINDING_LIBTANDREL_H
#define TANDREL_ENGINE_BINDING_LIBTANDREL_H

#include <string>

#include "widget_system.h"

// The library images: each whole library file followed by one zero byte; the length words
// hold the files' sizes.
extern unsigned char libtandrel32_dll[];
extern unsigned int libtandrel32_dll_len;
extern unsigned char libtandrel64_dll[];
extern unsigned int libtandrel64_dll_len;

namespace enigma_user {

// Widget-system names; every source that includes this header has its own copies.
static const std::string ws_win32 = "Win32";
static const std::string ws_cocoa = "Cocoa";
static const std::string ws_x11 = "X11";
static const std::string ws_x11_zenity = "Zenity";
static const std::string ws_x11_kdialog = "KDialog";

// Settings.
std::string widget_get_system();
void widget_set_system(std::string name);
std::string widget_get_owner();
void widget_set_owner(std::string owner);
std::string widget_get_icon();
void widget_set_icon(std::string path);
std::string widget_get_caption();
void widget_set_caption(std::string caption);
std::string widget_get_button_name(int slot);
void widget_set_button_name(int slot, std::string label);

// Message boxes.
int show_message(const std::string& message);
int show_message_cancelable(std::string message);
int show_question(std::string question);
int show_question_cancelable(std::string question);
int show_attempt(std::string message);

// Input boxes.
std::string get_string(std::string prompt, std::string default_text);
std::string get_password(std::string prompt, std::string default_text);
double get_integer(std::string prompt, double default_value);
double get_passcode(std::string prompt, double default_value);

// File, folder and colour choosers.
std::string get_open_filename(std::string filter, std::string file_name);
std::string get_open_filename_ext(std::string filter, std::string file_name, std::string directory,
                                  std::string title);
std::string get_open_filenames(std::string filter, std::string file_name);
std::string get_open_filenames_ext(std::string filter, std::string file_name, std::string directory,
                                   std::string title);
std::string get_save_filename(std::string filter, std::string file_name);
std::string get_save_filename_ext(std::string filter, std::string file_name, std::string directory,
                                  std::string title);
std::string get_directory(std::string folder);
std::string get_directory_alt(std::string caption, std::string folder);
int get_color(int default_color);
int get_color_ext(int default_color, std::string title);

}  // namespace enigma_user

#endif
