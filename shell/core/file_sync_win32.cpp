#include <io.h>

#include "file_sync.h"

namespace orvelle {

bool SyncToDisk(std::FILE* file) { return _commit(_fileno(file)) == 0; }

}  // namespace orvelle
