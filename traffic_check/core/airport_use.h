#pragma once
// Which airports a set's flight plans use that its airport file lacks, and where the master
// list has them.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "traffic_files/airport_choice.h"
#include "traffic_files/airport_code.h"
#include "traffic_files/airport_entries.h"
#include "traffic_files/flight_plans_file.h"

namespace orvelle {

struct MissingAirport {
  std::string_view code;  // as the first leg to it writes it
  std::size_t line = 0;   // of the first flight plan using it
};

// The airports the plans use that no line of the airport file names, in order of first use: the
// one rule of what is missing, for the check and "Add Missing Airports" alike. A malformed line
// that still names its airport (AirportNamedBy) lists it: it is mended in place, not added twice.
std::vector<MissingAirport> MissingAirports(const FlightPlans& plans, const AirportEntries& airports);

// The master list's line of each airport code (the first line when there are several).
// Lines that cannot be split are passed to badLine with their number from 1.
using MasterListIndex = std::unordered_map<AirportKey, std::size_t>;
MasterListIndex IndexMasterList(const std::vector<std::string>& masterLines,
                                const std::function<void(std::size_t line)>& badLine);

// What page 1's "Add Airports" is given to append exactly that master-list line: its code as
// key, and as country the line up to its code's field, so no other line matches.
AirportChoice ChoiceOfMasterLine(const std::string& masterLine);

}  // namespace orvelle
