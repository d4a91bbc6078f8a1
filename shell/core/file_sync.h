#pragma once
// Pushing a written file to the disk before it is renamed into place, so a crash of
// the whole system cannot leave the new name on a file whose bytes never arrived.
#include <cstdio>

namespace orvelle {

// After fflush: false when the system reports the bytes could not be stored.
bool SyncToDisk(std::FILE* file);

}  // namespace orvelle
