#pragma once
// The one way the program writes a file: the new content is made whole in a temporary file of
// its own beside the file, flushed, and only then takes the file's place. A full disk, a kill or
// a crash leaves the old file or the new one, never a part, and never a half-made file under the
// file's name.
#include <functional>
#include <string>
#include <string_view>

#include "shell/core/file_for_reading.h"
#include "shell/core/write_calls.h"

namespace orvelle {

// What becomes of a symbolic link at the path: followed, so the file it names gets the content (the
// user's own link to a shared file), or replaced by the new file (a backup: a link planted at its
// name must not lead the old content somewhere else; a backup is the program's own file, so it is
// always renamed into place, whatever other names or owner the file before it had).
enum class AtALink { WriteThrough, Replace };

class PendingFile {
 public:
  // 75 when path is there but may not be written (read-only, a folder, a device). Leftover
  // temporary files of the program's naming in the folder are removed first.
  explicit PendingFile(const std::string& path, AtALink atALink = AtALink::WriteThrough);
  // A pending file that never replaced its target leaves no trace.
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  void Write(std::string_view bytes);
  void CopyFrom(FileForReading& source);
  // Everything written is on the disk: 61 for a full disk. Nothing of the target changed yet.
  void Finish();

  // The target becomes the new content. Renamed over it, unless a rename would change what others
  // see of the file (a second name, another owner or group): then the old content is first kept
  // whole in target & ".orvelle-backup" and the target written in place, keeping all of that.
  // While a kept copy of such a write that never ended is still there, neither this nor the
  // constructor writes anything: 58, naming the kept copy, which the user compares with the file
  // and removes.
  // 58, naming the kept copy, while a kept copy of a write that never ended is still there: the
  // user compares it with the file and removes it.
  // Later: the folder is left for the next replacement in it to flush, so that renames made one
  // after another (backups, then their file) follow each other at once.
  enum class FolderFlush { Now, Later };
  void Replace(FolderFlush folderFlush = FolderFlush::Now);
  // The new content takes the target's name only when no file has it: 58 when one does.
  void CreateNew();

  // The file written: the path given, or the file its links lead to.
  const std::string& target() const { return target_; }

 private:
  void Discard();
  bool WritesInPlace() const;

  std::string target_;
  std::string tempPath_;
  write_calls::TempFile temp_;
  bool alwaysRename_;
  bool finished_ = false;
};

bool IsSymbolicLink(const std::string& path);

// The file a path names once its symbolic links are followed, the last one even when it leads nowhere yet.
std::string LinkTarget(const std::string& path);

}  // namespace orvelle
