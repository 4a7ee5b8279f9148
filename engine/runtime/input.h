// Keyboard state as the game sees it: what is down now and what was down at the last step.
#ifndef TANDREL_RUNTIME_INPUT_H
#define TANDREL_RUNTIME_INPUT_H

namespace enigma {
void input_initialize();
void input_key_changed(int key, bool down);  // from the window procedure
void input_push();                           // after every step
}  // namespace enigma

namespace enigma_user {
enum : int { vk_escape = 27 };
bool keyboard_check(int key);
bool keyboard_check_pressed(int key);   // went down since the previous step
bool keyboard_check_released(int key);  // went up since the previous step
}  // namespace enigma_user

#endif
