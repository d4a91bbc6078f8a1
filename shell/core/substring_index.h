#pragma once
// Which texts contain which patterns, found in one pass over the texts with a
// pattern automaton (Aho-Corasick), so no pattern is compared with every text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvelle {

// For each pattern, the ascending indices of the texts that contain it as an
// exact, case-sensitive substring. The empty pattern is in every text.
std::vector<std::vector<std::size_t>> TextsContaining(const std::vector<std::string_view>& patterns,
                                                      const std::vector<std::string>& texts);

}  // namespace orvelle
