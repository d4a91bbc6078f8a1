#pragma once
// What an item of the "Airports to Add" list stands for: the match key and the
// country that "Add Airports" looks for in the master list.
#include <string>
#include <string_view>

#include "browse_lists.h"

namespace orvelle {

// Where an item came from, which says how it is matched; never read back from its text.
enum class ChoiceKind {
  Airport,   // an airport dropped by the user: its code in a line that begins with the country
  Country,   // a country dropped by the user: the lines of exactly that country
  Province,  // a province/state dropped by the user: the lines of exactly that country and province
  InFile,    // an airport read from the airport text file: nothing to add, and it stays in the list
};

struct AirportChoice {
  std::string key;      // the code, or the country's or province's name
  std::string country;  // the country the key belongs to
  ChoiceKind kind = ChoiceKind::Airport;
};

// The three countries listed by province or state.
bool HasProvinces(std::string_view country);

// An airport item (one with " - ") records its code and the opened country; a country or
// province/state records its name, and as country the opened country when that is one of
// the three with provinces (a province/state), else its own name (a country).
AirportChoice ChoiceOfDrop(const std::string& item, AirportForm form, const std::string& strProvinceSelected,
                           const std::string& strCountrySelected);

}  // namespace orvelle
