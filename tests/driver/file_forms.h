// The three file-chooser forms, each with its plain and _ext export, for tests that go
// through all of them.
#ifndef TANDREL_TESTS_DRIVER_FILE_FORMS_H
#define TANDREL_TESTS_DRIVER_FILE_FORMS_H

#include "tandrel.h"

namespace tandrel_test {

using TwoArgs = const char* (*)(const char*, const char*);
using FourArgs = const char* (*)(const char*, const char*, const char*, const char*);

struct FileForm {
  const char* name;
  TwoArgs plain;
  FourArgs ext;
  bool save;
  bool many;
};

inline constexpr FileForm kFileForms[] = {
    {"open", get_open_filename, get_open_filename_ext, false, false},
    {"open many", get_open_filenames, get_open_filenames_ext, false, true},
    {"save", get_save_filename, get_save_filename_ext, true, false},
};

}  // namespace tandrel_test

#endif
