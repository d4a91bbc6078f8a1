#pragma once
// What an item of the "Airports to Add" list stands for: the match key and the
// country that "Add Airports" looks for in the master list.
#include <string>
#include <string_view>

#include "browse_lists.h"

namespace orvelle {

struct AirportChoice {
  std::string key;      // occurs somewhere in every matching master-list line
  std::string country;  // what every matching master-list line begins with
};

// The three countries listed by province or state.
bool HasProvinces(std::string_view country);

// An airport item (one with " - ") records its code and the opened country; a country or
// province/state records its name, and as country the opened country when that is one of
// the three with provinces, else its own name.
AirportChoice ChoiceOfDrop(const std::string& item, AirportForm form, const std::string& strProvinceSelected,
                           const std::string& strCountrySelected);

// An item whose sixth character is "-": an airport already in the file (or anything that looks like one).
bool IsExistingAirport(std::string_view item);

}  // namespace orvelle
