#pragma once
// The order of the sorted lists, found in one sort: exactly the order SortAsListed
// gives with CompareIgnoringCase (bytes with ASCII case folded, equal keys as added), with
// every key folded once beforehand rather than at each comparison.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orvelle {

// The indices of texts in the order a sorted list holds them: the first is the index of the
// text listed first.
std::vector<std::size_t> ListedOrder(const std::vector<std::string_view>& texts);

// Sorts texts into that order, as SortAsListed(texts) does.
void SortListed(std::vector<std::string>& texts);

}  // namespace orvelle
