#include "app/net/web_socket_url.h"

#include <algorithm>
#include <cctype>

#include "engine/core/parse_number.h"

std::optional<WebSocketUrl> WebSocketUrl::parse(const std::string& url) {
  const std::string scheme = "ws://";
  if (url.rfind(scheme, 0) != 0) return std::nullopt;
  WebSocketUrl u;
  u.text = url;
  const std::string rest = url.substr(scheme.size());
  const std::size_t slash = rest.find('/');
  const std::string authority = rest.substr(0, slash);
  u.path = slash == std::string::npos ? "/" : rest.substr(slash);
  // With two colons, as in a:b:80, the host keeps one and is refused below.
  const std::size_t colon = authority.rfind(':');
  u.host = authority.substr(0, colon);
  u.port = colon == std::string::npos ? "80" : authority.substr(colon + 1);
  const auto hostChar = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; };
  if (u.host.empty() || !std::all_of(u.host.begin(), u.host.end(), hostChar)) return std::nullopt;
  const std::optional<int> port = eng::parseNumber<int>(u.port);
  // An empty port after a colon is not replaced by 80.
  if (!port || *port < 1 || *port > 65535) return std::nullopt;
  return u;
}
