#pragma once
// A file's bytes put out of the system's file cache, so that the next read of it comes from the
// disk: the cold half of a benchmark. Without privileges, one file at a time; the folders'
// entries stay cached. One implementation per OS.
#include <string>

namespace orvelle::bench {

// Written out first where it holds unwritten bytes (the generated files were just written). A file
// that cannot be opened is passed over.
void EvictFromCache(const std::string& path);

}  // namespace orvelle::bench
