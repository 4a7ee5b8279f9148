// Filling in and querying the fields of another process's dialogs.
#ifndef TANDREL_TOOLS_TOUR_DRIVER_DIALOG_FIELDS_H
#define TANDREL_TOOLS_TOUR_DRIVER_DIALOG_FIELDS_H

#include <windows.h>

#include <string>

namespace tour {

// Replaces the text of an edit control, as typing would.
void type_text(HWND edit, const std::wstring& text);

// The file dialog's name field: the Edit inside the ComboBoxEx32 0x47c.
HWND file_name_edit(HWND file_dialog);

// The folder the file dialog shows (CDM_GETFOLDERPATH), read across processes.
std::wstring file_dialog_folder(HANDLE process, HWND file_dialog);

// Selects a folder in the folder browser (BFFM_SETSELECTIONW with a path placed in the
// browser's process).
bool select_folder(HANDLE process, HWND browser, const std::wstring& folder);

// True when the two paths name the same folder (case and a closing backslash ignored).
bool same_folder(std::wstring a, std::wstring b);

}  // namespace tour

#endif
