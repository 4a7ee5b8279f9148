// The game program's entry point. It is a console program, so the engine's standard
// output and error show in the console window beside the game window.
#include "game_loop.h"

int main(int argc, char** argv) { return enigma::enigma_main(argc, argv); }
