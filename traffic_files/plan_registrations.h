#pragma once
// The registrations a flight plans file flies, each with the first line it is on, read a piece of
// whole lines at a time: the folder's other sets are compared with a set by registration alone,
// so none of them is held whole, however large.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orvelle {

// Looked up by a view of a plan's registration as well.
struct RegistrationHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view registration) const { return std::hash<std::string_view>{}(registration); }
};
using PlanRegistrations = std::unordered_map<std::string, std::size_t, RegistrationHash, std::equal_to<>>;

// What is read at a time, grown only for a line longer than that.
inline constexpr std::size_t kRegistrationPiece = std::size_t{4} << 20;

// Every plan line's registration as ReadFlightPlans reads the whole file's; 53, 76 or 75 as
// FileForReading raises them.
PlanRegistrations ReadPlanRegistrations(const std::string& path, std::size_t pieceBytes = kRegistrationPiece);

}  // namespace orvelle
