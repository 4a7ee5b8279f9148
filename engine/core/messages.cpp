#include "messages.h"

#include <cstdio>

#include "widget_system.h"

namespace enigma_user {

void show_debug_message(std::string message, MESSAGE_TYPE type) {
  if (static_cast<unsigned>(type) <= M_WARNING) {
    message += "\n";
    std::fputs(message.c_str(), stderr);
    std::fflush(stderr);
    return;
  }
  show_debug_message_helper(message, type);
}

}  // namespace enigma_user
