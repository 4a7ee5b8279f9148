/*
 * Builds a PNG file in memory from a block of pixels and writes it to disk. The pixels become
 * unfiltered RGBA rows, the rows one zlib stream, and the stream the data chunk between header and
 * end chunk. An empty string marks a failed compression, and then nothing is written.
 */
#include "png_file.h"

#include <zlib.h>

#include "files.h"

namespace tour {
namespace {

void put32(std::string& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((v >> shift) & 0xFF));
}

// The length counts the data alone, while the CRC covers type and data together.
void chunk(std::string& out, const char type[4], const std::string& data) {
  put32(out, uint32_t(data.size()));
  std::string body(type, 4);
  body += data;
  out += body;
  put32(out, uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size()))));
}

}  // namespace

std::string png_bytes(const Pixels& pixels) {
  // Filter byte 0 (none) before each row of RGBA samples.
  std::string raw;
  raw.reserve(size_t(pixels.height) * (size_t(pixels.width) * 4 + 1));
  for (int y = 0; y < pixels.height; ++y) {
    raw.push_back('\0');
    for (int x = 0; x < pixels.width; ++x) {
      uint32_t p = pixels.at(x, y);
      raw.push_back(char((p >> 16) & 0xFF));
      raw.push_back(char((p >> 8) & 0xFF));
      raw.push_back(char(p & 0xFF));
      raw.push_back(char(0xFF));  // screen pixels are opaque
    }
  }
  // Holds the buffer's capacity going in and the compressed length coming out, which is why the
  // string is trimmed afterwards.
  uLongf packed_size = compressBound(uLong(raw.size()));
  std::string packed(packed_size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(&packed[0]), &packed_size,
                reinterpret_cast<const Bytef*>(raw.data()), uLong(raw.size()), 6) != Z_OK)
    return "";
  packed.resize(packed_size);

  std::string header;
  put32(header, uint32_t(pixels.width));
  put32(header, uint32_t(pixels.height));
  // The explicit length keeps the zero bytes, which would otherwise end the string early.
  header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no interlace

  std::string out("\x89PNG\r\n\x1a\n", 8);
  chunk(out, "IHDR", header);
  chunk(out, "IDAT", packed);
  chunk(out, "IEND", "");
  return out;
}

bool write_png(const std::wstring& path, const Pixels& pixels) {
  std::string bytes = png_bytes(pixels);
  return !bytes.empty() && automation::write_file(path, bytes);
}

}  // namespace tour
