// The engine's messages: diagnostics go to the console, errors to the widget system.
#ifndef TANDREL_ENGINE_CORE_MESSAGES_H
#define TANDREL_ENGINE_CORE_MESSAGES_H

#include <string>

// The kind of a message. Other values than these may be passed too; they count as errors.
enum MESSAGE_TYPE : int {
  M_INFO = 0,
  M_WARNING = 1,
  M_ERROR = 2,
  M_USER_ERROR = 3,
  M_FATAL_ERROR = 4,
  M_FATAL_USER_ERROR = 5,
};

namespace enigma_user {

// M_INFO and M_WARNING: the message and a line break on the standard error stream.
// Every other kind: handed to show_debug_message_helper, nothing written here.
void show_debug_message(std::string message, MESSAGE_TYPE type = M_INFO);

}  // namespace enigma_user

#endif
