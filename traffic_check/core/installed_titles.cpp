#include "installed_titles.h"

#include <optional>

namespace orvelle {

InstalledTitles ScanInstalledTitles(const std::string& aircraftFolder, std::string& errMsg,
                                    const std::function<void(int k, int count)>& progress,
                                    const UnreadableCfg& unreadable) {
  InstalledTitles titles;
  // The scan reports a failed read before it hands over that sub-folder's (empty) data.
  std::optional<AppError> failed;
  ScanCallbacks callbacks;
  callbacks.progress = progress;
  callbacks.cfgFileError = [&](const AppError& error, const std::string&) { failed = error; };
  ScanAircraftCfgFiles(aircraftFolder, errMsg, callbacks, [&](const std::string& folder, const CfgFileData& data) {
    if (failed) {
      unreadable(folder, *failed);
      failed.reset();
    }
    if (!data.HaveData || data.Speed.empty()) return;
    for (const std::string& title : data.Titles) {
      if (title.empty()) continue;
      InstalledTitle& installed = titles[title];
      if (installed.folders.empty()) installed.speed = data.Speed;
      installed.folders.push_back(folder);
    }
  });
  return titles;
}

const InstalledTitle* InstalledVariation(const AircraftEntry& entry, const InstalledTitles& installed) {
  const auto found = installed.find(entry.title);
  return found == installed.end() ? nullptr : &found->second;
}

bool SpeedDiffers(const AircraftEntry& entry, const InstalledTitle& installed) { return entry.speed != installed.speed; }

}  // namespace orvelle
