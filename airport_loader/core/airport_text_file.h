#pragma once
// The airport text file that TTools reads: "//" comments, and entry lines whose
// first four characters are the airport's code and whose description starts at
// character 43. Airports are only ever appended, as one sorted block.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "airport_choice.h"
#include "date_stamp.h"
#include "master_list.h"

namespace orvelle {

// For each entry line (not empty, not a comment): its first four characters, " - " and its
// text from character 43 on. The sixth character of such a line is "-".
std::vector<std::string> ExistingAirports(const std::vector<std::string>& fileLines);

// "//Airports Added - " & date & " " & time.
std::string AirportsAddedHeader(const DateStamp& now);

// strEntry padded with blanks to 35 characters, "     //", then name, province and country.
std::string AirportEntryLine(const AirportRecord& record);

struct AddAirportsProgress {
  std::function<void(std::size_t choice)> choiceStarted;      // a choice that is not an existing airport
  std::function<void(const std::string& adding)> lineAdded;  // "Adding " & the entry line
};

// The block "Add Airports" appends, in the order of a sorted list: the header and one entry
// line for each master-list line that begins with a choice's country and contains its key,
// choice by choice (a line matched twice is written twice). Choices whose key looks like an
// existing airport are passed over. Empty when nothing matches. errMsg names the step; a
// matching line that cannot be split raises 9.
std::vector<std::string> AddedAirportLines(const std::vector<std::string>& masterLines,
                                           const std::vector<AirportChoice>& choices, const DateStamp& now,
                                           std::string& errMsg, const AddAirportsProgress& progress);

}  // namespace orvelle
