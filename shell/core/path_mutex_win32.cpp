#include "shell/core/path_mutex_win32.h"

#include <cstdint>

#include "shell/core/app_error.h"
#include "shell/core/text_file.h"

namespace orvelle {

namespace {

std::string MutexName(std::string_view kind, const std::string& path) {
  char full[MAX_PATH * 4] = {};
  const DWORD length = GetFullPathNameA(path.c_str(), sizeof full, full, nullptr);
  const std::string name = ToLower(length > 0 && length < sizeof full ? std::string(full, length) : path);
  std::uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : name) hash = (hash ^ c) * 1099511628211ull;
  char text[17] = {};
  for (int i = 15; i >= 0; --i, hash >>= 4) text[i] = "0123456789abcdef"[hash & 15];
  return "Local\\Orvelle-" + std::string(kind) + "-" + text;
}

}  // namespace

HANDLE TakePathMutex(std::string_view kind, const std::string& path) {
  const HANDLE mutex = CreateMutexA(nullptr, FALSE, MutexName(kind, path).c_str());
  if (!mutex) Raise(err::kPathFileAccessError);
  const DWORD waited = WaitForSingleObject(mutex, INFINITE);
  if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) {
    CloseHandle(mutex);
    Raise(err::kPathFileAccessError);
  }
  return mutex;
}

void GiveBackPathMutex(HANDLE mutex) {
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

}  // namespace orvelle
