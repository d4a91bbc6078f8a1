#pragma once
// The folder scan: one available entry "title speed" per aircraft variation
// found in the aircraft.cfg of each immediate sub-folder of the aircraft folder.
#include <functional>
#include <string>
#include <vector>

#include "app_error.h"
#include "cfg_file.h"

namespace orvelle {

struct ScanCallbacks {
  // After each sub-folder: its index k from 0, and the number of sub-folders.
  std::function<void(int k, int count)> progress;
  // A CheckFile failure, with the step it failed in; the scan then goes on.
  std::function<void(const AppError& error, const std::string& errMsg)> cfgFileError;
};

// The available entries, in sorted-list order. errMsg names each step before it
// is tried; an error outside CheckFile (a folder that cannot be listed) is thrown
// and ends the scan, errMsg then naming the step.
std::vector<std::string> ScanAircraftFolder(const std::string& aircraftFolder, std::string& errMsg,
                                            const ScanCallbacks& callbacks);

// One sub-folder's aircraft.cfg read by CheckFile, as the scan reads each (callbacks.progress
// is not called): for readers that spread the sub-folders over threads.
CfgFileData ReadSubFolder(const std::string& subFolder, std::string& errMsg, const ScanCallbacks& callbacks);

// The same scan handing over what CheckFile read in each sub-folder (its name as listed),
// for readers that need to know which folder a title came from.
using CfgFileRead = std::function<void(const std::string& subFolderName, const CfgFileData& data)>;
void ScanAircraftCfgFiles(const std::string& aircraftFolder, std::string& errMsg, const ScanCallbacks& callbacks,
                          const CfgFileRead& read);

}  // namespace orvelle
