// The open, multi-file and save choosers: the Explorer-style common file dialog.
#include <windows.h>
#include <commdlg.h>

#include "chooser_rules.h"
#include "dialog_hook.h"
#include "tandrel.h"

namespace tandrel {
namespace {

enum class FileForm { kOpen, kOpenMany, kSave };

// Puts the current directory back: Windows' open dialog moves it in spite of OFN_NOCHANGEDIR.
class CurrentDirectoryKeeper {
 public:
  CurrentDirectoryKeeper() {
    const DWORD units = GetCurrentDirectoryW(0, nullptr);
    if (path_.resize(units)) GetCurrentDirectoryW(units, path_.data());
  }
  ~CurrentDirectoryKeeper() { SetCurrentDirectoryW(path_.c_str()); }

 private:
  WideText path_;
};

DWORD flags_of(FileForm form) {
  DWORD flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (form == FileForm::kOpenMany) flags |= OFN_ALLOWMULTISELECT;
  if (form == FileForm::kSave) flags |= OFN_OVERWRITEPROMPT;
  return flags;
}

// Shows the dialog and returns the chosen name or names as UTF-16, empty for Cancel,
// Escape, the close box, a failure, or a filter or name too long for its buffer.
WideText choose(FileForm form, const char* filter, const char* name, const char* folder,
                const char* title) {
  WideText wide_folder = widen(folder);
  // A folder of MAX_PATH units or more names nothing that the dialog can open, and Wine's
  // dialog overruns its own buffers on one of a few thousand units (the process dies after
  // Cancel): such a folder goes as the empty one.
  if (wide_folder.size() >= MAX_PATH) wide_folder = WideText();
  WideText wide_title = widen(title);
  wchar_t pairs[kFilterUnits + 1];
  wchar_t names[kNameUnits];
  if (!convert_filter(filter, pairs) || !convert_initial_name(name, names)) return WideText();

  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.lpstrFilter = pairs;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = names;
  dialog.nMaxFile = kNameUnits;
  dialog.lpstrInitialDir = wide_folder.c_str();
  dialog.lpstrTitle = wide_title.c_str();
  dialog.Flags = flags_of(form);
  const BOOL chosen = run_dialog(Decoration::kChooser, [&](HWND owner) {
    CurrentDirectoryKeeper directory;
    dialog.hwndOwner = owner;
    return form == FileForm::kSave ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  });
  if (!chosen) return WideText();
  if (form == FileForm::kOpenMany) return join_chosen_files(names, dialog.nFileOffset);
  names[kNameUnits - 1] = 0;
  return WideText(names, length_of(names));
}

}  // namespace
}  // namespace tandrel

using tandrel::choose;
using tandrel::FileForm;
using tandrel::keep_utf8;
using tandrel::Utf8Text;

// Each export keeps its own result buffer.
extern "C" {

const char* get_open_filename(const char* filter, const char* file_name) {
  static Utf8Text result;
  return keep_utf8(result, choose(FileForm::kOpen, filter, file_name, "", ""));
}

const char* get_open_filename_ext(const char* filter, const char* file_name, const char* folder,
                                  const char* title) {
  static Utf8Text result;
  return keep_utf8(result, choose(FileForm::kOpen, filter, file_name, folder, title));
}

const char* get_open_filenames(const char* filter, const char* file_name) {
  static Utf8Text result;
  return keep_utf8(result, choose(FileForm::kOpenMany, filter, file_name, "", ""));
}

const char* get_open_filenames_ext(const char* filter, const char* file_name, const char* folder,
                                   const char* title) {
  static Utf8Text result;
  return keep_utf8(result, choose(FileForm::kOpenMany, filter, file_name, folder, title));
}

const char* get_save_filename(const char* filter, const char* file_name) {
  static Utf8Text result;
  return keep_utf8(result, choose(FileForm::kSave, filter, file_name, "", ""));
}

const char* get_save_filename_ext(const char* filter, const char* file_name, const char* folder,
                                  const char* title) {
  static Utf8Text result;
  return keep_utf8(result, choose(FileForm::kSave, filter, file_name, folder, title));
}

}  // extern "C"
