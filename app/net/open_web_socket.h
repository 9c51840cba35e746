#pragma once

#include <memory>
#include <string>

#include "engine/net/web_socket.h"

// The platform's own connection to a ws:// address: Boost.Beast in the native
// build, the browser's WebSocket in the page.
std::unique_ptr<eng::WebSocket> openWebSocket(const std::string& url);
