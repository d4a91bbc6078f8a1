#include "airport_code.h"

namespace orvelle {
namespace {
bool IsLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
}  // namespace

bool IsAirportCode(std::string_view text) {
  if (text.size() < 3 || text.size() > 4) return false;
  for (const char c : text) {
    if (!IsLetterOrDigit(c)) return false;
  }
  return true;
}

AirportKey KeyOfAirport(std::string_view code) {
  AirportKey key = 0;
  for (const char c : code) {
    const char upper = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    key = (key << 8) | static_cast<unsigned char>(upper);
  }
  return key;
}

}  // namespace orvelle
