#include <fcntl.h>
#include <unistd.h>

#include "bench/evict_from_cache.h"

namespace orvelle::bench {

void EvictFromCache(const std::string& path) {
  const int file = ::open(path.c_str(), O_RDONLY);
  if (file < 0) return;
  // Dirty pages are not dropped: they are written out first.
  ::fsync(file);
  ::posix_fadvise(file, 0, 0, POSIX_FADV_DONTNEED);
  ::close(file);
}

}  // namespace orvelle::bench
