#pragma once

// Runs the game from the command line; returns the process exit code.
int runSwipeBrawl(int argc, char** argv);
