#include <windows.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "shell/core/app_error.h"
#include "shell/core/last_error_win32.h"
#include "shell/core/own_temp_files.h"
#include "shell/core/path_mutex_win32.h"
#include "shell/core/shared_file_retry_win32.h"
#include "shell/core/write_calls.h"

namespace orvelle::write_calls {

namespace {

HANDLE Handle(std::intptr_t handle) {
  return reinterpret_cast<HANDLE>(handle);
}

DWORD LinksOf(const std::string& path) {
  const HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 0;
  BY_HANDLE_FILE_INFORMATION information{};
  const DWORD links = GetFileInformationByHandle(file, &information) ? information.nNumberOfLinks : 1;
  CloseHandle(file);
  return links;
}

// What a file made to replace target takes from it at its making: the hidden and system attributes,
// the access rights and the creation time (none when target is missing), so that a plain rename over
// target keeps them.
struct KeptOfTarget {
  DWORD attributes = FILE_ATTRIBUTE_NORMAL;
  std::vector<char> accessRights;  // a self-relative security descriptor holding target's access list
  std::optional<FILETIME> created;
};

KeptOfTarget KeptOf(const std::string& target) {
  KeptOfTarget kept;
  const DWORD attributes = GetFileAttributesA(target.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return kept;
  if (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) {
    kept.attributes = attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  }
  DWORD size = 0;
  GetFileSecurityA(target.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
  kept.accessRights.resize(size);
  if (size == 0 ||
      !GetFileSecurityA(target.c_str(), DACL_SECURITY_INFORMATION, kept.accessRights.data(), size, &size)) {
    kept.accessRights.clear();  // not ours to read: the folder's rights, as for a new file
  }
  WIN32_FILE_ATTRIBUTE_DATA times{};
  if (GetFileAttributesExA(target.c_str(), GetFileExInfoStandard, &times)) kept.created = times.ftCreationTime;
  return kept;
}

// Windows renames no file held open, so a temporary file is closed just before its rename, and then
// nothing shows that it is not a leftover: the closing and renaming, and the removal of leftovers,
// take turns among the copies of the program by a mutex of the folder.
using RenamesInFolder = std::unique_ptr<void, decltype(&GiveBackPathMutex)>;

RenamesInFolder TakeRenamesIn(const std::string& path) {
  return {TakePathMutex("folder-renames", FolderOf(path)), &GiveBackPathMutex};
}

}  // namespace

bool CreateTemp(const std::string& temp, const std::string& target, TempFile& made) {
  // Not shared for deleting: while it is open no other copy of the program can take it for a leftover.
  // CREATE_NEW never opens what the name already holds, a link included.
  KeptOfTarget kept = KeptOf(target);
  SECURITY_ATTRIBUTES security{sizeof security, kept.accessRights.empty() ? nullptr : kept.accessRights.data(), FALSE};
  const HANDLE file = CreateFileA(temp.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, &security, CREATE_NEW,
                                  kept.attributes, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    if (GetLastError() == ERROR_FILE_EXISTS || GetLastError() == ERROR_ALREADY_EXISTS) return false;
    RaiseForLastError();
  }
  made.handle = reinterpret_cast<std::intptr_t>(file);
  if (kept.created) SetFileTime(file, &*kept.created, nullptr, nullptr);
  // Attributes and access rights it has from its making; a second name of the target no rename keeps.
  made.renameKeepsTarget = LinksOf(target) <= 1;
  return true;
}

void WriteAll(std::intptr_t handle, std::string_view bytes) {
  while (!bytes.empty()) {
    DWORD wrote = 0;
    const DWORD asked = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
    if (!WriteFile(Handle(handle), bytes.data(), asked, &wrote, nullptr) || wrote == 0) RaiseForLastError();
    bytes.remove_prefix(wrote);
  }
}

void Flush(std::intptr_t handle) {
  if (!FlushFileBuffers(Handle(handle))) RaiseForLastError();
}

void Close(std::intptr_t& handle) {
  if (handle != -1) CloseHandle(Handle(handle));
  handle = -1;
}

void RenameOver(TempFile& temp, const std::string& tempPath, const std::string& target, bool) {
  const RenamesInFolder turn = TakeRenamesIn(tempPath);
  Close(temp.handle);
  // One rename, so that no moment leaves the name without a file (ReplaceFile moves the target aside
  // first, and Wine's deletes it before the new file comes). The temporary file has the target's
  // attributes, access rights and creation time from its making; its alternate streams are not kept.
  // A reader holding the target without sharing its deletion holds the rename off until it lets go;
  // the rename is then refused as access denied, which is retried as the sharing refusal it is.
  if (!TriedWhileShared(SharingWait::Writing, [&] {
        if (MoveFileExA(tempPath.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
          return true;
        }
        if (GetLastError() == ERROR_ACCESS_DENIED) SetLastError(ERROR_SHARING_VIOLATION);
        return false;
      })) {
    RaiseForLastError();
  }
}

void RenameAsNew(TempFile& temp, const std::string& tempPath, const std::string& target) {
  const RenamesInFolder turn = TakeRenamesIn(tempPath);
  Close(temp.handle);
  if (!MoveFileExA(tempPath.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH)) RaiseForLastError();
}

void OverwriteInPlace(TempFile& temp, const std::string& target) {
  const HANDLE to = CreateFileA(target.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (to == INVALID_HANDLE_VALUE) RaiseForLastError();
  const auto closeTarget = std::unique_ptr<void, decltype(&CloseHandle)>(to, &CloseHandle);
  if (GetFileType(to) != FILE_TYPE_DISK) Raise(err::kPathFileAccessError);
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(Handle(temp.handle), start, nullptr, FILE_BEGIN)) RaiseForLastError();
  constexpr DWORD kChunk = 65536;
  const auto buffer = std::make_unique_for_overwrite<char[]>(kChunk);
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(Handle(temp.handle), buffer.get(), kChunk, &got, nullptr)) RaiseForLastError();
    if (got == 0) break;
    WriteAll(reinterpret_cast<std::intptr_t>(to), {buffer.get(), got});
  }
  if (!SetEndOfFile(to) || !FlushFileBuffers(to)) RaiseForLastError();
}

bool RemoveUnlessHeld(const std::string& path) {
  // A link is removed as itself, never followed; a file a running copy holds refuses to go.
  const RenamesInFolder turn = TakeRenamesIn(path);
  return DeleteFileA(path.c_str()) != 0 || GetLastError() == ERROR_FILE_NOT_FOUND;
}

}  // namespace orvelle::write_calls
