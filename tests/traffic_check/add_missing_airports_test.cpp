// "Add Missing Airports": the master list's line of each airport the flight plans use and the
// airport file lacks, appended by the airport loader's "Add Airports".
#include "traffic_check/core/add_missing_airports.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/core/app_error.h"
#include "shell/core/text_file.h"
#include "traffic_check/core/traffic_check.h"
#include "tests/traffic_check/traffic_data_copy.h"

namespace orvelle {
namespace {

using testing::TempFolder;
using testing::TrafficDataCopy;

const DateStamp kNow{"Thursday", "December", 17, 2026, 14, 3, 22};
// The block adding KCCC at kNow.
const std::string kKcccAdded =
    "//Airports Added - Thursday, December 17, 2026 14:03:22\r\n"
    "KCCC,N36* 5.00',W115* 9.11',2181        "  // padded to 35, then 5 blanks
    "//Cedar Field, Nevada, United States\r\n";

struct AddTest : ::testing::Test {
  TrafficDataCopy data;
  const std::string master = data.Path("HolliskML.OCX");
  const std::string airports = data.Path("TTools/Airports_Faulty.txt");
  const std::string original = TempFolder::Read(airports);
  std::string errMsg;

  const TrafficSet& Set() {
    sets = FindTrafficSets(data.TToolsFolder());
    return *SetOfSuffix(sets, "Faulty");
  }
  std::size_t Add() { return AddMissingAirports(Set(), master, kNow, errMsg); }
  std::vector<std::string> MissingAirportDetails() {
    std::vector<std::string> missing;
    for (const Finding& finding : CheckTrafficSet(Set(), {"", master}, {}, errMsg)) {
      if (finding.what == "Airport missing") missing.push_back(finding.details);
    }
    return missing;
  }
  std::vector<TrafficSet> sets;
};

TEST_F(AddTest, EachChoiceMatchesItsMasterLineOnly) {
  const std::string plans =
      "AC#1,N1,100%,WEEK,IFR,06:00,07:00,250,F,1,kccc,08:00,09:00,250,F,2,KAAA,"
      "10:00,11:00,250,F,3,KDDD,12:00,13:00,250,F,4,KCCC\r\n";
  const std::vector<AirportChoice> choices =
      MissingAirportChoices(ReadFlightPlans(plans), ReadAirportEntries(""), SplitLines(TempFolder::Read(master)));
  ASSERT_EQ(choices.size(), 2u);
  EXPECT_EQ(choices[0].key, "KCCC");
  EXPECT_EQ(choices[0].country, "United States|Nevada|Cedar|Cedar Field|KCCC|");
  EXPECT_EQ(choices[1].key, "KAAA");
  EXPECT_EQ(choices[1].country, "United States|Nevada|Alder|Alder Field|KAAA|");
}

TEST_F(AddTest, ASecondCheckFindsNoAddableAirportMissing) {
  ASSERT_EQ(MissingAirportDetails(), (std::vector<std::string>{"KCCC, addable from the master list", "KDDD"}));

  EXPECT_EQ(Add(), 1u);  // one airport, its header no airport

  EXPECT_EQ(MissingAirportDetails(), std::vector<std::string>{"KDDD"});
  EXPECT_EQ(TempFolder::Read(airports), original + kKcccAdded);
}

TEST_F(AddTest, NothingIsWrittenWhenNoAirportCanBeAdded) {
  ASSERT_EQ(Add(), 1u);
  const std::string added = TempFolder::Read(airports);
  EXPECT_EQ(Add(), 0u);
  EXPECT_EQ(TempFolder::Read(airports), added);
}

// What a line of the airport file says about KCCC, which the plans use and the master list holds:
// the check and the mend decide it by one rule, so a line that still names KCCC, however
// malformed, is mended where it is and not added a second time.
TEST_F(AddTest, TheCheckAndTheMendAgreeOnWhetherALineListsItsAirport) {
  struct Case {
    const char* line;
    bool lists;      // the line lists KCCC: not missing, nothing added
    bool malformed;  // reported as a malformed line
  };
  const Case cases[] = {
      {"KCCC,N36* 5.00',W115* 9.11',2181", true, false},
      {"KCCC,N1* Prop\"", true, true},                 // the code field still reads
      {"  kccc ,N36* 5.00',W115* 9.11'", true, true},  // blanks and case aside, it reads
      {"KCCC* Prop\"", true, true},  // no code field, but the four characters the loader takes as the code
      {"KCCCX,N36* 5.00',W115* 9.11',2181", true, true},
      {"K!CC,N36* 5.00',W115* 9.11',2181", false, true},  // names no airport at all: KCCC is missing
      {"*,N36* 5.00',W115* 9.11',2181", false, true},
      {"//KCCC,N36* 5.00',W115* 9.11',2181", false, false},  // a comment
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string file = original + c.line + "\r\n";
    data.dir.Write("TTools/Airports_Faulty.txt", file);
    const std::vector<Finding> findings = CheckTrafficSet(Set(), {"", master}, {}, errMsg);
    const auto malformed = std::count_if(findings.begin(), findings.end(), [](const Finding& finding) {
      return finding.kind == FindingKind::MalformedLine && finding.file == "Airports_Faulty.txt" && finding.line == 6;
    });
    EXPECT_EQ(malformed, c.malformed ? 1 : 0);
    const auto addable = [&] {
      const std::vector<std::string> missing = MissingAirportDetails();
      return std::count(missing.begin(), missing.end(), "KCCC, addable from the master list");
    };
    EXPECT_EQ(addable(), c.lists ? 0 : 1);

    EXPECT_EQ(Add(), c.lists ? 0u : 1u);
    EXPECT_EQ(TempFolder::Read(airports), c.lists ? file : file + kKcccAdded);
    EXPECT_EQ(addable(), 0);
  }
}

TEST_F(AddTest, AnUnreadableMasterListRaisesAndNamesIt) {
  EXPECT_THROW(AddMissingAirports(Set(), data.Path("NoSuch.OCX"), kNow, errMsg), AppError);
  EXPECT_EQ(errMsg, "Open " + data.Path("NoSuch.OCX"));
  EXPECT_EQ(TempFolder::Read(airports), original);
}

}  // namespace
}  // namespace orvelle
