#include "installed_aircraft_scan.h"

#include "folder_listing.h"
#include "text_file.h"
#include "variation_reader.h"

namespace orvelle {
namespace {

// A read of the usual spelling that failed for want of the file, not for an error reading it.
bool NotThere(const AppError& error, const std::string& path) {
  return error.number() == err::kFileNotFound || error.number() == err::kPathNotFound ||
         (error.number() == err::kPathFileAccessError && IsDirectory(path));
}

std::vector<Variation> Reported(const AppError& error, const std::string& errMsg,
                                const InstalledAircraftCallbacks& callbacks) {
  if (callbacks.cfgFileError) callbacks.cfgFileError(error, errMsg);
  return {};
}

// The variations of the sub-folder's aircraft.cfg; cfgPath is its path, empty when it has
// none. A file that cannot be read is reported and gives none. The usual spelling is read
// straight away, since listing a folder costs more than reading its file; the folder is
// listed for another spelling only when that file is not there.
std::vector<Variation> ReadSubFolder(const std::string& subFolder, std::string& cfgPath, std::string& errMsg,
                                     const InstalledAircraftCallbacks& callbacks) {
  cfgPath = JoinPath(subFolder, "aircraft.cfg");
  if (IsListedFile(cfgPath)) {
    try {
      return Tab3CheckFile(cfgPath, errMsg);
    } catch (const AppError& error) {
      if (!NotThere(error, cfgPath)) return Reported(error, errMsg, callbacks);
    }
  }
  errMsg = "Set path to " + subFolder;
  const std::string cfgName = CfgFileNameIn(subFolder);
  if (cfgName.empty()) {
    cfgPath.clear();
    return {};
  }
  cfgPath = JoinPath(subFolder, cfgName);
  try {
    return Tab3CheckFile(cfgPath, errMsg);
  } catch (const AppError& error) {
    return Reported(error, errMsg, callbacks);
  }
}

}  // namespace

void ScanInstalledAircraft(const std::string& aircraftFolder, std::vector<InstalledVariation>& found,
                           std::string& errMsg, const InstalledAircraftCallbacks& callbacks) {
  errMsg = "Loop through Aircraft Directories";
  const std::vector<std::string> subFolders = SubFolderNames(aircraftFolder);
  const int count = static_cast<int>(subFolders.size());
  for (int x = 0; x < count; ++x) {
    if (callbacks.progress) callbacks.progress(x, count);
    // The aircraft's location and name are its sub-folder's name: taken from the chosen
    // folder itself, so a path that names its kind earlier on cannot mislead them.
    const std::string& aircraftName = subFolders[static_cast<std::size_t>(x)];
    const std::string subFolder = JoinPath(aircraftFolder, aircraftName);
    std::string cfgPath;
    std::vector<Variation> variations = ReadSubFolder(subFolder, cfgPath, errMsg, callbacks);
    if (cfgPath.empty()) continue;
    for (Variation& variation : variations) {
      found.push_back({std::move(variation.name), cfgPath, std::move(variation.panel), aircraftName});
    }
    errMsg = "Add to No FF List";
    if (callbacks.aircraftRead) callbacks.aircraftRead(aircraftName);
  }
}

int TotalAircraftCount(const std::string& aircraftFolder) {
  int total = 0;
  for (const std::string& name : SubFolderNames(aircraftFolder)) {
    const std::string subFolder = JoinPath(aircraftFolder, name);
    const std::string usual = JoinPath(subFolder, "aircraft.cfg");
    try {
      if ((IsFile(usual) && IsListedFile(usual)) || !CfgFileNameIn(subFolder).empty()) ++total;
    } catch (const AppError&) {
      // A sub-folder that cannot be listed shows no aircraft; the scan reports it.
    }
  }
  return total;
}

}  // namespace orvelle
