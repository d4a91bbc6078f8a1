#include "set_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

#include "app_error.h"
#include "temp_folder_test.h"

namespace orvelle {
namespace {

using Content = std::optional<std::string>;  // nullopt: no such file

const std::string kAirports = "KRIC,N37* 30.31',W77* 19.18',167        //Richmond International Airport\r\n";
const std::string kAircraft = "AC#1,250,\"Alpha\"\r\n";
const std::string kTheirs = "AC#9,90,\"Theirs\"\r\n";

class SetFiles : public TempFolderTest {
 protected:
  SetFilePaths Set() const {
    return {PathOf("TTools/FlightPlans_Summer.txt"), PathOf("TTools/Airports_Summer.txt"),
            PathOf("TTools/Aircraft_Summer.txt")};
  }
  Content ContentOf(const std::string& path) const { return Exists(path) ? Content(Read(path)) : std::nullopt; }
  void Lay(const std::string& path, const Content& content) const {
    std::filesystem::remove(path);
    if (content) std::ofstream(path, std::ios::binary) << *content;
  }
};

TEST_F(SetFiles, StepFiveCopiesCreatesAndKeeps) {
  const std::string airportSource = Write("Old/airports_old.txt", kAirports);
  const std::string aircraftSource = Write("Old/aircraft_old.txt", kAircraft);
  MakeFolder("TTools");
  const SetFileChoice copies{true, airportSource, true, aircraftSource};
  const struct {
    const char* name;
    SetFileChoice choice;
    bool filledBefore;
    KeptSetFiles kept;
    Content airportBefore, aircraftBefore;
    Content airportAfter, aircraftAfter;
    bool filledAfter;
  } cases[] = {
      {"two copies", copies, false, {}, std::nullopt, std::nullopt, kAirports, kAircraft, true},
      {"copies replace what an earlier try made", copies, false, {}, std::string("half"), std::string("half"),
       kAirports, kAircraft, true},
      {"an aircraft file nobody filled is made empty", {}, false, {}, std::nullopt, std::nullopt, std::nullopt,
       std::string(), false},
      {"an aircraft file filled on page 0 stays", {}, true, {}, kAirports, kAircraft, kAirports, kAircraft, true},
      {"kept files are neither replaced nor emptied", copies, false, {true, true}, kTheirs, kTheirs, kTheirs,
       kTheirs, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SetFilePaths set = Set();
    Lay(set.FullAirportName, c.airportBefore);
    Lay(set.FullAircraftName, c.aircraftBefore);
    Lay(set.FullFltPlanName, std::nullopt);
    bool filled = c.filledBefore;
    std::string errMsg;
    CreateSetFiles(set, c.kept, c.choice, filled, errMsg, [](const std::string&) {});
    EXPECT_EQ(ContentOf(set.FullAirportName), c.airportAfter);
    EXPECT_EQ(ContentOf(set.FullAircraftName), c.aircraftAfter);
    EXPECT_EQ(ContentOf(set.FullFltPlanName), std::string());
    EXPECT_EQ(filled, c.filledAfter);
  }
}

TEST_F(SetFiles, TracesEachStep) {
  const std::string airportSource = Write("Old/airports_old.txt", kAirports);
  const std::string aircraftSource = Write("Old/aircraft_old.txt", kAircraft);
  MakeFolder("TTools");
  const SetFilePaths set = Set();
  std::vector<std::string> lines;
  bool filled = false;
  std::string errMsg;
  CreateSetFiles(set, {}, {true, airportSource, false, ""}, filled, errMsg,
                 [&lines](const std::string& line) { lines.push_back(line); });
  EXPECT_EQ(lines, (std::vector<std::string>{"Creating New FlightPlan Set",
                                             "Copy " + airportSource + " to " + set.FullAirportName,
                                             "Creating Aircraft File " + set.FullAircraftName,
                                             "Creating FlightPlan File " + set.FullFltPlanName}));
}

TEST_F(SetFiles, AFailingStepNamesItselfAndStopsTheRest) {
  const std::string airportSource = Write("Old/airports_old.txt", kAirports);
  const std::string aircraftSource = Write("Old/aircraft_old.txt", kAircraft);
  const std::string gone = PathOf("Old/airports_gone.txt");
  MakeFolder("TTools");
  const SetFilePaths set = Set();
  const struct {
    const char* name;
    SetFileChoice choice;
    bool planIsAFolder;
    int number;
    std::string errMsg;
    bool airportMade, aircraftMade;
  } cases[] = {
      {"airport source gone", {true, gone, true, aircraftSource}, false, err::kFileNotFound,
       "Copying " + gone + " to " + set.FullAirportName, false, false},
      {"aircraft source gone", {true, airportSource, true, gone}, false, err::kFileNotFound,
       "Copying " + gone + " to " + set.FullAircraftName, true, false},
      {"flight plans file cannot be made", {}, true, err::kPathFileAccessError, "Creating " + set.FullFltPlanName,
       false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const std::string& path : {set.FullAirportName, set.FullAircraftName, set.FullFltPlanName}) {
      std::filesystem::remove_all(path);
    }
    if (c.planIsAFolder) MakeFolder("TTools/FlightPlans_Summer.txt");
    bool filled = false;
    std::string errMsg;
    try {
      CreateSetFiles(set, {}, c.choice, filled, errMsg, [](const std::string&) {});
      ADD_FAILURE() << "no error";
    } catch (const AppError& error) {
      EXPECT_EQ(error.number(), c.number);
    }
    EXPECT_EQ(errMsg, c.errMsg);
    EXPECT_EQ(Exists(set.FullAirportName), c.airportMade);
    EXPECT_EQ(Exists(set.FullAircraftName), c.aircraftMade);
    EXPECT_FALSE(std::filesystem::is_regular_file(set.FullFltPlanName));
  }
}

TEST_F(SetFiles, ClearDeletesOnlyWhatTheLoaderPagesFilled) {
  MakeFolder("TTools");
  const struct {
    const char* name;
    bool airportFilled, aircraftFilled;
    KeptSetFiles kept;
    bool airportThere, aircraftThere;  // before Clear
    bool airportLeft, aircraftLeft;
  } cases[] = {
      {"both filled", true, true, {}, true, true, false, false},
      {"only the airport file filled", true, false, {}, true, true, false, true},
      {"kept files stay", true, true, {true, true}, true, true, true, true},
      {"a filled file already gone", true, true, {}, false, true, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SetFilePaths set = Set();
    Lay(set.FullAirportName, c.airportThere ? Content(kAirports) : std::nullopt);
    Lay(set.FullAircraftName, c.aircraftThere ? Content(kAircraft) : std::nullopt);
    std::string errMsg;
    DeleteAbandonedSetFiles(set, c.kept, c.airportFilled, c.aircraftFilled, errMsg);
    EXPECT_EQ(Exists(set.FullAirportName), c.airportLeft);
    EXPECT_EQ(Exists(set.FullAircraftName), c.aircraftLeft);
  }
}

TEST_F(SetFiles, AFileClearCannotDeleteNamesItself) {
  const SetFilePaths set = Set();
  Write("TTools/Airports_Summer.txt/inside.txt", "x");  // a folder in the file's place
  std::string errMsg;
  try {
    DeleteAbandonedSetFiles(set, {}, true, false, errMsg);
    ADD_FAILURE() << "no error";
  } catch (const AppError& error) {
    EXPECT_EQ(error.number(), err::kPathFileAccessError);
  }
  EXPECT_EQ(errMsg, "Deleting " + set.FullAirportName);
}

}  // namespace
}  // namespace orvelle
