/*
 * Prepares the process first, then hands the command line and standard streams to the runner, with
 * a null window function in builds without one.
 */
#include <iostream>

#include "app/runner/process_setup.h"
#include "app/runner/runner.h"

#ifdef SWIPEBRAWL_HAS_WINDOW
#include <SDL_main.h>  // a phone build enters through SDL's main

#include "app/window/window_app.h"
#endif

int main(int argc, char** argv) {
  prepareProcess();
#ifdef SWIPEBRAWL_HAS_WINDOW
  return runSwipeBrawl(argc, argv, runWindow, std::cout, std::cerr);
#else
  return runSwipeBrawl(argc, argv, nullptr, std::cout, std::cerr);
#endif
}
