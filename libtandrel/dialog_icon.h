// The small icon a dialog of the library carries while it is open.
#ifndef TANDREL_DIALOG_ICON_H
#define TANDREL_DIALOG_ICON_H

#include <windows.h>

namespace tandrel {

// Worked out when the dialog opens: the image at the stored icon path while something
// exists there (no icon when it is not an image GDI+ reads); otherwise the owner's small
// icon, its class's small icon, or the system's application icon.
class DialogIcon {
 public:
  explicit DialogIcon(HWND owner);
  ~DialogIcon();
  DialogIcon(const DialogIcon&) = delete;
  DialogIcon& operator=(const DialogIcon&) = delete;

  HICON handle() const { return icon_; }

 private:
  HICON icon_ = nullptr;
  bool owned_ = false;  // made from the image file: destroyed with this object
};

}  // namespace tandrel

#endif
