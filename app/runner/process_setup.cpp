/*
 * Has the process ignore SIGXFSZ on platforms that define that signal.
 */
#include "app/runner/process_setup.h"

#include <csignal>

void prepareProcess() {
#ifdef SIGXFSZ
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}
