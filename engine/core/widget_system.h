// What the engine expects of a widget system. The engine declares it; the game links one that
// defines it.
#ifndef TANDREL_ENGINE_CORE_WIDGET_SYSTEM_H
#define TANDREL_ENGINE_CORE_WIDGET_SYSTEM_H

#include <string>

#include "messages.h"

namespace enigma {

// Called once at start-up, after the game window exists.
int widget_system_initialize();

}  // namespace enigma

// Shows a message of any kind but M_INFO and M_WARNING.
void show_debug_message_helper(std::string message, MESSAGE_TYPE type);

#endif
