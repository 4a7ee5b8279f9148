// Stand-in for the widget system while the engine binding is not built: no dialog library.
#include <cstdio>
#include <string>

#include "game_data.h"
#include "messages.h"

namespace enigma {
void widget_system_initialize() {}
}  // namespace enigma

void show_debug_message_helper(std::string message, MESSAGE_TYPE) {
  std::fprintf(stderr, "%s\n", message.c_str());
}
