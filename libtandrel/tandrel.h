// libtandrel: native dialog boxes for games.
//
// Calls. Every entry point is plain C with the C calling convention. Call them from one thread,
// best the one that runs the owner window: nothing is locked. A dialog blocks its caller until
// it is closed. The owner window stays enabled meanwhile, and its window procedure may open
// another dialog.
//
// Values. Numbers are doubles and texts are NUL-terminated UTF-8; a null pointer reads as "" and
// invalid UTF-8 shows as U+FFFD. A returned text is never null, belongs to the library and stays
// valid until the same entry point is called again, unless said otherwise below.
//
// Cancelling. Each dialog has one cancel value, for Cancel, Escape and the close box alike. It is
// also returned when the dialog cannot be shown, and when the thread is quitting: a WM_QUIT ends
// an open dialog, keeps further ones from opening, and still reaches your message loop.
#ifndef TANDREL_H
#define TANDREL_H

#if defined(TANDREL_BUILDING)
#define TANDREL_API __declspec(dllexport)
#else
#define TANDREL_API __declspec(dllimport)
#endif

#ifdef __cplusplus
extern "C" {
#endif

// ---- Settings: they hold for every later dialog of the process. Every setter returns 0. ----

// The widget system is always "Win32"; the setter ignores its argument.
TANDREL_API const char* __cdecl widget_get_system(void);
TANDREL_API double __cdecl widget_set_system(const char* name);

// The window that owns the dialogs and that they are centred over: its HWND written in decimal.
// With "0", the initial value, it is the foreground window or else the desktop.
TANDREL_API const char* __cdecl widget_get_owner(void);
TANDREL_API double __cdecl widget_set_owner(const char* window_handle);

// The image file (PNG, ICO, BMP, ...) for the dialogs' title bars; without one they take the
// owner's icon. A path that names nothing, or whose absolute form has 260 characters or more, is
// ignored. The getter gives the absolute path, or "" while none is set.
TANDREL_API const char* __cdecl widget_get_icon(void);
TANDREL_API double __cdecl widget_set_icon(const char* path);

// The title of message and input boxes; with "", the initial value, each has its own. The
// getter's text is valid until the caption is set again.
TANDREL_API const char* __cdecl widget_get_caption(void);
TANDREL_API double __cdecl widget_set_caption(const char* caption);

// The labels of the message boxes' buttons, by slot: 0 "Abort" and 1 "Ignore" (show_error),
// 2 "OK", 3 "Cancel", 4 "Yes", 5 "No", 6 "Retry". Any other slot reads as "" and stores nothing.
// The getter's text is valid until that slot is set again.
TANDREL_API const char* __cdecl widget_get_button_name(double slot);
TANDREL_API double __cdecl widget_set_button_name(double slot, const char* label);

// ---- Message boxes ----

// OK. Always returns 1.
TANDREL_API double __cdecl show_message(const char* text);
// 1 for OK; the cancel value is -1.
TANDREL_API double __cdecl show_message_cancelable(const char* text);
// 1 for Yes, 0 for No; the cancel value is 0.
TANDREL_API double __cdecl show_question(const char* text);
// 1 for Yes, 0 for No; the cancel value is -1.
TANDREL_API double __cdecl show_question_cancelable(const char* text);
// 0 for Retry; the cancel value is -1.
TANDREL_API double __cdecl show_attempt(const char* text);
// Can end the process, at once and with exit code 0. With `fatal` 0, Abort does so, while Ignore
// and cancelling return -1. With any other `fatal` there is only Abort and the call never returns.
TANDREL_API double __cdecl show_error(const char* text, double fatal);

// ---- Input boxes: they need the system's VBScript. A returned text is valid until the next
// call of any of the four. ----

// The text in the field; the cancel value is "". get_password hides what is typed.
TANDREL_API const char* __cdecl get_string(const char* prompt, const char* default_text);
TANDREL_API const char* __cdecl get_password(const char* prompt, const char* default_text);

// The number that the field starts with, fraction included (the decimal mark is a point in every
// locale), or 0 when there is none; the cancel value is 0. Default and result are held to
// +-999999999999999. get_passcode hides what is typed.
TANDREL_API double __cdecl get_integer(const char* prompt, double default_value);
TANDREL_API double __cdecl get_passcode(const char* prompt, double default_value);

// ---- File choosers: the cancel value is "". The current directory stays as it was. ----
//
// `filter` holds descriptions and patterns, all joined by "|", with ";" between the patterns of
// one description: "Images|*.png;*.jpg|All files|*.*". `file_name` is what the name field starts
// with. The _ext forms add the folder to start in and the title; "" leaves either to the system.
//
// Limits, in UTF-16 units: with a filter over 509 or a file name over 4095 no dialog opens and
// the result is ""; a folder of 260 or more is ignored.

// The full path of one existing file.
TANDREL_API const char* __cdecl get_open_filename(const char* filter, const char* file_name);
TANDREL_API const char* __cdecl get_open_filename_ext(const char* filter, const char* file_name,
                                                      const char* folder, const char* title);

// The full paths of one or more existing files, joined by "\n". A result of 4094 units or more
// loses its last paths; a choice whose bare names exceed 4096 gives "".
TANDREL_API const char* __cdecl get_open_filenames(const char* filter, const char* file_name);
TANDREL_API const char* __cdecl get_open_filenames_ext(const char* filter, const char* file_name,
                                                       const char* folder, const char* title);

// The full path to save to; the user confirms replacing an existing file. Nothing is written and
// no extension is added.
TANDREL_API const char* __cdecl get_save_filename(const char* filter, const char* file_name);
TANDREL_API const char* __cdecl get_save_filename_ext(const char* filter, const char* file_name,
                                                      const char* folder, const char* title);

// ---- Folder choosers ----

// The chosen folder's path, ending in a backslash; the cancel value is "". The tree opens
// expanded down to `folder` unless that is "". `caption` is shown above the tree.
TANDREL_API const char* __cdecl get_directory(const char* folder);
TANDREL_API const char* __cdecl get_directory_alt(const char* caption, const char* folder);

// ---- Colour choosers ----

// The chosen colour; the cancel value is -1. A colour is 0x00BBGGRR, so 255 is red. The title ""
// leaves the system's.
TANDREL_API double __cdecl get_color(double initial_color);
TANDREL_API double __cdecl get_color_ext(double initial_color, const char* title);

#ifdef __cplusplus
}
#endif

#endif
