// What the engine tells a game about the process it runs in.
#ifndef TANDREL_ENGINE_CORE_ENVIRONMENT_H
#define TANDREL_ENGINE_CORE_ENVIRONMENT_H

#include <string>

namespace enigma_user {

// The operating system family: 0 on Windows.
constexpr int os_type = 0;

// The value of an environment variable as UTF-8; the empty text when it is not set.
std::string environment_get_variable(const std::string& name);

// The process's current directory when the program started, as UTF-8, ending in a
// backslash.
extern std::string working_directory;

}  // namespace enigma_user

#endif
