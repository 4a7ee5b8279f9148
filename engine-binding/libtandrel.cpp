// The binding: the two stored library images, the start-up that writes the matching one to
// %TEMP%, the engine functions for the library's dialogs and settings, and the hook that
// turns the engine's error messages into the library's error box.
#include "libtandrel.h"

#include <windows.h>

#include <string_view>

#include "environment.h"
#include "export_call.h"
#include "library_file.h"
#include "text_conversion.h"
#include "window_identifier.h"

// Both arrays, generated at build time from the two built library files.
#include "libtandrel32_dll.inc"
#include "libtandrel64_dll.inc"

using tandrel_binding::call_export;
using tandrel_binding::ResultKind;
using tandrel_binding::truncate_to_int;

namespace {

// The written library file's path; empty until the start-up has set it.
std::string libtandrel;

// A process counts as 32-bit on a native x86 system, and elsewhere when it runs under WOW64.
bool process_is_32bit() {
  HANDLE process = GetCurrentProcess();
  BOOL wow64 = TRUE;
  SYSTEM_INFO info = {};
  GetNativeSystemInfo(&info);
  if (info.wProcessorArchitecture != PROCESSOR_ARCHITECTURE_INTEL) {
    IsWow64Process(process, &wow64);  // its own result is not needed: the flag says it all
  }
  return wow64 != FALSE;
}

template <std::size_t kSize>
std::string_view whole(const unsigned char (&array)[kSize]) {
  return {reinterpret_cast<const char*>(array), kSize};
}

std::string text_of(const std::string& name, std::initializer_list<variant> arguments = {}) {
  return call_export(libtandrel, name, ResultKind::kText, arguments).sval;
}

double real_of(const std::string& name, std::initializer_list<variant> arguments = {}) {
  return call_export(libtandrel, name, ResultKind::kReal, arguments).rval;
}

int integer_of(const std::string& name, std::initializer_list<variant> arguments) {
  return truncate_to_int(real_of(name, arguments));
}

}  // namespace

namespace enigma {

int widget_system_initialize() {
  const bool counts_as_32bit = process_is_32bit();
  libtandrel = enigma_user::environment_get_variable("TEMP") +
               (counts_as_32bit ? "\\libtandrel32.dll" : "\\libtandrel64.dll");
  const tandrel_binding::LibraryFile file(
      widen(libtandrel), counts_as_32bit ? whole(libtandrel32_dll) : whole(libtandrel64_dll));
  // Loading any other content would run code that nobody checked.
  if (!file.holds_image()) libtandrel.clear();
  enigma_user::widget_set_owner(enigma_user::window_identifier());
  return 1;
}

}  // namespace enigma

namespace enigma_user {

std::string widget_get_system() { return text_of("widget_get_system"); }
void widget_set_system(std::string name) { real_of("widget_set_system", {name}); }
std::string widget_get_owner() { return text_of("widget_get_owner"); }
void widget_set_owner(std::string owner) { real_of("widget_set_owner", {owner}); }
std::string widget_get_icon() { return text_of("widget_get_icon"); }
void widget_set_icon(std::string path) { real_of("widget_set_icon", {path}); }
std::string widget_get_caption() { return text_of("widget_get_caption"); }
void widget_set_caption(std::string caption) { real_of("widget_set_caption", {caption}); }
std::string widget_get_button_name(int slot) { return text_of("widget_get_button_name", {slot}); }
void widget_set_button_name(int slot, std::string label) {
  real_of("widget_set_button_name", {slot, label});
}

int show_message(const std::string& message) { return integer_of("show_message", {message}); }
int show_message_cancelable(std::string message) {
  return integer_of("show_message_cancelable", {message});
}
int show_question(std::string question) { return integer_of("show_question", {question}); }
int show_question_cancelable(std::string question) {
  return integer_of("show_question_cancelable", {question});
}
int show_attempt(std::string message) { return integer_of("show_attempt", {message}); }

std::string get_string(std::string prompt, std::string default_text) {
  return text_of("get_string", {prompt, default_text});
}
std::string get_password(std::string prompt, std::string default_text) {
  return text_of("get_password", {prompt, default_text});
}
double get_integer(std::string prompt, double default_value) {
  return real_of("get_integer", {prompt, default_value});
}
double get_passcode(std::string prompt, double default_value) {
  return real_of("get_passcode", {prompt, default_value});
}

std::string get_open_filename(std::string filter, std::string file_name) {
  return text_of("get_open_filename", {filter, file_name});
}
std::string get_open_filename_ext(std::string filter, std::string file_name, std::string directory,
                                  std::string title) {
  return text_of("get_open_filename_ext", {filter, file_name, directory, title});
}
std::string get_open_filenames(std::string filter, std::string file_name) {
  return text_of("get_open_filenames", {filter, file_name});
}
std::string get_open_filenames_ext(std::string filter, std::string file_name, std::string directory,
                                   std::string title) {
  return text_of("get_open_filenames_ext", {filter, file_name, directory, title});
}
std::string get_save_filename(std::string filter, std::string file_name) {
  return text_of("get_save_filename", {filter, file_name});
}
std::string get_save_filename_ext(std::string filter, std::string file_name, std::string directory,
                                  std::string title) {
  return text_of("get_save_filename_ext", {filter, file_name, directory, title});
}
std::string get_directory(std::string folder) { return text_of("get_directory", {folder}); }
std::string get_directory_alt(std::string caption, std::string folder) {
  return text_of("get_directory_alt", {caption, folder});
}
int get_color(int default_color) { return integer_of("get_color", {default_color}); }
int get_color_ext(int default_color, std::string title) {
  return integer_of("get_color_ext", {default_color, title});
}

}  // namespace enigma_user

void show_debug_message_helper(std::string message, MESSAGE_TYPE type) {
  const double abort = (type == M_FATAL_ERROR || type == M_FATAL_USER_ERROR) ? 1.0 : 0.0;
  call_export(libtandrel, "show_error", ResultKind::kReal, {message, abort});
}
