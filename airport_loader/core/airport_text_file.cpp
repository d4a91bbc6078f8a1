#include "airport_text_file.h"

#include <string_view>

#include "sorted_list_order.h"
#include "substring_index.h"

namespace orvelle {

namespace {
constexpr std::size_t kCodeLength = 4;
constexpr std::size_t kDescriptionStart = 42;  // character 43
constexpr std::size_t kEntryWidth = 35;
}  // namespace

std::vector<std::string> ExistingAirports(const std::vector<std::string>& fileLines) {
  std::vector<std::string> airports;
  for (const std::string& line : fileLines) {
    if (line.empty() || line.starts_with("//")) continue;
    const std::string description = line.size() > kDescriptionStart ? line.substr(kDescriptionStart) : "";
    airports.push_back(line.substr(0, kCodeLength) + " - " + description);
  }
  return airports;
}

std::string AirportsAddedHeader(const DateStamp& now) { return "//Airports Added - " + DateStampText(now); }

std::string AirportEntryLine(const AirportRecord& record) {
  std::string line(record.strEntry);
  if (line.size() < kEntryWidth) line.resize(kEntryWidth, ' ');
  line.append("     //").append(record.strAirportName).append(", ").append(record.strProvince);
  return line.append(", ").append(record.strCountry);
}

std::vector<std::string> AddedAirportLines(const std::vector<std::string>& masterLines,
                                           const std::vector<AirportChoice>& choices, const DateStamp& now,
                                           std::string& errMsg, const AddAirportsProgress& progress) {
  // Every key is looked for in one pass over the list instead of one pass per choice.
  std::vector<std::size_t> looked;
  std::vector<std::string_view> keys;
  for (std::size_t j = 0; j < choices.size(); ++j) {
    if (IsExistingAirport(choices[j].key)) continue;
    looked.push_back(j);
    keys.emplace_back(choices[j].key);
  }
  const std::vector<std::vector<std::size_t>> containing = TextsContaining(keys, masterLines);

  std::vector<std::string> block;
  for (std::size_t k = 0; k < looked.size(); ++k) {
    const std::string& country = choices[looked[k]].country;
    progress.choiceStarted(looked[k]);
    for (const std::size_t lineIndex : containing[k]) {
      const std::string& line = masterLines[lineIndex];
      if (!line.starts_with(country)) continue;
      errMsg = "Input Data";
      const std::string entry = AirportEntryLine(SplitMasterLine(line));
      if (block.empty()) block.push_back(AirportsAddedHeader(now));
      errMsg = "Adding " + entry;
      progress.lineAdded(errMsg);
      block.push_back(entry);
    }
  }
  SortAsListed(block);
  return block;
}

}  // namespace orvelle
