#pragma once
// The airport file of a traffic set, line by line: <ICAO>,<lat>,<lon>,<elevation>, as the
// airport loader writes it (a "//" description may follow). Empty and "//" lines are passed over,
// blanks and tabs before a line too.
#include <cstddef>
#include <string_view>
#include <vector>

#include "traffic_files/airport_position.h"
#include "traffic_files/line_problem.h"

namespace orvelle {

struct AirportEntry {
  std::size_t line = 0;   // from 1
  std::string_view code;  // points into the bytes read
  AirportPosition position;
};

struct AirportEntries {
  std::vector<AirportEntry> entries;
  std::vector<LineProblem> problems;
  // The airport each malformed line still names (AirportNamedBy), in file order: it is in the
  // file, to be mended there rather than added a second time.
  std::vector<std::string_view> malformedCodes;
};

AirportEntries ReadAirportEntries(std::string_view bytes);

// The airport an entry line (trimmed, not a comment) names: its code field when that is an
// airport code, else its first four characters when they are one, as the airport loader takes an
// entry's code; empty when neither is.
std::string_view AirportNamedBy(std::string_view line);

}  // namespace orvelle
