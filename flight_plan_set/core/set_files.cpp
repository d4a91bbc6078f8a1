#include "set_files.h"

#include "text_file.h"

namespace orvelle {

namespace {
void CreateEmpty(const std::string& path) { ReplaceWithLines(path, {}); }
}  // namespace

void CreateSetFiles(const SetFilePaths& set, const KeptSetFiles& kept, const SetFileChoice& choice,
                    bool& aircraftFileCreated, std::string& errMsg, const TraceLine& trace) {
  errMsg = "Copying " + choice.airportSource + " to " + set.FullAirportName;
  trace("Creating New FlightPlan Set");
  if (choice.copyAirport && !kept.airport) {
    trace("Copy " + choice.airportSource + " to " + set.FullAirportName);
    CopyFileReplacing(choice.airportSource, set.FullAirportName);
  }
  errMsg = "Copying " + choice.aircraftSource + " to " + set.FullAircraftName;
  if (choice.copyAircraft && !kept.aircraft) {
    trace("Copy " + choice.aircraftSource + " to " + set.FullAircraftName);
    CopyFileReplacing(choice.aircraftSource, set.FullAircraftName);
    aircraftFileCreated = true;
  }
  errMsg = "Creating " + set.FullAircraftName;
  if (!aircraftFileCreated && !kept.aircraft) {
    trace("Creating Aircraft File " + set.FullAircraftName);
    CreateEmpty(set.FullAircraftName);
  }
  errMsg = "Creating " + set.FullFltPlanName;
  trace("Creating FlightPlan File " + set.FullFltPlanName);
  CreateEmpty(set.FullFltPlanName);
}

void DeleteAbandonedSetFiles(const SetFilePaths& set, const KeptSetFiles& kept, bool airportFilled,
                             bool aircraftFilled, std::string& errMsg) {
  const auto takeBack = [&errMsg](bool filled, bool keep, const std::string& path) {
    if (!filled || keep || !PathExists(path)) return;
    errMsg = "Deleting " + path;
    DeleteFileOrRaise(path);
  };
  takeBack(airportFilled, kept.airport, set.FullAirportName);
  takeBack(aircraftFilled, kept.aircraft, set.FullAircraftName);
}

}  // namespace orvelle
