#include "app/runner/runner.h"

int runSwipeBrawl(int, char**) { return 0; }
