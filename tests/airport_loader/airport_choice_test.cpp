// What a drop on the "Airports to Add" list records for "Add Airports".
#include <gtest/gtest.h>

#include "airport_choice.h"

using namespace orvelle;

TEST(AirportChoiceOfDrop, FollowsTheDropTable) {
  struct Case {
    const char* what;
    std::string item;
    AirportForm form;
    std::string provinceSelected;  // the country opened
    std::string countrySelected;   // the opened country when it has provinces
    std::string key;
    std::string country;
  };
  const Case cases[] = {
      {"country at the country level", "France", AirportForm::Name, "", "", "France", "France"},
      {"country, ICAO form", "France", AirportForm::ICAO, "", "", "France", "France"},
      {"province of Canada", "Ontario", AirportForm::Name, "Canada", "Canada", "Ontario", "Canada"},
      {"province of Canada, ICAO form", "Ontario", AirportForm::ICAO, "Canada", "Canada", "Ontario", "Canada"},
      {"airport, name form", "Toronto, Toronto Pearson International Airport - CYYZ", AirportForm::Name, "Canada",
       "Canada", "CYYZ", "Canada"},
      {"airport, ICAO form", "CYYZ - Toronto, Toronto Pearson International Airport", AirportForm::ICAO, "Canada",
       "Canada", "CYYZ", "Canada"},
      {"airport of a country without provinces", "Niamey, Diori Hamani International Airport - DRRN",
       AirportForm::Name, "Niger", "", "DRRN", "Niger"},
      // The key is everything after the first " - ": such an airport matches no master-list line.
      {"name with its own \" - \"", "Sion, Aerodrome - Sion - LSGS", AirportForm::Name, "Switzerland", "",
       "Sion - LSGS", "Switzerland"},
      // strCountrySelected counts only when it is one of the three countries with provinces.
      {"other text in strCountrySelected", "Ontario", AirportForm::Name, "Canada", "CYYZ - Toronto", "Ontario",
       "Ontario"},
  };
  for (const Case& c : cases) {
    const AirportChoice choice = ChoiceOfDrop(c.item, c.form, c.provinceSelected, c.countrySelected);
    EXPECT_EQ(choice.key, c.key) << c.what;
    EXPECT_EQ(choice.country, c.country) << c.what;
  }
}

TEST(AirportChoiceOfDrop, ASixthCharacterHyphenMarksAnExistingAirport) {
  EXPECT_TRUE(IsExistingAirport("CYYZ - Toronto Pearson International Airport, Ontario, Canada"));
  EXPECT_TRUE(IsExistingAirport("Timor-Leste"));  // a country whose name has "-" sixth
  EXPECT_FALSE(IsExistingAirport("Toronto, Toronto Pearson International Airport - CYYZ"));
  EXPECT_FALSE(IsExistingAirport("ABCD "));
  EXPECT_FALSE(IsExistingAirport(""));
}
