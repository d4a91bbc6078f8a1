#pragma once
// The order of the program's sorted lists: alphabetical with case ignored,
// entries with equal keys in the order they were added.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvelle {

// How two texts compare in a sorted list: below 0 when a comes first, 0 when they are equal.
// The lists the user reads take it from the platform (the user's locale, accents weighed after
// the letters).
using ListTextCompare = std::function<int(std::string_view a, std::string_view b)>;

// Byte by byte with ASCII case ignored.
int CompareIgnoringCase(std::string_view a, std::string_view b);

// Sorts the entries as a sorted list would hold them after adding them in this order.
void SortAsListed(std::vector<std::string>& entries, const ListTextCompare& compare = CompareIgnoringCase);

}  // namespace orvelle
