// Whole files and temporary folders.
#ifndef TANDREL_TOOLS_AUTOMATION_FILES_H
#define TANDREL_TOOLS_AUTOMATION_FILES_H

#include <string>

namespace automation {

// A fresh folder under %TEMP%, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::wstring& path() const { return path_; }
  std::wstring file(const std::wstring& name) const { return path_ + L"\\" + name; }
  void write(const std::wstring& name, const std::string& bytes) const;

 private:
  std::wstring path_;
};

// The whole content of a file, or if_missing when it cannot be opened.
std::string read_file(const std::wstring& path, const std::string& if_missing = "");

// Creates or replaces the file; false when it cannot.
bool write_file(const std::wstring& path, const std::string& bytes);

}  // namespace automation

#endif
