#include <windows.h>

#include "bench/evict_from_cache.h"

namespace orvelle::bench {

// Windows has no call that drops one file from its cache without privileges. The nearest there is:
// the file flushed, then opened without buffering while no other handle has it open, which has the
// file system flush and purge the file's cached pages (as the FAT driver's published source does).
// Not measured here; under Wine it does nothing, the host's cache stays as it is.
void EvictFromCache(const std::string& path) {
  const HANDLE flushed = ::CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (flushed != INVALID_HANDLE_VALUE) {
    ::FlushFileBuffers(flushed);
    ::CloseHandle(flushed);
  }
  const HANDLE uncached = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_NO_BUFFERING, nullptr);
  if (uncached != INVALID_HANDLE_VALUE) ::CloseHandle(uncached);
}

}  // namespace orvelle::bench
