// The whole traffic check and its two mends on a set made of any bytes (the flight plans, airport and
// aircraft files, cut apart at "\x00|\x00"), against a small install and master list: each mend
// changes only what the check reported, and a second check finds the rest as before.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "traffic_check/core/add_missing_airports.h"
#include "shell/core/app_error.h"
#include "traffic_check/core/restore_cruise_speeds.h"
#include "shell/core/text_file.h"
#include "traffic_check/core/traffic_check.h"

namespace {

namespace fs = std::filesystem;
using orvelle::Finding;
using orvelle::FindingKind;

// A broken rule names its line, so a kept crash tells which rule it broke.
void Require(bool holds, int line) {
  if (holds) return;
  std::fprintf(stderr, "rule broken at line %d\n", line);
  std::abort();
}

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<Finding> Without(std::vector<Finding> findings, bool (*mended)(const Finding&)) {
  std::erase_if(findings, mended);
  return findings;
}

bool IsSpeedFinding(const Finding& finding) {
  return finding.kind == FindingKind::CruiseSpeed;
}

// The schedule rules reckon a leg's time at the aircraft's cruise speed: a restored speed may
// make or mend such a finding, which is the check working, not the mend overreaching.
bool IsTimedBySpeed(const Finding& finding) {
  return IsSpeedFinding(finding) || orvelle::CodeOf(finding) == "late-arrival" ||
         orvelle::CodeOf(finding) == "early-arrival";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view cut("\0|\0", 3);
  std::string_view parts[3];
  std::string_view rest = input;
  for (int k = 0; k < 3; ++k) {
    const std::size_t at = k < 2 ? rest.find(cut) : std::string_view::npos;
    parts[k] = rest.substr(0, at);
    rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + cut.size());
  }
  static const std::string tools = [] {
    const fs::path folder = fs::temp_directory_path() / ("orvelle-mends-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder.string();
  }();
  const orvelle::TrafficSet set{"F", tools + "/FlightPlans_F.txt", tools + "/Airports_F.txt",
                                tools + "/Aircraft_F.txt"};
  for (const auto& [path, bytes] :
       {std::pair{set.flightPlans, parts[0]}, std::pair{set.airports, parts[1]}, std::pair{set.aircraft, parts[2]}}) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }
  const orvelle::CheckSources sources{ORVELLE_TRAFFIC_DATA "/Aircraft", ORVELLE_TRAFFIC_DATA "/HolliskML.OCX"};
  std::string errMsg;
  try {
    const std::vector<Finding> first = orvelle::CheckTrafficSet(set, sources, {}, errMsg);

    // Restore Cruise Speeds: the lines it changes are those the check found a speed on, nothing else.
    const std::string aircraftBefore = Read(set.aircraft);
    const std::size_t restored = orvelle::RestoreCruiseSpeeds(set.aircraft, sources.aircraftFolder, errMsg);
    const std::string aircraftAfter = Read(set.aircraft);
    const std::size_t speeds = static_cast<std::size_t>(std::count_if(first.begin(), first.end(), IsSpeedFinding));
    Require(restored == speeds, __LINE__);
    if (restored == 0) Require(aircraftAfter == aircraftBefore, __LINE__);
    const std::vector<std::string> before = orvelle::SplitLines(aircraftBefore);
    const std::vector<std::string> after = orvelle::SplitLines(aircraftAfter);
    Require(before.size() == after.size(), __LINE__);
    for (std::size_t line = 0; line < before.size(); ++line) {
      if (before[line] == after[line]) continue;
      Require(std::any_of(first.begin(), first.end(),
                          [&](const Finding& finding) { return IsSpeedFinding(finding) && finding.line == line + 1; }),
              __LINE__);
    }
    const std::vector<Finding> second = orvelle::CheckTrafficSet(set, sources, {}, errMsg);
    Require(Without(second, IsTimedBySpeed) == Without(first, IsTimedBySpeed), __LINE__);
    Require(std::none_of(second.begin(), second.end(), IsSpeedFinding), __LINE__);

    // Add Missing Airports: the airport file only grows, by lines for the airports reported addable,
    // malformed airport lines or not.
    const std::string airportsBefore = Read(set.airports);
    const std::size_t added =
        orvelle::AddMissingAirports(set, sources.masterList, {"Monday", "June", 5, 2026, 7, 0, 9}, errMsg);
    const std::string airportsAfter = Read(set.airports);
    const auto addable =
        static_cast<std::size_t>(std::count_if(second.begin(), second.end(), orvelle::IsAddableAirport));
    Require(added == addable, __LINE__);
    Require(airportsAfter.compare(0, airportsBefore.size(), airportsBefore) == 0, __LINE__);
    if (added == 0) Require(airportsAfter == airportsBefore, __LINE__);
    const std::vector<Finding> third = orvelle::CheckTrafficSet(set, sources, {}, errMsg);
    Require(third == Without(second, orvelle::IsAddableAirport), __LINE__);
  } catch (const orvelle::AppError&) {
  }
  return 0;
}
