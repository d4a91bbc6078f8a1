#include "aircraft_loader/core/aircraft_scan.h"

#include <iterator>
#include <utility>

#include "traffic_files/cfg_file.h"
#include "shell/core/folder_listing.h"
#include "shell/core/listed_order.h"
#include "shell/core/reads_in_order.h"
#include "shell/core/text_file.h"

namespace orvelle {
namespace {

constexpr const char* kLoopStep = "Loop through Aircraft Directories";

void AddEntries(std::vector<std::string>& entries, const CfgFileData& data) {
  // Without a speed a file gives no entries at all, as each entry ends in it: the title "Sample
  // Jet" and the speed "250" become "Sample Jet 250".
  if (!data.HaveData || data.Speed.empty()) return;
  for (const std::string& title : data.Titles) {
    if (!title.empty()) entries.push_back(title + " " + data.Speed);
  }
}

// A sub-folder read, its entries made and its data let go on the thread that read it: the calling
// thread, which tells the folders one after another, only takes the entries over.
struct ScannedSubFolder {
  SubFolderRead read;
  std::vector<std::string> entries;
};

ScannedSubFolder WithEntries(SubFolderRead read) {
  ScannedSubFolder scanned{std::move(read), {}};
  AddEntries(scanned.entries, scanned.read.data);
  scanned.read.data = {};
  return scanned;
}

// Sub-folder k of count as a plain loop would have met it: its step, its error, its entries, its progress.
void Tell(ScannedSubFolder& folder, int k, int count, std::vector<std::string>& entries, std::string& errMsg,
          const ScanCallbacks& callbacks) {
  errMsg = std::move(folder.read.errMsg);
  if (folder.read.ended) std::rethrow_exception(folder.read.ended);
  if (folder.read.failed && callbacks.cfgFileError) callbacks.cfgFileError(*folder.read.failed, errMsg);
  entries.insert(entries.end(), std::make_move_iterator(folder.entries.begin()),
                 std::make_move_iterator(folder.entries.end()));
  if (callbacks.progress) callbacks.progress(k, count);
}

}  // namespace

std::vector<std::string> ScanAircraftFolder(const std::string& aircraftFolder, std::string& errMsg,
                                            const ScanCallbacks& callbacks) {
  errMsg = kLoopStep;
  return ScanSubFolders(aircraftFolder, SubFolderNames(aircraftFolder), errMsg, callbacks);
}

std::vector<std::string> ScanSubFolders(const std::string& aircraftFolder, const std::vector<std::string>& subFolders,
                                        std::string& errMsg, const ScanCallbacks& callbacks) {
  errMsg = kLoopStep;
  std::vector<std::string> entries;
  const int count = static_cast<int>(subFolders.size());
  ReadInOrder<ScannedSubFolder>(
      subFolders.size(),
      [&](std::size_t k) { return WithEntries(ReadSubFolderAhead(JoinPath(aircraftFolder, subFolders[k]))); },
      [&](std::size_t k, ScannedSubFolder& folder) {
        Tell(folder, static_cast<int>(k), count, entries, errMsg, callbacks);
      });
  SortListed(entries);
  return entries;
}

std::vector<std::string> ScanReadAircraftFolder(AircraftFolderRead read, std::string& errMsg,
                                                const ScanCallbacks& callbacks) {
  errMsg = kLoopStep;
  std::vector<std::string> entries;
  const int count = static_cast<int>(read.subFolders.size());
  for (int k = 0; k < count; ++k) {
    ScannedSubFolder folder = WithEntries(std::move(read.subFolders[static_cast<std::size_t>(k)]));
    Tell(folder, k, count, entries, errMsg, callbacks);
  }
  SortListed(entries);
  return entries;
}

}  // namespace orvelle
