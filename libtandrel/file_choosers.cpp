// The open, multi-file and save choosers: the Explorer-style common file dialog.
#include <windows.h>
#include <commdlg.h>

#include "chooser_rules.h"
#include "dialog_hook.h"
#include "tandrel.h"

namespace tandrel {
namespace {

enum class FileForm { kOpen, kOpenMany, kSave };

// Process-wide, set afresh by every call.
wchar_t g_filter[kFilterUnits + 1];
wchar_t g_name[kNameUnits];
WideText g_folder;
WideText g_title;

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
  g_folder = widen(folder);
  // A folder of MAX_PATH units or more names nothing that the dialog can open, and Wine's
  // dialog overruns its own buffers on one of a few thousand units (the process dies after
  // Cancel): such a folder goes as the empty one.
  if (g_folder.size() >= MAX_PATH) g_folder = WideText();
  g_title = widen(title);
  bool fits = convert_filter(filter, g_filter);
  fits = convert_initial_name(name, g_name) && fits;
  if (!fits) return WideText();

  DialogScope scope(Decoration::kChooser);
  OPENFILENAMEW dialog = {};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = scope.owner();
  dialog.lpstrFilter = g_filter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = g_name;
  dialog.nMaxFile = kNameUnits;
  dialog.lpstrInitialDir = g_folder.c_str();
  dialog.lpstrTitle = g_title.c_str();
  dialog.Flags = flags_of(form);
  BOOL chosen = form == FileForm::kSave ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!chosen) return WideText();
  if (form == FileForm::kOpenMany) return join_chosen_files(g_name, dialog.nFileOffset);
  g_name[kNameUnits - 1] = 0;
  return WideText(g_name, length_of(g_name));
}

}  // namespace
}  // namespace tandrel

using tandrel::choose;
using tandrel::FileForm;
using tandrel::keep_utf8;
using tandrel::Utf8Text;

// Each export keeps its own result buffer.
extern "C" {

const char* get_open_filename(const char* filter, const char* fname) {
  static Utf8Text result;
  return keep_utf8(result, choose(FileForm::kOpen, filter, fname, "", ""));
}

const char* get_open_filename_ext(const char* filter, const char* fname, const char* dir,
                                  const char* title) {
  static Utf8Text result;
  return keep_utf8(result, choose(FileForm::kOpen, filter, fname, dir, title));
}

const char* get_open_filenames(const char* filter, const char* fname) {
  static Utf8Text result;
  return keep_utf8(result, choose(FileForm::kOpenMany, filter, fname, "", ""));
}

const char* get_open_filenames_ext(const char* filter, const char* fname, const char* dir,
                                   const char* title) {
  static Utf8Text result;
  return keep_utf8(result, choose(FileForm::kOpenMany, filter, fname, dir, title));
}

const char* get_save_filename(const char* filter, const char* fname) {
  static Utf8Text result;
  return keep_utf8(result, choose(FileForm::kSave, filter, fname, "", ""));
}

const char* get_save_filename_ext(const char* filter, const char* fname, const char* dir,
                                  const char* title) {
  static Utf8Text result;
  return keep_utf8(result, choose(FileForm::kSave, filter, fname, dir, title));
}

}  // extern "C"
