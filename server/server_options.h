#pragma once

#include <string>

#include "server/race_server.h"

// The command line of swipebrawl-server.
struct ServerOptions {
  ServerSettings settings;
  bool help = false;
};

// Throws std::invalid_argument naming the option and what is wrong with it.
ServerOptions parseServerOptions(int argc, const char* const* argv);
std::string serverUsage();
