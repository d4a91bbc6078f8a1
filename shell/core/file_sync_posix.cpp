#include <unistd.h>

#include "file_sync.h"

namespace orvelle {

bool SyncToDisk(std::FILE* file) { return fsync(fileno(file)) == 0; }

}  // namespace orvelle
