/*
 * Decodes little-endian fields from a byte range by moving one cursor, at_, forward. Reads ask
 * has() for enough bytes first; a shortfall goes to fail(), whose stored cause makes later reads
 * come back zero or empty. Callers can therefore read a whole record and check ok() afterwards.
 */
#include "block_reader.h"

#include <zlib.h>

#include <algorithm>

namespace enigma {
namespace {
constexpr std::uint32_t kMaxExtent = 16384;
constexpr std::size_t kFirstInflateBytes = 256 * 1024;
}  // namespace

void BlockReader::fail(const char* why) {
  if (ok()) error_ = why;
}

bool BlockReader::has(std::uint64_t bytes) {
  if (bytes > std::uint64_t(end_ - at_)) fail("the block is cut short");
  return ok();
}

std::uint32_t BlockReader::u32() {
  if (!has(4)) return 0;
  const std::uint32_t value = at_[0] | at_[1] << 8 | at_[2] << 16 | std::uint32_t(at_[3]) << 24;
  at_ += 4;
  return value;
}

std::uint32_t BlockReader::count() {
  const std::uint32_t records = u32();
  // A count of 10 needs 40 bytes left; the 64-bit product keeps a huge count from wrapping around
  // the check.
  return has(std::uint64_t(records) * 4) ? records : 0;  // each has at least one field
}

int BlockReader::extent() {
  const std::uint32_t pixels = u32();
  if (pixels > kMaxExtent) fail("an image has an impossible size");
  return ok() ? int(pixels) : 0;
}

std::vector<std::uint8_t> BlockReader::packed(std::size_t size) {
  const std::uint32_t packed_size = u32();
  if (!has(packed_size)) return {};
  // `size` is only what the block claims: the buffer grows as far as the data really goes.
  std::vector<std::uint8_t> bytes;
  uLongf inflated;
  int status;
  do {
    // A claimed 1 MiB takes up to two tries, 256 KiB and then 1 MiB, each inflating from the
    // start.
    bytes.resize(std::min(size, std::max(bytes.size() * 4, kFirstInflateBytes)));
    inflated = uLongf(bytes.size());
    status = uncompress(bytes.data(), &inflated, at_, packed_size);
  } while (status == Z_BUF_ERROR && bytes.size() < size);
  at_ += packed_size;
  if (status == Z_OK && inflated == size) return bytes;
  fail("an image's data is damaged");
  return {};
}

}  // namespace enigma
