#include "dialog_icon.h"

#include <shlwapi.h>
// After shlwapi.h, which brings the COM types that it needs.
#include <gdiplus.h>

#include "settings.h"

namespace tandrel {
namespace {

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

class GdiplusSession {
 public:
  GdiplusSession() {
    GdiplusStartupInput input;
    started_ = GdiplusStartup(&token_, &input, nullptr) == Ok;
  }
  ~GdiplusSession() {
    if (started_) GdiplusShutdown(token_);
  }
  GdiplusSession(const GdiplusSession&) = delete;
  GdiplusSession& operator=(const GdiplusSession&) = delete;
  bool started() const { return started_; }

 private:
  ULONG_PTR token_ = 0;
  bool started_ = false;
};

HICON icon_from_image(const wchar_t* path) {
  GdiplusSession gdiplus;
  if (!gdiplus.started()) return nullptr;
  GpBitmap* bitmap = nullptr;
  if (GdipCreateBitmapFromFile(path, &bitmap) != Ok || !bitmap) return nullptr;
  HICON icon = nullptr;
  if (GdipCreateHICONFromBitmap(bitmap, &icon) != Ok) icon = nullptr;
  GdipDisposeImage(bitmap);
  return icon;
}

HICON owner_small_icon(HWND owner) {
  DWORD_PTR icon = 0;
  // The owner may belong to another process (the foreground window): do not hang on it.
  SendMessageTimeoutW(owner, WM_GETICON, ICON_SMALL, 0, SMTO_ABORTIFHUNG, 500, &icon);
  if (!icon) icon = (DWORD_PTR)GetClassLongPtrW(owner, GCLP_HICONSM);
  if (!icon) icon = (DWORD_PTR)LoadIconW(nullptr, IDI_APPLICATION);
  return (HICON)icon;
}

}  // namespace

DialogIcon::DialogIcon(HWND owner) {
  const WideText& path = icon_path();
  if (!path.empty() && PathFileExistsW(path.c_str())) {
    icon_ = icon_from_image(path.c_str());
    owned_ = icon_ != nullptr;
  } else {
    icon_ = owner_small_icon(owner);
  }
}

DialogIcon::~DialogIcon() {
  if (owned_) DestroyIcon(icon_);
}

}  // namespace tandrel
