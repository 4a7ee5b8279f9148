// Catches what the code under test writes to the standard output and error streams.
#ifndef TANDREL_TESTS_ENGINE_CAPTURE_H
#define TANDREL_TESTS_ENGINE_CAPTURE_H

#include <string>

namespace tandrel_test {

// While it lives, the C runtime's stream (1 for stdout, 2 for stderr) goes to a file;
// text() flushes and returns everything written so far.
class CapturedStream {
 public:
  explicit CapturedStream(int fd);
  ~CapturedStream();
  CapturedStream(const CapturedStream&) = delete;
  CapturedStream& operator=(const CapturedStream&) = delete;
  std::string text();

 private:
  int fd_;
  int saved_ = -1;
  int file_ = -1;
  std::wstring path_;
};

}  // namespace tandrel_test

#endif
