#include "traffic_check/core/traffic_check.h"

#include <exception>
#include <future>
#include <iterator>
#include <memory_resource>
#include <optional>
#include <unordered_map>
#include <utility>

#include "traffic_files/aircraft_entries.h"
#include "traffic_check/core/airport_use.h"
#include "traffic_check/core/finding_sink.h"
#include "traffic_check/core/finding_texts.h"
#include "traffic_check/core/installed_titles.h"
#include "traffic_check/core/kept_text.h"
#include "traffic_files/master_list.h"
#include "traffic_check/core/schedule_checks.h"
#include "traffic_files/plan_registrations.h"
#include "shell/core/text_file.h"

namespace orvelle {
namespace {

constexpr std::string_view kAddableNote = ", addable from the master list";

std::string Number(int acNumber) {
  return "AC#" + std::to_string(acNumber);
}
std::string Quoted(std::string_view title) {
  std::string quoted;
  quoted.reserve(title.size() + 2);
  quoted.append(1, '"').append(title).append(1, '"');
  return quoted;
}

class Checker {
 public:
  explicit Checker(const TrafficSet& set)
      : flightPlansName_(KeptText(FileNameOf(set.flightPlans))),
        airportsName_(KeptText(FileNameOf(set.airports))),
        aircraftName_(KeptText(FileNameOf(set.aircraft))) {}

  // file and what outlive the check (KeptText, literals): findings hold views of them.
  void Add(FindingKind kind, const std::string& file, std::size_t line, std::string_view what, std::string details) {
    findings_.push_back({kind, file, line, what, std::move(details)});
  }
  void AddProblems(const std::string& file, const std::vector<LineProblem>& problems) {
    std::string_view what;  // most problems of a file share theirs with the one before
    for (const LineProblem& problem : problems) {
      if (what != problem.what) what = KeptText(problem.what);
      findings_.push_back({FindingKind::MalformedLine, file, problem.line, what, problem.details, problem.column});
    }
  }
  std::vector<Finding>& Out() { return findings_; }

  // Kind 6 for flight plans; kind 4 both ways.
  void AircraftNumbers(const FlightPlans& plans, const AircraftEntries& aircraft) {
    // The maps' nodes from one arena: a node each entry and line, freed at once.
    std::pmr::monotonic_buffer_resource arena;
    std::pmr::unordered_map<int, const AircraftEntry*> defined(&arena);
    defined.reserve(aircraft.entries.size());
    for (const AircraftEntry& entry : aircraft.entries) {
      const auto [first, isNew] = defined.emplace(entry.number, &entry);
      if (!isNew && first->second->title != entry.title) {
        Add(FindingKind::DuplicateInFile, aircraftName_, entry.line, texts::kAcDefinedTwice,
            Number(entry.number) + ": " + ShownText(Quoted(entry.title)) + ", line " +
                std::to_string(first->second->line) + ": " + ShownText(Quoted(first->second->title)));
      }
    }
    // A plan's AC# is at most kHighestAircraftNumber: one flag each.
    std::vector<bool> used(kHighestAircraftNumber + 1);
    std::pmr::unordered_map<std::string_view, std::size_t> lines(&arena);
    lines.reserve(plans.plans.size());
    for (const FlightPlan& plan : plans.plans) {
      used[static_cast<std::size_t>(plan.aircraftNumber)] = true;
      if (!defined.contains(plan.aircraftNumber)) {
        Add(FindingKind::AircraftNumberUse, flightPlansName_, plan.line, texts::kAcNotDefined,
            Number(plan.aircraftNumber));
      }
      const auto [first, isNew] = lines.emplace(plan.text, plan.line);
      if (!isNew) {
        Add(FindingKind::DuplicateInFile, flightPlansName_, plan.line, texts::kPlanLineTwice,
            "same as line " + std::to_string(first->second));
      }
    }
    for (const auto& [number, entry] : defined) {
      if (number > kHighestAircraftNumber || !used[static_cast<std::size_t>(number)]) {
        Add(FindingKind::AircraftNumberUse, aircraftName_, entry->line, texts::kAcNotUsed, Number(number));
      }
    }
  }

