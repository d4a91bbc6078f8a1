// The findings of a whole set: a crafted set with faults of every kind and a clean one,
// checked against the installed aircraft and a small master list.
#include "traffic_check/core/traffic_check.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "shell/core/app_error.h"
#include "traffic_check/core/check_report.h"
#include "traffic_check/core/kept_text.h"
#include "shell/core/text_file.h"
#include "tests/traffic_check/traffic_data_copy.h"
#include "tests/support/unreadable_file.h"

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
      {K::MalformedLine, "FlightPlans_Faulty.txt", 6, "Percent outside 0-100", "150%", 11},
      {K::Schedule, "FlightPlans_Faulty.txt", 4, "Airport without position, leg times not checked", "leg 1: KDDD", 47},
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
      {FindingKind::MalformedLine, KeptText(JoinPath("Gamma", "aircraft.cfg")), 0, "aircraft.cfg not readable",
       testing::UnreadableFile::ErrorLine()},
  };
  EXPECT_EQ(installed, expected);
}

}  // namespace
}  // namespace orvelle

namespace orvelle {
namespace {

// A set that lost one of its files is a finding naming the file, not a set passed over.
TEST(TrafficCheck, ASetMissingAFileIsAFindingOfThatFile) {
  const std::vector<TrafficSet> sets = FindTrafficSets(DataPath("Sets"));
  const TrafficSet* set = SetOfSuffix(sets, "c");
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->missing, std::vector<std::string>{"Aircraft_C.txt"});
  EXPECT_EQ(set->aircraft, "");
  std::string errMsg;
  const std::vector<Finding> findings = CheckTrafficSet(*set, Installed(), {}, errMsg);
  const std::vector<Finding> expected = {
      {K::MissingSetFile, "Aircraft_C.txt", 0, "File not found", "the set FlightPlans_C lacks it"}};
  EXPECT_EQ(findings, expected);
  EXPECT_EQ(
      FindingLine(findings[0]),
      "Aircraft_C.txt: Set file missing: File not found: the set FlightPlans_C lacks it [error set-file-missing]");
  EXPECT_EQ(CodeOf(findings[0]), "set-file-missing");
  EXPECT_EQ(SeverityOf(findings[0]), Severity::Error);
}

// An installed title is never "not installed" for a speed its aircraft.cfg lacks or spells wrong.
TEST(TrafficCheck, AnInstalledTitleWithoutAGoodSpeedIsToldSo) {
  const testing::TrafficDataCopy data;
  data.dir.Write("Aircraft/Nowhere/aircraft.cfg", "[fltsim.0]\r\ntitle=Nowhere Jet\r\n");
  data.dir.Write("Aircraft/Delta/aircraft.cfg",
                 "[fltsim.0]\r\ntitle=Gamma Prop\r\n[Reference Speeds]\r\ncruise_speed=-5\r\n");
  data.dir.Write("Aircraft/Gamma/aircraft.cfg", "[fltsim.0]\r\ntitle=Other Prop\r\n");
  const std::vector<TrafficSet> sets = FindTrafficSets(data.TToolsFolder());
  std::string errMsg;
  std::vector<Finding> speeds;
  for (const Finding& finding :
       CheckTrafficSet(*SetOfSuffix(sets, "Faulty"), {data.Path("Aircraft"), ""}, {}, errMsg)) {
    if (finding.kind == K::MissingAircraft || finding.kind == K::CruiseSpeed) speeds.push_back(finding);
  }
  const std::vector<Finding> expected = {
      {K::CruiseSpeed, "Aircraft_Faulty.txt", 3, "Cruise speed differs",
       "\"Beta Jet\": 410 here, 400 installed in Beta"},
      {K::CruiseSpeed, "Aircraft_Faulty.txt", 5, "Installed without cruise speed", "\"Nowhere Jet\" in Nowhere"},
      {K::CruiseSpeed, "Aircraft_Faulty.txt", 6, "Installed cruise speed is not 1-4 digits",
       "\"Gamma Prop\": -5 installed in Delta"},
  };
  EXPECT_EQ(speeds, expected);
}

// After a malformed leg the later legs of the line still use their airports.
TEST(TrafficCheck, TheLegsAfterAMalformedOneStillUseTheirAirports) {
  testing::TempFolder folder;
  folder.Write("FlightPlans_L.txt",
               "AC#1,N1,100%,24Hr,IFR,06:00,07:00,250,F,101,KBBB,08:00,09:00,2x0,F,102,KCCC,"
               "10:00,11:00,250,F,103,KAAA\r\n");
  folder.Write("Airports_L.txt",
               "KAAA,N1* 0.00',W1* 0.00',10\r\nKBBB,N2* 0.00',W2* 0.00',20\r\n"
               "KCCC,N3* 0.00',W3* 0.00',30\r\n");
  folder.Write("Aircraft_L.txt", "AC#1,250,\"Alpha Air\"\r\n");
  std::string errMsg;
  const std::vector<Finding> findings = CheckTrafficSet(FindTrafficSets(folder.path())[0], {}, {}, errMsg);
  const std::vector<Finding> expected = {
      {K::MalformedLine, "FlightPlans_L.txt", 1, "Flight level is not 2-3 digits", "leg 2: 2x0", 62}};
  EXPECT_EQ(findings, expected);
}

// A registration another set of the folder flies is told at this set's line, with the first line
// of the other set's file that has it; another set that cannot be read stops the check.
TEST(TrafficCheck, ARegistrationOfAnotherSetIsToldWithItsLineThere) {
  testing::TempFolder folder;
  const std::string plan = ",100%,24Hr,IFR,06:00,07:00,250,F,101,KBBB,08:00,09:00,250,F,102,KAAA\r\n";
  folder.Write("FlightPlans_A.txt", "AC#1,N100" + plan + "AC#1,N200" + plan);
  folder.Write("Airports_A.txt", "KAAA,N1* 0.00',W1* 0.00',10\r\nKBBB,N1* 30.00',W1* 0.00',20\r\n");
  folder.Write("Aircraft_A.txt", "AC#1,250,\"Alpha Air\"\r\n");
  folder.Write("FlightPlans_B.txt", "// the other set\r\nAC#7,N300" + plan + "AC#7,N200" + plan + "AC#8,N200" + plan);
  folder.Write("Airports_B.txt", "");
  folder.Write("Aircraft_B.txt", "");
  const std::vector<TrafficSet> sets = FindTrafficSets(folder.path());
  const TrafficSet& a = *SetOfSuffix(sets, "A");
  CheckSources sources;
  AddOtherSets(sources, sets, a);
  std::string errMsg;
  std::vector<Finding> twice;
  for (const Finding& finding : CheckTrafficSet(a, sources, {}, errMsg)) {
    if (CodeOf(finding) == "registration-twice") twice.push_back(finding);
  }
  ASSERT_EQ(twice.size(), 1u);
  EXPECT_EQ(FindingLine(twice[0]),
            "FlightPlans_A.txt(2): Schedule: Registration on two plan lines: N200 also in FlightPlans_B.txt line 3 "
            "[warning registration-twice]");

  std::filesystem::remove(folder.File("FlightPlans_B.txt"));
  try {
    CheckTrafficSet(a, sources, {}, errMsg);
    ADD_FAILURE() << "no error";
  } catch (const AppError& error) {
    EXPECT_EQ(error.number(), err::kFileNotFound);
    EXPECT_EQ(errMsg, "Open " + folder.File("FlightPlans_B.txt"));
  }
}

TEST(TrafficCheck, AMasterListThatIsNoneRaisesInsteadOfFindings) {
  const std::vector<TrafficSet> sets = FindTrafficSets(DataPath("TTools"));
  const std::string notAList = DataPath("TTools/Aircraft_Clean.txt");
  std::string errMsg;
  try {
    CheckTrafficSet(*SetOfSuffix(sets, "Clean"), {"", notAList}, {}, errMsg);
    ADD_FAILURE() << "no error";
  } catch (const AppError& error) {
    EXPECT_EQ(error.number(), err::kTypeMismatch);
    EXPECT_EQ(errMsg, "Read " + notAList + ": no line of a master list");
  }
}

// Each finding's code and severity, as the report, the JSON and --ignore name them.
TEST(TrafficCheck, EveryFindingHasItsCodeAndSeverity) {
  struct Case {
    Finding finding;
    std::string_view code;
    Severity severity;
  };
  const Case cases[] = {
      {{K::CruiseSpeed, "A.txt", 3, "Cruise speed differs", ""}, "speed-differs", Severity::Warning},
      {{K::MissingAircraft, "A.txt", 3, "Title not installed", ""}, "title-not-installed", Severity::Error},
      {{K::AircraftNumberUse, "A.txt", 3, "AC# not used", ""}, "ac-not-used", Severity::Note},
      {{K::MalformedLine, "F.txt", 3, "Percent outside 0-100", ""}, "malformed-line", Severity::Error},
      {{K::MalformedLine, "F.txt", 3, "Period is not WEEK or 1-24Hr", ""}, "bad-period", Severity::Error},
      {{K::MalformedLine, "P.txt", 3, "Altitude is not a number of feet", ""}, "bad-position", Severity::Error},
      {{K::Schedule, "F.txt", 3, "Arrival much later than the flight needs", ""}, "late-arrival", Severity::Warning},
      {{K::Schedule, "F.txt", 3, "Plan at 0%", ""}, "zero-percent", Severity::Warning},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CodeOf(c.finding), c.code) << c.finding.what;
    EXPECT_EQ(SeverityOf(c.finding), c.severity) << c.finding.what;
  }
}

}  // namespace
}  // namespace orvelle
