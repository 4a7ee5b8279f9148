/*
 * Holds one bit per key code from 0 to 255, set on a press and cleared by input_push(); codes
 * outside that range are ignored and read as not pressed.
 */
#include "input.h"

#include <bitset>

namespace enigma {
namespace {
std::bitset<256> pressed_keys;
bool valid(int key) { return key >= 0 && key < int(pressed_keys.size()); }
}  // namespace

void input_initialize() { pressed_keys.reset(); }

void input_key_pressed(int key) {
  if (valid(key)) pressed_keys.set(key);
}

void input_push() { pressed_keys.reset(); }

}  // namespace enigma

namespace enigma_user {
bool keyboard_check_pressed(int key) { return enigma::valid(key) && enigma::pressed_keys[key]; }
}  // namespace enigma_user
