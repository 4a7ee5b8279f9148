#include "dialog_icon.h"

#include <shlwapi.h>

#include "settings.h"

// The few functions of the GDI+ flat interface the library needs, declared here so the
// C++ wrapper headers stay out of the build.
extern "C" {
struct GdiplusStartupInput {
  UINT32 GdiplusVersion;
  void* DebugEventCallback;
  BOOL SuppressBackgroundThread;
  BOOL SuppressExternalCodecs;
};
int WINAPI GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input, void* output);
void WINAPI GdiplusShutdown(ULONG_PTR token);
int WINAPI GdipCreateBitmapFromFile(const WCHAR* filename, void** bitmap);
int WINAPI GdipCreateHICONFromBitmap(void* bitmap, HICON* icon);
int WINAPI GdipDisposeImage(void* image);
}

namespace tandrel {
namespace {

class GdiplusSession {
 public:
  GdiplusSession() {
    GdiplusStartupInput input = {1, nullptr, FALSE, FALSE};
    started_ = GdiplusStartup(&token_, &input, nullptr) == 0;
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
  void* bitmap = nullptr;
  if (GdipCreateBitmapFromFile(path, &bitmap) != 0 || !bitmap) return nullptr;
  HICON icon = nullptr;
  if (GdipCreateHICONFromBitmap(bitmap, &icon) != 0) icon = nullptr;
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
