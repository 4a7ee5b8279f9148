#include "input.h"

#include <cstring>

namespace enigma {
namespace {
bool keys_now[256];
bool keys_last[256];
bool valid(int key) { return key >= 0 && key < 256; }
}  // namespace

void input_initialize() {
  std::memset(keys_now, 0, sizeof keys_now);
  std::memset(keys_last, 0, sizeof keys_last);
}

void input_key_changed(int key, bool down) {
  if (valid(key)) keys_now[key] = down;
}

void input_push() { std::memcpy(keys_last, keys_now, sizeof keys_now); }

}  // namespace enigma

namespace enigma_user {
bool keyboard_check(int key) { return enigma::valid(key) && enigma::keys_now[key]; }
bool keyboard_check_pressed(int key) {
  return enigma::valid(key) && enigma::keys_now[key] && !enigma::keys_last[key];
}
bool keyboard_check_released(int key) {
  return enigma::valid(key) && !enigma::keys_now[key] && enigma::keys_last[key];
}
}  // namespace enigma_user