  // Kinds 1 to 3.
  void Installed(const AircraftEntries& aircraft, const InstalledTitles& installed) {
    for (const AircraftEntry& entry : aircraft.entries) {
      const InstalledTitle* found = InstalledVariation(entry, installed);
      // Made only for a finding: most entries have none.
      const auto title = [&] { return ShownText(Quoted(entry.title)); };
      if (!found) {
        Add(FindingKind::MissingAircraft, aircraftName_, entry.line, texts::kTitleNotInstalled, title());
        continue;
      }
      const InstalledTitle& variation = *found;
      if (variation.folders.size() > 1) {
        std::string folders;
        for (const std::string& folder : variation.folders) folders += (folders.empty() ? "" : ", ") + folder;
        Add(FindingKind::DuplicateTitle, aircraftName_, entry.line, texts::kTitleInstalledTwice,
            title() + " in " + folders);
      }
      if (variation.speedFolder.empty()) {
        Add(FindingKind::CruiseSpeed, aircraftName_, entry.line, texts::kNoInstalledSpeed,
            title() + " in " + variation.folders.front());
      } else if (!IsCruiseSpeed(variation.speed)) {
        Add(FindingKind::CruiseSpeed, aircraftName_, entry.line, texts::kBadInstalledSpeed,
            title() + ": " + ShownText(variation.speed) + " installed in " + variation.speedFolder);
      } else if (SpeedDiffers(entry, variation)) {
        Add(FindingKind::CruiseSpeed, aircraftName_, entry.line, texts::kSpeedDiffers,
            title() + ": " + std::string(entry.speed) + " here, " + variation.speed + " installed in " +
                variation.speedFolder);
      }
    }
  }

  // Kind 5, and kind 6 for airports.
  void Airports(const FlightPlans& plans, const AirportEntries& airports, const MasterListIndex* master) {
    std::unordered_map<AirportKey, std::size_t> listed;
    listed.reserve(airports.entries.size());
    for (const AirportEntry& entry : airports.entries) {
      const auto [first, isNew] = listed.emplace(KeyOfAirport(entry.code), entry.line);
      if (!isNew) {
        Add(FindingKind::DuplicateInFile, airportsName_, entry.line, texts::kAirportListedTwice,
            std::string(entry.code) + " also on line " + std::to_string(first->second));
      }
    }
    for (const MissingAirport& missing : MissingAirports(plans, airports)) {
      const bool addable = master && master->contains(KeyOfAirport(missing.code));
      Add(FindingKind::AirportUse, flightPlansName_, missing.line, texts::kAirportMissing,
          std::string(missing.code) + std::string(addable ? kAddableNote : ""));
    }
    AirportCodeSet used;
    for (const std::vector<FlightPlanLeg>& piece : plans.legs) {
      for (const FlightPlanLeg& leg : piece) used.Insert(leg.destination);
    }
    for (const FlightPlan& plan : plans.plans) {
      for (const std::string_view code : plan.destinationsAfterFault) used.Insert(code);
    }
    for (const AirportEntry& entry : airports.entries) {
      if (!used.Contains(entry.code) && listed.at(KeyOfAirport(entry.code)) == entry.line) {
        Add(FindingKind::AirportUse, airportsName_, entry.line, texts::kAirportNotUsed, std::string(entry.code));
      }
    }
  }

  // Where each airport of the airport file is.
  static AirportPositions ListedPositions(const AirportEntries& airports) {
    AirportPositions positions;
    positions.reserve(airports.entries.size());
    for (const AirportEntry& entry : airports.entries) positions.emplace(KeyOfAirport(entry.code), entry.position);
    return positions;
  }

  // Where an airport the airport file lacks is: its master list line's, when that reads.
  static std::optional<AirportPosition> MasterListPosition(AirportKey airport,
                                                           const std::vector<std::string>& masterLines,
                                                           const MasterListIndex& master) {
    const auto line = master.find(airport);
    if (line == master.end()) return std::nullopt;
    const std::string_view entry = SplitMasterLine(masterLines[line->second]).strEntry;
    const std::size_t comma = entry.find(',');
    AirportPosition position;
    const char* what = nullptr;
    std::string_view field;
    if (comma == std::string_view::npos || !ReadAirportPosition(entry.substr(comma + 1), position, what, field)) {
      return std::nullopt;
    }
    return position;
  }

  void Take(Checker& other) {
    findings_.insert(findings_.end(), std::make_move_iterator(other.findings_.begin()),
                     std::make_move_iterator(other.findings_.end()));
    // The moved-from elements are still in the vector and would otherwise come out as hollow
    // findings.
    other.findings_.clear();
  }

  // In report order, then let go.
  void HandOnFindings(FindingSink& sink) {
    SortFindings(findings_);
    HandOn(findings_, sink);
    findings_ = {};
  }

  const std::string& flightPlansName_;
  const std::string& airportsName_;
  const std::string& aircraftName_;

