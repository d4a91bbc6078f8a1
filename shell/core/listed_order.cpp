#include "listed_order.h"

#include <algorithm>
#include <string>
#include <utility>

#include "text_file.h"

namespace orvelle {

std::vector<std::size_t> ListedOrder(const std::vector<std::string_view>& texts) {
  std::size_t total = 0;
  for (const std::string_view text : texts) total += text.size();
  std::string joined;
  joined.reserve(total);
  for (const std::string_view text : texts) joined.append(text);
  // All keys folded in one buffer: one allocation, not one a text.
  const std::string folded = ToLower(joined);

  struct Key {
    std::string_view folded;
    std::size_t index;
  };
  std::vector<Key> keys;
  keys.reserve(texts.size());
  std::size_t offset = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    keys.push_back({std::string_view(folded).substr(offset, texts[i].size()), i});
    offset += texts[i].size();
  }
  // String views compare their bytes unsigned, as CompareIgnoringCase does; the index keeps
  // equal keys in the order they were added.
  std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
    const int order = a.folded.compare(b.folded);
    return order != 0 ? order < 0 : a.index < b.index;
  });
  std::vector<std::size_t> order;
  order.reserve(keys.size());
  for (const Key& key : keys) order.push_back(key.index);
  return order;
}

void SortListed(std::vector<std::string>& texts) {
  const std::vector<std::size_t> order = ListedOrder(std::vector<std::string_view>(texts.begin(), texts.end()));
  std::vector<std::string> sorted;
  sorted.reserve(texts.size());
  for (const std::size_t i : order) sorted.push_back(std::move(texts[i]));
  texts = std::move(sorted);
}

}  // namespace orvelle
