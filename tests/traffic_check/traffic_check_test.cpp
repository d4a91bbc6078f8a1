// The findings of a whole set: a crafted set with faults of every kind and a clean one,
// checked against the installed aircraft and a small master list.
#include "traffic_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "app_error.h"
#include "text_file.h"
#include "traffic_data_copy.h"
#include "unreadable_file.h"

namespace orvelle {
namespace {

const std::string kData = ORVELLE_TEST_DATA "/traffic_check";

std::string DataPath(const std::string& below) {
  return JoinPath(kData, below);
}

CheckSources Installed() {
  return {DataPath("Aircraft"), DataPath("HolliskML.OCX")};
}

std::vector<Finding> Check(const std::string& suffix, const CheckSources& sources) {
  const std::vector<TrafficSet> sets = FindTrafficSets(DataPath("TTools"));
  const TrafficSet* set = SetOfSuffix(sets, suffix);
  EXPECT_NE(set, nullptr) << suffix;
  if (!set) return {};
  std::string errMsg;
  return CheckTrafficSet(*set, sources, {}, errMsg);
}

using K = FindingKind;

TEST(TrafficCheck, FaultySetGivesOneFindingPerFaultAtItsLine) {
  const std::vector<Finding> expected = {
      {K::MissingAircraft, "Aircraft_Faulty.txt", 5, "Title not installed", "\"Nowhere Jet\""},
      {K::DuplicateTitle, "Aircraft_Faulty.txt", 4, "Title installed more than once",
       "\"Shared Livery\" in Alpha, Beta"},
      {K::CruiseSpeed, "Aircraft_Faulty.txt", 3, "Cruise speed differs",
       "\"Beta Jet\": 410 here, 400 installed in Beta"},
      {K::AircraftNumberUse, "Aircraft_Faulty.txt", 5, "AC# not used", "AC#4"},
      {K::AircraftNumberUse, "FlightPlans_Faulty.txt", 3, "AC# not defined", "AC#9"},
      {K::AirportUse, "Airports_Faulty.txt", 3, "Airport not used", "KZZZ"},
      {K::AirportUse, "FlightPlans_Faulty.txt", 3, "Airport missing", "KCCC, addable from the master list"},
      {K::AirportUse, "FlightPlans_Faulty.txt", 4, "Airport missing", "KDDD"},
      {K::DuplicateInFile, "Aircraft_Faulty.txt", 6, "AC# defined twice with different titles",
       "AC#3: \"Gamma Prop\", line 4: \"Shared Livery\""},
      {K::DuplicateInFile, "Airports_Faulty.txt", 4, "Airport listed twice", "kaaa also on line 1"},
      {K::DuplicateInFile, "FlightPlans_Faulty.txt", 5, "Flight plan line twice", "same as line 2"},
      {K::MalformedLine, "Aircraft_Faulty.txt", 7, "AC# is not a number", "AC#x,1,\"Bad\""},
      {K::MalformedLine, "Airports_Faulty.txt", 5, "ICAO is not 3-4 letters or digits", "K!AB,1,2,3"},
      {K::MalformedLine, "FlightPlans_Faulty.txt", 6, "Percent outside 0-100", "150%"},
  };
  EXPECT_EQ(Check("Faulty", Installed()), expected);
}

TEST(TrafficCheck, CleanSetGivesNothing) {
  EXPECT_EQ(Check("clean", Installed()), std::vector<Finding>{});
}

TEST(TrafficCheck, WithoutInstallAndMasterListOnlyTheFilesAreCompared) {
  std::vector<Finding> installedKinds;
  for (const Finding& finding : Check("Faulty", {})) {
    if (finding.kind <= K::CruiseSpeed) installedKinds.push_back(finding);
    if (finding.what == "Airport missing") {
      EXPECT_EQ(finding.details.find("addable"), std::string::npos);
    }
  }
  EXPECT_EQ(installedKinds, std::vector<Finding>{});
}

TEST(TrafficCheck, SetsAreTheCompleteTriosMatchedWithoutCase) {
  const std::vector<TrafficSet> sets = FindTrafficSets(DataPath("TTools"));
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].suffix, "Clean");
  EXPECT_EQ(SetName(sets[1]), "FlightPlans_Faulty");
  EXPECT_EQ(sets[1].airports, DataPath("TTools") + PathSeparator() + "Airports_Faulty.txt");
  EXPECT_EQ(SetOfSuffix(sets, "FAULTY"), &sets[1]);
  EXPECT_EQ(SetOfSuffix(sets, ""), nullptr);
}

