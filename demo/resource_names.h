// The names of the game's resources; "<undefined>" for an index that names none.
#ifndef TANDREL_DEMO_RESOURCE_NAMES_H
#define TANDREL_DEMO_RESOURCE_NAMES_H

#include <string>

namespace enigma_user {
std::string object_get_name(int index);
std::string sprite_get_name(int index);
std::string background_get_name(int index);
std::string font_get_name(int index);
std::string timeline_get_name(int index);
std::string path_get_name(int index);
std::string sound_get_name(int index);
std::string script_get_name(int index);
std::string shader_get_name(int index);
}  // namespace enigma_user

#endif
