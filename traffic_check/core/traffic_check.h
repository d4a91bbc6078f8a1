#pragma once
// "Check Traffic Set": reads a set's three files, the installed aircraft and the master airport
// list, and reports every fault it finds. Nothing is written.
#include <functional>
#include <string>
#include <vector>

#include "traffic_check/core/finding.h"
#include "traffic_check/core/finding_sink.h"
#include "traffic_files/traffic_sets.h"

namespace orvelle {

struct CheckSources {
  std::string aircraftFolder;  // empty: installed aircraft are not compared
  std::string masterList;      // empty: no missing airport is marked addable
  // The flight plans files of the folder's other sets, whose registrations this set's must not reuse.
  std::vector<std::string> otherFlightPlans{};
};

// The sources with the flight plans of every set of sets but set.
void AddOtherSets(CheckSources& sources, const std::vector<TrafficSet>& sets, const TrafficSet& set);

// Called as the work goes on: done of total steps.
using CheckProgress = std::function<void(int done, int total)>;

// Hands the findings to sink in report order, once all are found; a set that lacks a file has
// only those findings. Raises 53, 75 or 76 when a set file, the master list or the aircraft folder
// cannot be read, and 13 when the master list holds no master list line, errMsg naming the step,
// and then sink is handed nothing; an aircraft.cfg that cannot be read is a finding.
void CheckTrafficSet(const TrafficSet& set, const CheckSources& sources, const CheckProgress& progress,
                     FindingSink& sink, std::string& errMsg);
// The same, every finding kept: for sets known to be small.
std::vector<Finding> CheckTrafficSet(const TrafficSet& set, const CheckSources& sources, const CheckProgress& progress,
                                     std::string& errMsg);

// A missing airport that the master list holds: "Add Missing Airports" adds it.
bool IsAddableAirport(const Finding& finding);

// The last part of a path: the name a finding gives its file by.
std::string FileNameOf(const std::string& path);

}  // namespace orvelle
