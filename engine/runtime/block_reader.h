// Reads the fields of a resource block. After the first failure every field reads as zero or
// empty, and `error` keeps that first cause.
#ifndef TANDREL_ENGINE_RUNTIME_BLOCK_READER_H
#define TANDREL_ENGINE_RUNTIME_BLOCK_READER_H

#include <cstdint>
#include <vector>

namespace enigma {

class BlockReader {
 public:
  BlockReader(const std::uint8_t* begin, const std::uint8_t* end) : at_(begin), end_(end) {}

  bool ok() const { return !error_; }
  const char* error() const { return error_; }
  void fail(const char* why);

  std::uint32_t u32();
  int i32() { return int(u32()); }
  // The number of records that follow.
  std::uint32_t count();
  // An image's width or height.
  int extent();
  // Inflates a packed field that must hold exactly `size` bytes.
  std::vector<std::uint8_t> packed(std::size_t size);

 private:
  // Whether that many bytes are left; fails when they are not.
  bool has(std::uint64_t bytes);

  const std::uint8_t* at_;
  const std::uint8_t* end_;
  const char* error_ = nullptr;
};

}  // namespace enigma

#endif
