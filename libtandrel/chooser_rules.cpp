#include "chooser_rules.h"

#include <math.h>
#include <string.h>
#include <wchar.h>

namespace tandrel {
namespace {

// A UTF-16 unit comes from at most three UTF-8 bytes, so a text longer than three bytes
// per allowed unit cannot fit; checked before converting a host's huge text.
bool surely_too_long(size_t bytes, size_t units) { return bytes / 3 > units; }

// Converts count bytes into out[0..limit) and NUL-terminates; false when it does not fit.
template <size_t N>
bool convert_into(const char* utf8, size_t count, size_t limit, wchar_t (&out)[N]) {
  static_assert(N > 0, "room for the terminator");
  memset(out, 0, sizeof out);
  if (surely_too_long(count, limit)) return false;
  WideText wide = widen(utf8, count);
  if (wide.size() > limit || wide.size() >= N) return false;
  if (!wide.empty()) memcpy(out, wide.c_str(), wide.size() * sizeof(wchar_t));
  return true;
}

// Appends part to out[0..*used) while there is room for limit units; counts every unit.
void append_bounded(wchar_t* out, size_t limit, size_t* used, size_t* total, const wchar_t* part,
                    size_t count) {
  for (size_t i = 0; i < count; ++i, ++*total)
    if (*used < limit) out[(*used)++] = part[i];
}

}  // namespace

bool convert_filter(const char* filter, wchar_t (&out)[kFilterUnits + 1]) {
  size_t bytes = length_of(filter);
  if (!convert_into(filter, bytes, kFilterUnits - 2, out)) return false;
  size_t units = wcslen(out);
  out[units] = L'|';
  out[units + 1] = L'|';
  for (size_t i = 0; i < units + 2; ++i)
    if (out[i] == L'|') out[i] = 0;
  return true;
}

bool convert_initial_name(const char* name, wchar_t (&out)[kNameUnits]) {
  size_t bytes = length_of(name);
  // Backslash and slash never occur inside a multi-byte UTF-8 sequence.
  while (bytes > 0 && (name[bytes - 1] == '\\' || name[bytes - 1] == '/')) --bytes;
  return convert_into(name, bytes, kNameUnits - 1, out);
}

WideText join_chosen_files(const wchar_t (&buffer)[kNameUnits], size_t file_offset) {
  const size_t end = kNameUnits;
  size_t folder_length = 0;
  while (folder_length < end && buffer[folder_length]) ++folder_length;
  if (folder_length == 0) return WideText();
  size_t next = folder_length + 1;
  // One file: the dialog gives its full path alone.
  bool several = file_offset == next && next < end && buffer[next] != 0;
  if (!several) return WideText(buffer, folder_length);

  // Only the first kNameUnits - 1 units can survive the cut; the rest is only counted.
  const size_t keep = kNameUnits - 1;
  wchar_t joined[kNameUnits];
  size_t used = 0, total = 0;
  bool folder_has_separator = buffer[folder_length - 1] == L'\\';
  while (next < end && buffer[next]) {
    size_t name_length = 0;
    while (next + name_length < end && buffer[next + name_length]) ++name_length;
    if (total > 0) append_bounded(joined, keep, &used, &total, L"\n", 1);
    append_bounded(joined, keep, &used, &total, buffer, folder_length);
    if (!folder_has_separator) append_bounded(joined, keep, &used, &total, L"\\", 1);
    append_bounded(joined, keep, &used, &total, buffer + next, name_length);
    next += name_length + 1;
  }
  if (total >= kNameUnits - 2) {
    // Back to just before the last line feed; a text without one stays as cut.
    size_t cut = used;
    while (cut > 0 && joined[cut - 1] != L'\n') --cut;
    if (cut > 0) used = cut - 1;
  }
  return WideText(joined, used);
}

WideText with_trailing_backslash(const wchar_t* path) {
  size_t length = length_of(path);
  if (length == 0) return WideText();
  if (path[length - 1] == L'\\') return WideText(path, length);
  WideText result;
  if (!result.resize(length + 1)) return result;
  memcpy(result.data(), path, length * sizeof(wchar_t));
  result.data()[length] = L'\\';
  return result;
}

uint32_t color_from_real(double color) {
  if (isnan(color)) return 0;
  if (color >= 2147483647.0) return (uint32_t)INT32_MAX;
  if (color <= -2147483648.0) return (uint32_t)INT32_MIN;
  return (uint32_t)(int32_t)color;
}

}  // namespace tandrel
