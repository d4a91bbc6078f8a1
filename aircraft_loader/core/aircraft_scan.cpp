#include "aircraft_scan.h"

#include <filesystem>
#include <system_error>

#include "cfg_file.h"
#include "folder_entry.h"
#include "sorted_list_order.h"
#include "text_file.h"

namespace orvelle {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kCfgFileName = "aircraft.cfg";

[[noreturn]] void RaiseListingError(const std::error_code& error) {
  if (error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory) {
    Raise(err::kPathNotFound);
  }
  Raise(err::kPathFileAccessError);
}

// The names of the entries of folder that are (or are not) folders, in sorted-list order.
std::vector<std::string> ListNames(const std::string& folder, bool folders) {
  std::vector<std::string> names;
  std::error_code error;
  fs::directory_iterator it(fs::path(folder), error);
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    std::error_code typeError;
    if (it->is_directory(typeError) == folders) names.push_back(EntryName(it->path()));
  }
  if (error) RaiseListingError(error);
  SortAsListed(names);
  return names;
}

// The name of the sub-folder's aircraft.cfg, matched without case; empty when there is none.
std::string FindCfgFile(const std::string& subFolder) {
  for (const std::string& name : ListNames(subFolder, false)) {
    if (ToLower(name) == kCfgFileName && !IsHiddenOrSystem(fs::path(JoinPath(subFolder, name)))) return name;
  }
  return {};
}

CfgFileData Reported(const AppError& error, const std::string& errMsg, const ScanCallbacks& callbacks) {
  if (callbacks.cfgFileError) callbacks.cfgFileError(error, errMsg);
  return {};
}

// The sub-folder's aircraft.cfg read by CheckFile. The usual spelling is read
// straight away, since listing a folder costs more than reading its file; the
// folder is listed for another spelling only when no such file is there.
CfgFileData ReadSubFolder(const std::string& subFolder, std::string& errMsg, const ScanCallbacks& callbacks) {
  const std::string usual = JoinPath(subFolder, std::string(kCfgFileName));
  if (!IsHiddenOrSystem(fs::path(usual))) {
    errMsg = "Get Aircraft Name";
    try {
      return CheckFile(usual, errMsg);
    } catch (const AppError& error) {
      // Not there, or the sub-folder itself is gone since the listing: listing it below tells which.
      const bool notThere = error.number() == err::kFileNotFound || error.number() == err::kPathNotFound ||
                            (error.number() == err::kPathFileAccessError && IsDirectory(usual));
      if (!notThere) return Reported(error, errMsg, callbacks);
    }
  }
  errMsg = "Set path to " + subFolder;
  const std::string name = FindCfgFile(subFolder);
  errMsg = "Check " + name;
  if (name.empty()) return {};
  errMsg = "Get Aircraft Name";
  try {
    return CheckFile(JoinPath(subFolder, name), errMsg);
  } catch (const AppError& error) {
    return Reported(error, errMsg, callbacks);
  }
}

}  // namespace

std::vector<std::string> ScanAircraftFolder(const std::string& aircraftFolder, std::string& errMsg,
                                            const ScanCallbacks& callbacks) {
  errMsg = "Loop through Aircraft Directories";
  const std::vector<std::string> subFolders = ListNames(aircraftFolder, true);
  const int count = static_cast<int>(subFolders.size());
  std::vector<std::string> entries;
  for (int k = 0; k < count; ++k) {
    const std::string subFolder = JoinPath(aircraftFolder, subFolders[static_cast<std::size_t>(k)]);
    const CfgFileData data = ReadSubFolder(subFolder, errMsg, callbacks);
    if (data.HaveData && !data.Speed.empty()) {
      for (const std::string& title : data.Titles) {
        if (!title.empty()) entries.push_back(title + " " + data.Speed);
      }
    }
    if (callbacks.progress) callbacks.progress(k, count);
  }
  SortAsListed(entries);
  return entries;
}

}  // namespace orvelle
