#include "traffic_check/core/kept_text.h"

#include <mutex>
#include <string>
#include <unordered_set>

namespace orvelle {

const std::string& KeptText(std::string_view text) {
  static std::mutex guard;
  // Its nodes never move, so a view of one stays valid as others are added; never destroyed, so
  // a finding still held as the program ends stays valid too.
  static auto* const kept = new std::unordered_set<std::string>;
  const std::lock_guard<std::mutex> hold(guard);
  return *kept->emplace(text).first;
}

}  // namespace orvelle
