/*
 * Builds the quoted form byte by byte, after choosing a cut that does not split a UTF-8 character.
 */
#include "engine/core/quoted.h"

namespace eng {

namespace {

// UTF-8 continuation bytes have the top bits 10, as in 0xA9.
bool continuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void appendEscaped(std::string& out, unsigned char byte) {
  static const char digits[] = "0123456789abcdef";
  switch (byte) {
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    default: break;
  }
  // Other control bytes become two hex digits, so 0x1B gives \x1b; bytes from 0x80 up pass through
  // unchanged, which keeps UTF-8 text whole.
  if (byte < 0x20 || byte == 0x7F) {
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 0xF];
  } else {
    out += static_cast<char>(byte);
  }
}

}  // namespace

std::string quoted(std::string_view text, std::size_t longest) {
  std::size_t kept = text.size();
  if (kept > longest) {
    // Never half a letter: the cut steps back to the start of a character.
    kept = longest;
    while (kept > 0 && continuationByte(static_cast<unsigned char>(text[kept]))) --kept;
  }
  std::string out = "\"";
  for (std::size_t i = 0; i < kept; ++i) appendEscaped(out, static_cast<unsigned char>(text[i]));
  out += '"';
  // The length is that of the whole input in bytes, before escaping.
  if (kept < text.size()) out += "\xE2\x80\xA6 (" + std::to_string(text.size()) + " bytes)";
  return out;
}

}  // namespace eng
