#include "installed_titles.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <optional>
#include <thread>
#include <utility>

#include "folder_listing.h"
#include "text_file.h"

namespace orvelle {
namespace {

// What reading one sub-folder gave, kept until the folders are taken in scan order.
struct FolderRead {
  CfgFileData data;
  std::optional<AppError> failed;  // the aircraft.cfg could not be read
  std::exception_ptr ended;        // what ended the scan in this folder
  std::string errMsg;              // the step it ended in
};

// Reading thousands of aircraft.cfg is waiting on the file system more than work: a few
// threads wait side by side.
constexpr unsigned kMostReadingThreads = 8;

}  // namespace

InstalledTitles ScanInstalledTitles(const std::string& aircraftFolder, std::string& errMsg,
                                    const std::function<void(int k, int count)>& progress,
                                    const UnreadableCfg& unreadable) {
  errMsg = "Loop through Aircraft Directories";
  const std::vector<std::string> names = SubFolderNames(aircraftFolder);
  const int count = static_cast<int>(names.size());
  std::vector<FolderRead> reads(names.size());
  std::atomic<std::size_t> next{0};
  std::atomic<int> done{0};
  const auto readFolders = [&](bool reportsProgress) {
    for (std::size_t i; (i = next++) < names.size();) {
      FolderRead& read = reads[i];
      ScanCallbacks callbacks;
      callbacks.cfgFileError = [&read](const AppError& error, const std::string&) { read.failed = error; };
      try {
        read.data = ReadSubFolder(JoinPath(aircraftFolder, names[i]), read.errMsg, callbacks);
      } catch (...) {
        read.ended = std::current_exception();
      }
      const int finished = ++done;
      // The callback belongs to the calling thread: only its own loop reports.
      if (reportsProgress && progress) progress(finished - 1, count);
    }
  };
  {
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, kMostReadingThreads) - 1;
    std::vector<std::jthread> threads;
    for (unsigned t = 0; t < helpers && t + 1 < names.size(); ++t) threads.emplace_back(readFolders, false);
    readFolders(true);
  }
  if (progress && count > 0) progress(count - 1, count);

  // In scan order, so the first folder of a title gives its speed, as in the loader's list.
  // What was read is moved in, not copied: this part runs on one thread.
  InstalledTitles titles;
  std::size_t variations = 0;
  for (const FolderRead& read : reads) variations += read.data.Titles.size();
  titles.reserve(variations);
  for (std::size_t i = 0; i < names.size(); ++i) {
    FolderRead& read = reads[i];
    if (read.ended) {
      errMsg = read.errMsg;
      std::rethrow_exception(read.ended);
    }
    if (read.failed) unreadable(names[i], *read.failed);
    if (!read.data.HaveData || read.data.Speed.empty()) continue;
    for (std::string& title : read.data.Titles) {
      if (title.empty()) continue;
      InstalledTitle& installed = titles.try_emplace(std::move(title)).first->second;
      if (installed.folders.empty()) installed.speed = read.data.Speed;
      installed.folders.push_back(names[i]);
    }
  }
  return titles;
}

const InstalledTitle* InstalledVariation(const AircraftEntry& entry, const InstalledTitles& installed) {
  const auto found = installed.find(entry.title);
  return found == installed.end() ? nullptr : &found->second;
}

bool SpeedDiffers(const AircraftEntry& entry, const InstalledTitle& installed) { return entry.speed != installed.speed; }

}  // namespace orvelle
