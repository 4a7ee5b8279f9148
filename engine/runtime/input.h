// The keyboard as the game sees it: which keys went down since the previous step.
#ifndef TANDREL_ENGINE_RUNTIME_INPUT_H
#define TANDREL_ENGINE_RUNTIME_INPUT_H

namespace enigma {
void input_initialize();
void input_key_pressed(int key);  // from the window procedure
void input_push();                // after every step
}  // namespace enigma

namespace enigma_user {
enum : int { vk_escape = 27 };
// True even when the key is up again by now; a held key counts once.
bool keyboard_check_pressed(int key);
}  // namespace enigma_user

#endif
