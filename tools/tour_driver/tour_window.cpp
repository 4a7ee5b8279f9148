/*
 * Turns a live dialog into a record and the record into a line of text. read_tour_window sorts the
 * dialog by its control ids and owner, and icon_in_picture judges the title bar from a screenshot.
 * describe joins the findings with the answer, so it belongs after the window has been answered.
 */
#include "tour_window.h"

#include "dialog_fields.h"
#include "icon_match.h"
#include "utf.h"

namespace tour {

const char* kind_name(Kind kind) {
  switch (kind) {
    case Kind::kMessage:
      return "message";
    case Kind::kPrompt:
      return "prompt";
    case Kind::kInput:
      return "input";
    case Kind::kFile:
      return "file";
    case Kind::kFolder:
      return "folder";
    case Kind::kColor:
      return "colour";
    case Kind::kOther:
      break;
  }
  return "other";
}

const char* icon_source_name(IconSource source) {
  switch (source) {
    case IconSource::kOther:
      return "other";
    case IconSource::kOwner:
      return "owner";
    case IconSource::kImage:
      return "image";
  }
  return "?";
}

IconSource icon_in_picture(const Pixels& picture, uint32_t marker, int* marker_pixels) {
  // A 16 x 16 icon of one colour leaves far more than this many pixels of it.
  *marker_pixels = count_color_in_corner(picture, marker);
  // A full 16 x 16 icon has 256 pixels, so a quarter of it is enough. This test comes first, so
  // the marker wins over the application icon.
  if (*marker_pixels >= 64) return IconSource::kImage;
  // The title bar draws the small image of the class icon, or the large one shrunk.
  static const HICON application[] = {
      (HICON)LoadImageW(nullptr, IDI_APPLICATION, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                        GetSystemMetrics(SM_CYSMICON), LR_SHARED),
      LoadIconW(nullptr, IDI_APPLICATION),
  };
  for (HICON icon : application)
    if (shows_icon(picture, icon)) return IconSource::kOwner;
  return IconSource::kOther;
}

TourWindow read_tour_window(HWND window, HWND game_window) {
  TourWindow seen;
  seen.info = automation::read_dialog(window);
  const automation::DialogInfo& info = seen.info;
  const automation::Control* edit = info.control(1000);
  // The first match wins. An input box needs control 1000 to be an Edit, so edit is not null
  // wherever the kind is kInput.
  if (info.control(0x47c))
    seen.kind = Kind::kFile;
  else if (info.control(0x3741))
    seen.kind = Kind::kFolder;
  else if (info.control(0x2c2) && info.control(0x2c3) && info.control(0x2c4))
    seen.kind = Kind::kColor;
  else if (edit && edit->cls == L"Edit")
    seen.kind = Kind::kInput;
  else if (info.control(0xFFFF) && !info.buttons.empty())
    seen.kind = info.owner == game_window ? Kind::kMessage : Kind::kPrompt;
  if (seen.kind == Kind::kInput) {
    seen.field = edit->text;
    DWORD_PTR mask = 0;
    // If the window hangs or two seconds pass, mask stays 0 and the field counts as unmasked.
    SendMessageTimeoutW(edit->hwnd, EM_GETPASSWORDCHAR, 0, 0, SMTO_ABORTIFHUNG, 2000, &mask);
    seen.password_char = wchar_t(mask);
  } else if (seen.kind == Kind::kFile) {
    seen.field = automation::window_text(file_name_edit(window));
  }
  return seen;
}

std::string one_line(const std::wstring& text) {
  std::string out;
  // Works on UTF-8 bytes: the escaped characters are ASCII and cannot occur inside a longer
  // sequence. Backslashes pass unchanged, so paths stay readable.
  for (char c : automation::utf8(text)) {
    if (c == '\n')
      out += "\\n";
    else if (c == '\r')
      out += "\\r";
    else if (c == '"')
      out += "\\\"";
    else
      out += c;
  }
  return out;
}

std::string describe(const TourWindow& window) {
  const automation::DialogInfo& info = window.info;
  // A finished line reads like: 3. input #32770 "Name" buttons [1 "OK", 2 "Cancel"] icon owner ->
  // press 1 "OK"
  std::string line = std::to_string(window.index) + ". " + kind_name(window.kind) + " " +
                     one_line(info.cls) + " \"" + one_line(info.title) + "\"";
  if (!info.text.empty()) line += " text \"" + one_line(info.text) + "\"";
  line += " buttons [";
  bool first = true;
  for (const automation::Control& button : info.buttons) {
    if (!first) line += ", ";
    first = false;
    line += std::to_string(button.id) + " \"" + one_line(button.text) + "\"";
  }
  line += "] icon " + std::string(icon_source_name(window.icon));
  line += " -> " + window.answer;
  return line;
}

}  // namespace tour
