/*
 * Appends ticked aircraft to the aircraft text file as numbered lines under one header line.
 * CheckCanAddAircraft lets a caller find an unwritable file beforehand. AddAircraftEntries then
 * reads, numbers, backs up and writes under a single file lock.
 */
#include "aircraft_loader/core/add_aircraft.h"

#include <limits>
#include <unordered_set>

#include "traffic_files/aircraft_text_file.h"
#include "shell/core/app_error.h"
#include "shell/core/file_lock.h"
#include "shell/core/text_file.h"

namespace orvelle {

namespace {
std::string AppendStep(const std::string& AircraftTextDir) {
  return "Open " + AircraftTextDir + " for Append";
}
}  // namespace

void CheckCanAddAircraft(const std::string& AircraftTextDir, std::string& errMsg) {
  errMsg = AppendStep(AircraftTextDir);
  RaiseUnlessWritable(AircraftTextDir);
}

std::int32_t AddAircraftEntries(const std::vector<std::string>& ticked, const std::string& AircraftTextDir,
                                std::int32_t Number, const DateStamp& now, std::string& errMsg,
                                const BackUpContent& backUp) {
  errMsg = AppendStep(AircraftTextDir);
  if (ticked.empty()) return Number;
  const FileLock lock(AircraftTextDir, WhenMissing::Create);
  std::string readStep;
  const ExistingAircraft current = ReadAircraftTextFile(AircraftTextDir, readStep);
  // What the new file and the first backup are made of: the file as it is under the lock.
  const std::string content = ReadFileBytes(AircraftTextDir);
  // A different number means the file changed after the caller read it. Titles it now holds are
  // skipped and numbering follows the file: caller at 41, file at 43, next entry 44.
  const bool addedMeanwhile = current.AircraftCount > 0 && current.Number != Number;
  std::unordered_set<std::string_view> held;
  if (addedMeanwhile) {
    for (const std::string& line : current.lines) held.insert(ExistingTitle(line));
  }

  std::vector<std::string> lines{AddedHeaderLine(now)};
  long long number = addedMeanwhile ? current.Number : Number;
  for (const std::string& entry : ticked) {
    const AvailableEntryParts parts = SplitAvailableEntry(entry);
    if (held.contains(parts.title)) continue;
    // Raised before anything is appended or backed up.
    if (++number > std::numeric_limits<std::int32_t>::max()) Raise(err::kOverflow);
    lines.push_back(EntryLine(static_cast<int>(number), parts));
  }
  // Only the header is left when every ticked title was already held, so nothing is written and no
  // backup rotates.
  if (lines.size() == 1) return static_cast<std::int32_t>(number);
  AppendLinesToContent(AircraftTextDir, content, lines, [&] {
    if (backUp) backUp(content);
  });
  return static_cast<std::int32_t>(number);
}

}  // namespace orvelle
