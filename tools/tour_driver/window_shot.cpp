/*
 * Copies a window's rectangle from the screen into pixels; size and data are set only after the
 * copy succeeds, so a failure returns an empty result.
 */
#include "window_shot.h"

#include "gdi_objects.h"

namespace tour {

Pixels shoot_window(HWND window) {
  Pixels pixels;
  RECT rect = {};
  if (!GetWindowRect(window, &rect)) return pixels;
  const int width = rect.right - rect.left, height = rect.bottom - rect.top;
  if (width <= 0 || height <= 0) return pixels;
  ScreenDC screen;
  MemoryDC memory(screen.get());
  DibSection dib(memory.get(), width, height);
  if (!screen.get() || !memory.get() || !dib.bits()) return pixels;
  if (!BitBlt(memory.get(), 0, 0, width, height, screen.get(), rect.left, rect.top, SRCCOPY))
    return pixels;
  // GDI may queue the blit, so it must finish before the bits are read.
  GdiFlush();
  pixels.width = width;
  pixels.height = height;
  pixels.bgra.assign(dib.bits(), dib.bits() + size_t(width) * size_t(height));
  return pixels;
}

}  // namespace tour
