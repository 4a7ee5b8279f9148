// The few game definitions that the engine parts under test read, with values the tests
// change as they need.
#include <deque>
#include <string>
#include <vector>

#include "game_data.h"
#include "messages.h"

namespace enigma {
int object_idmax = 2;
int background_idmax = 4;
int rawfontcount = 0;
FontRecord rawfontdata[1] = {{"font", 0, "face", 10, false, false, 1}};
const char* resource_file_path = "$exe";
}  // namespace enigma

namespace enigma_user {
std::deque<int> instance_id;
}

std::vector<std::string> raised_messages;
void show_debug_message_helper(std::string message, MESSAGE_TYPE) {
  raised_messages.push_back(message);
}
