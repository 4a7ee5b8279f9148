// obj_example's alarm 0 event: the dialog tour. Every synchronous dialog of the library in
// a fixed order, each result echoed in a message box, then the game ends.
#include "environment.h"
#include "game_classes.h"
#include "game_loop.h"
#include "libtandrel.h"
#include "messages.h"
#include "to_string.h"
#include "window_identifier.h"

namespace enigma {
namespace {

// Every number result, and every text result but the empty text.
void echo(const var& result) { enigma_user::show_message(enigma_user::toString(result)); }

// For dialogs that return text: an empty result gets no echo box. The type is tested first, so a
// number, including 0, is still shown.
void echo_if_not_empty(const var& result) {
  if (result.type == ty_string && result.sval == "") return;
  echo(result);
}

}  // namespace

// Runs the whole tour inside a single alarm event, so the game takes no further step until the
// last dialog has closed. The order of the calls is the order the user sees, and dialog_result
// holds just the latest answer.
variant OBJ_obj_example::myevent_alarm_0() {
  using namespace enigma_user;

  // Owner, icon, widget system and caption are settings of the library, so they are made before
  // the first dialog opens.
  widget_set_owner(window_identifier());
  widget_set_icon(working_directory + "/icon.png");
  // Applies only where the library reports plain X11; on Windows it reports "Win32" and this line
  // changes nothing.
  if (widget_get_system() == ws_x11) widget_set_system(ws_x11_zenity);
  widget_set_caption("Tandrel");

  dialog_result = show_message(toString("Hello World!"));
  echo(dialog_result);
  dialog_result = show_message_cancelable("Hello World!");
  echo(dialog_result);
  dialog_result = show_question("Yes or no?");
  echo(dialog_result);
  dialog_result = show_question_cancelable("Yes, no, or cancel?");
  echo(dialog_result);

  // The caption stays in force until it is set again, so it is changed for this one dialog and put
  // back before the echo.
  widget_set_caption("Error");
  dialog_result = show_attempt("Hello World!");
  widget_set_caption("Tandrel");
  echo(dialog_result);

  // Goes to the library's error box; "Abort" there ends the process.
  widget_set_caption("Error");
  show_debug_message("Hello World!", M_USER_ERROR);
  widget_set_caption("Tandrel");
  // The call above leaves no result to echo, so a fixed -1 is shown to keep the pattern of a
  // dialog followed by a message box.
  show_message(toString(-1));

  dialog_result = get_string("Enter a string:", "Hello World!");
  echo_if_not_empty(dialog_result);
  dialog_result = get_password("Enter a string password:", "Hello World!");
  echo_if_not_empty(dialog_result);
  // Numbers go through plain echo, so an answer of 0 is shown too.
  dialog_result = get_integer("Enter an integer:", 0);
  echo(dialog_result);
  dialog_result = get_passcode("Enter an integer passcode:", 0);
  echo(dialog_result);

  // Descriptions and patterns alternate, separated by bars, with semicolons between the patterns
  // of one entry. This text has six parts and so makes three entries. The same filter serves all
  // six file dialogs below.
  file_filter =
      "Sprite Images (*.png *.gif *.jpg *.jpeg)|*.png;*.gif;*.jpg;*.jpeg|"
      "Background Images (*.png)|*.png|All Files (*.*)|*.*";
  dialog_result = get_open_filename(file_filter.sval, "Select a File");
  echo_if_not_empty(dialog_result);
  dialog_result = get_open_filename_ext(file_filter.sval, "Select a File", "", "Open Ext");
  echo_if_not_empty(dialog_result);
  dialog_result = get_open_filenames(file_filter.sval, "Select Files");
  echo_if_not_empty(dialog_result);
  dialog_result = get_open_filenames_ext(file_filter.sval, "Select Files", "", "Open Ext");
  echo_if_not_empty(dialog_result);
  dialog_result = get_save_filename(file_filter.sval, "Untitled.png");
  echo_if_not_empty(dialog_result);
  dialog_result = get_save_filename_ext(file_filter.sval, "Untitled.png", "", "Save As Ext");
  echo_if_not_empty(dialog_result);
  dialog_result = get_directory("");
  echo_if_not_empty(dialog_result);
  dialog_result = get_directory_alt("Select Directory Alt", "");
  echo_if_not_empty(dialog_result);

  dialog_result = get_color(255);
  echo(dialog_result);
  color_caption = os_type == 1 ? "Colors Ext" : "Color Ext";
  dialog_result = get_color_ext(255, color_caption.sval);
  echo(dialog_result);

  // Placed after the last echo, so every result has been shown before the game is told to end.
  game_end();
  return variant();
}

}  // namespace enigma
