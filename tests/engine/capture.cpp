#include "capture.h"

#include "test_support.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

#include <cstdio>

namespace tandrel_test {

namespace {
FILE* stream_of(int fd) { return fd == 1 ? stdout : stderr; }
}  // namespace

CapturedStream::CapturedStream(int fd) : fd_(fd) {
  wchar_t dir[MAX_PATH] = {};
  wchar_t name[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, dir);
  GetTempFileNameW(dir, L"cap", 0, name);
  path_ = name;
  std::fflush(stream_of(fd_));
  file_ = _wopen(path_.c_str(), _O_RDWR | _O_BINARY | _O_TRUNC, _S_IREAD | _S_IWRITE);
  saved_ = _dup(fd_);
  _dup2(file_, fd_);
}

CapturedStream::~CapturedStream() {
  std::fflush(stream_of(fd_));
  _dup2(saved_, fd_);
  _close(saved_);
  _close(file_);
  DeleteFileW(path_.c_str());
}

std::string CapturedStream::text() {
  std::fflush(stream_of(fd_));
  return read_file(path_);
}

}  // namespace tandrel_test