 private:
  std::vector<Finding> findings_;
};

// The master list read and indexed.
struct MasterListRead {
  std::vector<std::string> lines;
  MasterListIndex index;
  std::vector<std::size_t> badLines;
  std::string errMsg;  // the step a read failed in
};

void ReadMasterList(const std::string& path, MasterListRead& read) {
  read.lines = SplitLines(ReadSetFile(path, read.errMsg));
  read.index = IndexMasterList(read.lines, [&](std::size_t line) { read.badLines.push_back(line); });
  // A file of which no line splits is some other file named by mistake, not a list to report on.
  if (read.index.empty() && !read.badLines.empty()) {
    read.errMsg = "Read " + path + ": no line of a master list";
    Raise(err::kTypeMismatch);
  }
}

// A set's three files, read and taken apart; the views point into the bytes, so it stays
// where it was made.
struct SetFiles {
  std::string flightPlansBytes;
  std::string airportsBytes;
  std::string aircraftBytes;
  FlightPlans plans;
  AirportEntries airports;
  AircraftEntries aircraft;
  std::string errMsg;  // the step a read failed in
};

void ReadSetFileBytes(const TrafficSet& set, SetFiles& files) {
  // One errMsg serves all three reads: the first failure throws and leaves its own step in it.
  const auto read = [&](const std::string& path) { return ReadSetFile(path, files.errMsg); };
  files.flightPlansBytes = read(set.flightPlans);
  files.airportsBytes = read(set.airports);
  files.aircraftBytes = read(set.aircraft);
}

void TakeSetFilesApart(SetFiles& files) {
  // The two small files beside the flight plans' pieces.
  auto others = std::async(std::launch::async, [&files] {
    files.airports = ReadAirportEntries(files.airportsBytes);
    files.aircraft = ReadAircraftEntries(files.aircraftBytes);
  });
  files.plans = ReadFlightPlans(files.flightPlansBytes);
  others.get();
}

}  // namespace

bool IsAddableAirport(const Finding& finding) {
  return finding.kind == FindingKind::AirportUse && finding.what == texts::kAirportMissing &&
         finding.details.ends_with(kAddableNote);
}

void AddOtherSets(CheckSources& sources, const std::vector<TrafficSet>& sets, const TrafficSet& set) {
  sources.otherFlightPlans.clear();
  for (const TrafficSet& other : sets) {
    if (other.flightPlans != set.flightPlans && !other.flightPlans.empty()) {
      sources.otherFlightPlans.push_back(other.flightPlans);
    }
  }
}

std::string FileNameOf(const std::string& path) {
  // A slash or the platform's separator ends the folder part: "sets/Airports_X.txt" gives
  // "Airports_X.txt". A path with neither comes back whole, and one that ends in a separator gives
  // an empty name.
  const std::size_t separator = path.find_last_of(std::string("/") + PathSeparator());
  return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::vector<Finding> CheckTrafficSet(const TrafficSet& set, const CheckSources& sources, const CheckProgress& progress,
                                     std::string& errMsg) {
  FindingCollector collected;
  CheckTrafficSet(set, sources, progress, collected, errMsg);
  return std::move(collected.findings);
}

void CheckTrafficSet(const TrafficSet& set, const CheckSources& sources, const CheckProgress& progress,
                     FindingSink& sink, std::string& errMsg) {
  const auto report = [&](int done, int total) {
    if (progress) progress(done, total);
  };
  // Everything but the installed titles is found beside the install's scan: the master list
  // on one thread, the set's files and their findings on another. The scan keeps the calling
  // thread, whose progress callback it reports to.
  Checker checker(set);
  if (!set.missing.empty()) {
    for (const std::string& name : set.missing) {
      checker.Add(FindingKind::MissingSetFile, KeptText(name), 0, texts::kSetFileMissing,
                  "the set " + SetName(set) + " lacks it");
    }
    report(1, 1);
    checker.HandOnFindings(sink);
    return;
  }
  MasterListRead master;
  std::future<void> masterReading;
  if (!sources.masterList.empty()) {
    masterReading = std::async(std::launch::async, [&] { ReadMasterList(sources.masterList, master); });
  }
  // The set's bytes before the scan starts: among its thousands of reads they would wait long.
  SetFiles files;
  // Of the folder's other sets only their registrations, read a piece at a time beside the scan.
  std::vector<PlanRegistrations> others(sources.otherFlightPlans.size());
  try {
    ReadSetFileBytes(set, files);
  } catch (const AppError&) {
    errMsg = files.errMsg;
    throw;
  }
  Checker numbersChecker(set);   // the AC# findings, made beside the airport findings
  Checker scheduleChecker(set);  // and the schedule findings, beside both
  std::promise<bool> apart;      // whether the set's files were taken apart, as soon as they are
  std::future<bool> filesApart = apart.get_future();
  auto reading = std::async(std::launch::async, [&] {
    try {
      TakeSetFilesApart(files);
    } catch (...) {
      apart.set_value(false);
      throw;
    }
    apart.set_value(true);
    for (std::size_t i = 0; i < others.size(); ++i) {
      files.errMsg = "Open " + sources.otherFlightPlans[i];
      others[i] = ReadPlanRegistrations(sources.otherFlightPlans[i]);
    }
    checker.AddProblems(checker.flightPlansName_, files.plans.problems);
    checker.AddProblems(checker.airportsName_, files.airports.problems);
    checker.AddProblems(checker.aircraftName_, files.aircraft.problems);
    auto numbers = std::async(std::launch::async, [&] { numbersChecker.AircraftNumbers(files.plans, files.aircraft); });
    const auto schedules = [&](const std::vector<std::string>* masterLines, const MasterListIndex* index) {
      return std::async(std::launch::async, [&files, &others, &sources, &scheduleChecker, masterLines, index] {
        const std::string& name = scheduleChecker.flightPlansName_;
        PositionElsewhere elsewhere;
        if (index) {
          elsewhere = [masterLines, index](AirportKey airport) {
            return Checker::MasterListPosition(airport, *masterLines, *index);
          };
        }
        CheckSchedules(files.plans, files.aircraft, Checker::ListedPositions(files.airports), name,
                       scheduleChecker.Out(), elsewhere);
        for (std::size_t i = 0; i < others.size(); ++i) {
          CheckRegistrationsAgainst(files.plans, name, others[i], FileNameOf(sources.otherFlightPlans[i]),
                                    scheduleChecker.Out());
        }
      });
    };
    if (!masterReading.valid()) {
      auto scheduled = schedules(nullptr, nullptr);
      checker.Airports(files.plans, files.airports, nullptr);
      scheduled.get();
      numbers.get();
      return;
    }
    try {
      masterReading.get();
    } catch (const AppError&) {
      files.errMsg = master.errMsg;
      throw;
    }
    const std::string& masterName = KeptText(FileNameOf(sources.masterList));
    for (const std::size_t line : master.badLines) {
      checker.Add(FindingKind::MalformedLine, masterName, line, texts::kMasterListLine,
                  ShownText(master.lines[line - 1]));
    }
    auto scheduled = schedules(&master.lines, &master.index);
    checker.Airports(files.plans, files.airports, &master.index);
    scheduled.get();
    numbers.get();
  });
  InstalledTitles installed;
  std::exception_ptr scanEnded;
  std::string scanErrMsg;
  std::vector<std::pair<std::string, AppError>> unreadableCfgs;
  if (!sources.aircraftFolder.empty()) {
    try {
      installed = ScanInstalledTitles(
          sources.aircraftFolder, scanErrMsg, [&](int k, int count) { report(k + 1, count + 1); },
          [&](const std::string& folder, const AppError& error) { unreadableCfgs.emplace_back(folder, error); });
    } catch (const AppError&) {
      scanEnded = std::current_exception();
    }
  }
  // The installed titles' findings as soon as the scan and the aircraft file are read, beside the
  // schedules; what stopped the files being taken apart is told below.
  Checker installedChecker(set);
  if (filesApart.get() && !scanEnded && !sources.aircraftFolder.empty()) {
    installedChecker.Installed(files.aircraft, installed);
  }
  // Freed at once, while the schedules may still be under way: tens of thousands of small blocks,
  // many of them made on the reading threads, take milliseconds to free.
  installed = InstalledTitles{};
  // A master list that cannot be read is the error told before the scan's, as when it was read first.
  try {
    reading.get();
  } catch (const AppError&) {
    errMsg = files.errMsg;
    throw;
  }
  checker.Take(numbersChecker);
  checker.Take(scheduleChecker);
  if (scanEnded) {
    errMsg = scanErrMsg;
    std::rethrow_exception(scanEnded);
  }

  if (!sources.aircraftFolder.empty()) {
    for (const auto& [folder, error] : unreadableCfgs) {
      checker.Add(FindingKind::MalformedLine, KeptText(JoinPath(folder, "aircraft.cfg")), 0, texts::kCfgNotReadable,
                  ErrorLine(error));
    }
    checker.Take(installedChecker);
  }
  // The master list and the set's files freed side by side, for the same reason.
  auto masterFreed = std::async(std::launch::async, [&master] { master = MasterListRead{}; });
  files = SetFiles{};
  others.clear();
  masterFreed.get();
  report(1, 1);
  checker.HandOnFindings(sink);
}

}  // namespace orvelle
