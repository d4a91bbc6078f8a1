#pragma once
// Airport codes as the traffic files write them: 3 or 4 letters or digits, case ignored.
#include <cstdint>
#include <string_view>

namespace orvelle {

bool IsAirportCode(std::string_view text);

// A code packed into one number in upper case, so codes are compared and hashed without
// a string each; only for text that passes IsAirportCode.
using AirportKey = std::uint32_t;
AirportKey KeyOfAirport(std::string_view code);

}  // namespace orvelle
