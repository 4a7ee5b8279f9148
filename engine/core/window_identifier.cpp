#include "window_identifier.h"

#include <cstdint>

namespace enigma {

HWND hWnd = nullptr;

}  // namespace enigma

namespace enigma_user {

std::string window_identifier() {
  // Window handles carry 32 significant bits, sign-extended in 64-bit processes; the signed
  // reading gives the same digits in both builds and reads back with strtol unchanged.
  return std::to_string(static_cast<long long>(reinterpret_cast<std::intptr_t>(enigma::hWnd)));
}

}  // namespace enigma_user
