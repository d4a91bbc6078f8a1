#include "shell/core/pending_file.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "shell/core/app_error.h"
#include "shell/core/folder_entry.h"
#include "shell/core/own_temp_files.h"
#include "shell/core/text_file.h"

namespace orvelle {

namespace fs = std::filesystem;

namespace {

constexpr int kMostLinksFollowed = 40;  // as the system's own limit: a loop of links ends
constexpr int kMostNamesTried = 100;

std::string KeptContentPath(const std::string& target) {
  return target + ".orvelle-backup";
}

// A kept copy already there is what a write in place that never ended left: the target may be
// cut short, and copying it over the kept copy would lose the last whole content.
bool KeptCopyLeft(const std::string& target) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(fs::path(KeptContentPath(target)), ec));
}

[[noreturn]] void RaiseKeptCopyLeft(const std::string& target) {
  throw AppError(err::kFileAlreadyExists, ErrorDescription(err::kFileAlreadyExists) + ": " + KeptContentPath(target));
}

}  // namespace

bool IsSymbolicLink(const std::string& path) {
  std::error_code ec;
  return fs::is_symlink(fs::symlink_status(fs::path(path), ec));
}

std::string LinkTarget(const std::string& path) {
  std::string at = path;
  for (int followed = 0; IsSymbolicLink(at); ++followed) {
    if (followed == kMostLinksFollowed) Raise(err::kPathFileAccessError);
    std::error_code ec;
    const fs::path next = fs::read_symlink(fs::path(at), ec);
    if (ec) Raise(err::kPathFileAccessError);
    at = next.is_absolute() ? PathText(next) : JoinPath(FolderOf(at), PathText(next));
  }
  return at;
}

PendingFile::PendingFile(const std::string& path, AtALink atALink)
    : target_(atALink == AtALink::WriteThrough ? LinkTarget(path) : path), alwaysRename_(atALink == AtALink::Replace) {
  if (!IsSymbolicLink(target_)) RaiseUnlessWritable(target_);
  const std::string folder = FolderOf(target_);
  RemoveLeftoverTempFiles(folder);
  for (int tried = 0; tried < kMostNamesTried; ++tried) {
    tempPath_ = TempFileBeside(target_);
    if (!write_calls::CreateTemp(tempPath_, target_, temp_)) continue;
    if (WritesInPlace() && KeptCopyLeft(target_)) {
      Discard();
      RaiseKeptCopyLeft(target_);
    }
    return;
  }
  Raise(err::kPathFileAccessError);
}

PendingFile::~PendingFile() {
  Discard();
}

void PendingFile::Discard() {
  if (temp_.handle < 0 && tempPath_.empty()) return;
  write_calls::Close(temp_.handle);
  if (!tempPath_.empty()) {
    std::error_code ec;
    fs::remove(fs::path(tempPath_), ec);
    tempPath_.clear();
  }
}

bool PendingFile::WritesInPlace() const {
  return !alwaysRename_ && !temp_.renameKeepsTarget && PathExists(target_);
}

void PendingFile::Write(std::string_view bytes) {
  write_calls::WriteAll(temp_.handle, bytes);
}

void PendingFile::CopyFrom(FileForReading& source) {
  constexpr std::size_t kChunk = 65536;
  const auto buffer = std::make_unique_for_overwrite<char[]>(kChunk);
  for (std::size_t got; (got = source.Read(buffer.get(), kChunk)) > 0;) Write({buffer.get(), got});
}

void PendingFile::Finish() {
  write_calls::Flush(temp_.handle);
  finished_ = true;
}

void PendingFile::Replace(FolderFlush folderFlush) {
  if (!finished_) Finish();
  if (!WritesInPlace()) {
    write_calls::RenameOver(temp_, tempPath_, target_, folderFlush == FolderFlush::Now);
    tempPath_.clear();
    return;
  }
  // The old content whole under a name of its own first: a kill while the target is rewritten
  // leaves it there for the user.
  if (KeptCopyLeft(target_)) RaiseKeptCopyLeft(target_);
  const std::string kept = KeptContentPath(target_);
  {
    PendingFile keeping(kept, AtALink::Replace);
    FileForReading old(target_);
    keeping.CopyFrom(old);
    keeping.Replace();
  }
  write_calls::OverwriteInPlace(temp_, target_);
  std::error_code ec;
  fs::remove(fs::path(kept), ec);
}

void PendingFile::CreateNew() {
  if (!finished_) Finish();
  write_calls::RenameAsNew(temp_, tempPath_, target_);
  tempPath_.clear();
}

}  // namespace orvelle
