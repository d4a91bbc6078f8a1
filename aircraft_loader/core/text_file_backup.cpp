#include "text_file_backup.h"

#include "app_error.h"
#include "text_file.h"

namespace orvelle {
namespace {

// Runs one step; "File not found" and "Path/File access error" only end that step.
template <typename Step>
void PassingOverFileErrors(Step step) {
  try {
    step();
  } catch (const AppError& error) {
    if (error.number() != err::kFileNotFound && error.number() != err::kPathFileAccessError) throw;
  }
}

}  // namespace

std::string BackupPath(const std::string& AircraftTextDir, int generation) {
  return AircraftTextDir + ".Backup" + std::to_string(generation);
}

void DoBackup(const std::string& AircraftTextDir, std::string& errMsg) {
  constexpr long long kLongestEmptyBackup = 10;
  const std::string b1 = BackupPath(AircraftTextDir, 1);
  const std::string b2 = BackupPath(AircraftTextDir, 2);

  errMsg = "Open " + AircraftTextDir;
  if (!PathExists(AircraftTextDir)) return;
  bool isEmpty = false;
  PassingOverFileErrors([&] { isEmpty = LengthCreatingFile(AircraftTextDir) == 0; });
  if (isEmpty) return;

  errMsg = "Open " + b1;
  bool b1Present = false;
  PassingOverFileErrors([&] {
    b1Present = LengthCreatingFile(b1) > kLongestEmptyBackup;
    if (!b1Present) DeleteFileOrRaise(b1);
  });
  if (!b1Present) {
    errMsg = "File Copy Backup";
    PassingOverFileErrors([&] { CopyFileReplacing(AircraftTextDir, b1); });
  } else {
    PassingOverFileErrors([&] { CopyFileReplacing(b1, b2); });
    PassingOverFileErrors([&] { DeleteFileOrRaise(b1); });
    PassingOverFileErrors([&] { CopyFileReplacing(AircraftTextDir, b1); });
  }
}

}  // namespace orvelle
