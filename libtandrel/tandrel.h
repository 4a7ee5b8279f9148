// libtandrel: native dialog boxes for games.
//
// Every entry point is plain C with the C calling convention. Numbers travel as doubles,
// texts as NUL-terminated UTF-8. A returned text belongs to the library and stays valid
// until the same entry point is called again (the four input boxes share one buffer;
// widget_get_caption and widget_get_button_name return the stored setting itself).
// A null text pointer is read as the empty text.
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

// Settings.
TANDREL_API const char* __cdecl widget_get_system(void);
TANDREL_API double __cdecl widget_set_system(const char* name);
TANDREL_API const char* __cdecl widget_get_owner(void);
TANDREL_API double __cdecl widget_set_owner(const char* owner);
TANDREL_API const char* __cdecl widget_get_icon(void);
TANDREL_API double __cdecl widget_set_icon(const char* path);
TANDREL_API const char* __cdecl widget_get_caption(void);
TANDREL_API double __cdecl widget_set_caption(const char* caption);
TANDREL_API const char* __cdecl widget_get_button_name(double slot);
TANDREL_API double __cdecl widget_set_button_name(double slot, const char* label);

// Message boxes.
TANDREL_API double __cdecl show_message(const char* text);
TANDREL_API double __cdecl show_message_cancelable(const char* text);
TANDREL_API double __cdecl show_question(const char* text);
TANDREL_API double __cdecl show_question_cancelable(const char* text);
TANDREL_API double __cdecl show_attempt(const char* text);
TANDREL_API double __cdecl show_error(const char* text, double abort);

// Input boxes.
TANDREL_API const char* __cdecl get_string(const char* prompt, const char* def);
TANDREL_API const char* __cdecl get_password(const char* prompt, const char* def);
TANDREL_API double __cdecl get_integer(const char* prompt, double def);
TANDREL_API double __cdecl get_passcode(const char* prompt, double def);

// File, folder and colour choosers.
TANDREL_API const char* __cdecl get_open_filename(const char* filter, const char* fname);
TANDREL_API const char* __cdecl get_open_filename_ext(const char* filter, const char* fname,
                                                      const char* dir, const char* title);
TANDREL_API const char* __cdecl get_open_filenames(const char* filter, const char* fname);
TANDREL_API const char* __cdecl get_open_filenames_ext(const char* filter, const char* fname,
                                                       const char* dir, const char* title);
TANDREL_API const char* __cdecl get_save_filename(const char* filter, const char* fname);
TANDREL_API const char* __cdecl get_save_filename_ext(const char* filter, const char* fname,
                                                      const char* dir, const char* title);
TANDREL_API const char* __cdecl get_directory(const char* dname);
TANDREL_API const char* __cdecl get_directory_alt(const char* capt, const char* root);
TANDREL_API double __cdecl get_color(double defcol);
TANDREL_API double __cdecl get_color_ext(double defcol, const char* title);

#ifdef __cplusplus
}
#endif

#endif
