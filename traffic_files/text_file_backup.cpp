#include "traffic_files/text_file_backup.h"

#include <functional>
#include <optional>

#include "shell/core/app_error.h"
#include "shell/core/file_for_reading.h"
#include "shell/core/pending_file.h"
#include "shell/core/text_file.h"

namespace orvelle {

namespace {

// The rotation itself, once the file is known to have content: fillB1 writes that content into the new B1.
void RotateBackups(const std::string& AircraftTextDir, std::string& errMsg,
                   const std::function<void(PendingFile&)>& fillB1) {
  constexpr long long kLongestEmptyBackup = 10;
  const std::string b1 = BackupPath(AircraftTextDir, 1);
  const std::string b2 = BackupPath(AircraftTextDir, 2);

  // Both new generations are whole in their temporary files before either moves: a failure while
  // they are made leaves B1 and B2 as they were, and a kill between the two renames leaves B2 the
  // same as B1, each whole.
  errMsg = "Open " + b1;
  // A link at B1 is no backup of this program's: what it leads to is neither read nor written.
  const bool b1Present = PathExists(b1) && !IsSymbolicLink(b1) && LengthCreatingFile(b1) > kLongestEmptyBackup;
  if (!b1Present) errMsg = "File Copy Backup";
  std::optional<PendingFile> newB2;
  if (b1Present) {
    FileForReading oldB1(b1);
    newB2.emplace(b2, AtALink::Replace);
    newB2->CopyFrom(oldB1);
    newB2->Finish();
  }
  PendingFile newB1(b1, AtALink::Replace);
  fillB1(newB1);
  newB1.Finish();
  // Flushed with the folder by the file's own replacement, which follows at once.
  if (newB2) newB2->Replace(PendingFile::FolderFlush::Later);
  newB1.Replace(PendingFile::FolderFlush::Later);
}

}  // namespace

std::string BackupPath(const std::string& AircraftTextDir, int generation) {
  return AircraftTextDir + ".Backup" + std::to_string(generation);
}

void DoBackup(const std::string& AircraftTextDir, std::string& errMsg) {
  errMsg = "Open " + AircraftTextDir;
  if (!PathExists(AircraftTextDir)) return;
  if (LengthCreatingFile(AircraftTextDir) == 0) return;
  RotateBackups(AircraftTextDir, errMsg, [&](PendingFile& newB1) {
    FileForReading file(AircraftTextDir);
    newB1.CopyFrom(file);
  });
}

void DoBackupOfContent(const std::string& AircraftTextDir, std::string_view content, std::string& errMsg) {
  errMsg = "Open " + AircraftTextDir;
  if (content.empty()) return;
  RotateBackups(AircraftTextDir, errMsg, [&](PendingFile& newB1) { newB1.Write(content); });
}

}  // namespace orvelle