TEST(TrafficCheck, AMissingSetFileOrAircraftFolderRaises) {
  const TrafficSet gone{"Gone", DataPath("TTools/FlightPlans_Gone.txt"), DataPath("TTools/Airports_Faulty.txt"),
                        DataPath("TTools/Aircraft_Faulty.txt")};
  std::string errMsg;
  try {
    CheckTrafficSet(gone, {}, {}, errMsg);
    ADD_FAILURE() << "no error";
  } catch (const AppError& error) {
    EXPECT_EQ(error.number(), err::kFileNotFound);
    EXPECT_EQ(errMsg, "Open " + gone.flightPlans);
  }
  const std::vector<TrafficSet> sets = FindTrafficSets(DataPath("TTools"));
  EXPECT_THROW(CheckTrafficSet(sets[0], {DataPath("NoSuchFolder"), ""}, {}, errMsg), AppError);
}

}  // namespace
}  // namespace orvelle

namespace orvelle {
namespace {

// The install is read on several threads: the findings are still those of one folder after
// the other, and an aircraft.cfg that cannot be read is a finding of its own folder.
TEST(TrafficCheck, AnInstallOfManyFoldersGivesTheFindingsOfOneReadInOrder) {
  const testing::TrafficDataCopy data;
  for (int folder = 0; folder < 40; ++folder) {
    char name[16];
    std::snprintf(name, sizeof name, "Livery%02d", folder);
    data.dir.Write(std::string("Aircraft/") + name + "/aircraft.cfg",
                   "[fltsim.0]\r\ntitle=Shared Livery\r\n[Reference Speeds]\r\ncruise_speed=" +
                       std::to_string(300 + folder) + "\r\n");
  }
  std::filesystem::remove(data.Path("Aircraft/Gamma/aircraft.cfg"));
  const testing::UnreadableFile unreadable(data.Path("Aircraft/Gamma/aircraft.cfg"));
  const std::vector<TrafficSet> sets = FindTrafficSets(data.TToolsFolder());
  std::string errMsg;
  std::vector<Finding> installed;
  const CheckSources install{data.Path("Aircraft"), ""};
  for (const Finding& finding : CheckTrafficSet(*SetOfSuffix(sets, "Faulty"), install, {}, errMsg)) {
    if (finding.kind <= FindingKind::CruiseSpeed || finding.what == "aircraft.cfg not readable") {
      installed.push_back(finding);
    }
  }
  std::string folders = "Alpha, Beta";
  for (int folder = 0; folder < 40; ++folder) {
    folders += ", Livery" + std::string(folder < 10 ? "0" : "") + std::to_string(folder);
  }
  const std::vector<Finding> expected = {
      {FindingKind::MissingAircraft, "Aircraft_Faulty.txt", 5, "Title not installed", "\"Nowhere Jet\""},
      {FindingKind::MissingAircraft, "Aircraft_Faulty.txt", 6, "Title not installed", "\"Gamma Prop\""},
      {FindingKind::DuplicateTitle, "Aircraft_Faulty.txt", 4, "Title installed more than once",
       "\"Shared Livery\" in " + folders},
      {FindingKind::CruiseSpeed, "Aircraft_Faulty.txt", 3, "Cruise speed differs",
       "\"Beta Jet\": 410 here, 400 installed in Beta"},
      {FindingKind::MalformedLine, JoinPath("Gamma", "aircraft.cfg"), 0, "aircraft.cfg not readable",
       testing::UnreadableFile::ErrorLine()},
  };
  EXPECT_EQ(installed, expected);
}

}  // namespace
}  // namespace orvelle
