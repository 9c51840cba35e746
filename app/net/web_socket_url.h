#pragma once

#include <optional>
#include <string>

// A ws://HOST[:PORT][/PATH] address taken apart (port 80 when none is given).
struct WebSocketUrl {
  std::string text;  // as given
  std::string host;
  std::string port;
  std::string path;

  static std::optional<WebSocketUrl> parse(const std::string& url);
};
