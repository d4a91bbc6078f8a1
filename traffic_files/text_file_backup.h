#pragma once
// DoBackup: the two backup generations of the AI aircraft text file, taken
// before an add action appends to it.
#include <string>
#include <string_view>

namespace orvelle {

// path & ".Backup" & generation (1 or 2).
std::string BackupPath(const std::string& AircraftTextDir, int generation);

// B1 becomes a copy of the file and the B1 before it moves to B2. A missing or
// empty file is not backed up, and a B1 of 10 bytes or less does not count (it
// is replaced). Every failure is thrown for the "Backup Error" message, errMsg
// naming the step; one while the new generations are made leaves B1 and B2 as they
// were. The caller must then not touch the file. Run just before the file is replaced
// (BeforeReplacing), whose replacement pushes the backups' new names to the disk with its own.
void DoBackup(const std::string& AircraftTextDir, std::string& errMsg);
// The same for a caller that holds the file's content as it read it under its lock: the new B1 is
// that content, and the file is not read again. Empty content is not backed up.
void DoBackupOfContent(const std::string& AircraftTextDir, std::string_view content, std::string& errMsg);

}  // namespace orvelle
