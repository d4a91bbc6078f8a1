#pragma once
// The order of the program's sorted lists: alphabetical with case ignored,
// entries with equal keys in the order they were added.
#include <string>
#include <string_view>
#include <vector>

namespace orvelle {

// Strict weak order: a before b when a sorts first with ASCII case ignored.
struct SortedListOrder {
  bool operator()(std::string_view a, std::string_view b) const;
};

// Sorts the entries as a sorted list would hold them after adding them in this order.
void SortAsListed(std::vector<std::string>& entries);

}  // namespace orvelle
