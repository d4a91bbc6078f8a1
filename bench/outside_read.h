#pragma once
// The same files read as a user would time it from a shell: the system's `cat` given every file,
// its output thrown away, started and waited for. The yardstick the traffic check's target names,
// beside the stricter plain read in the program's own process.
#include <string>
#include <vector>

namespace orvelle::bench {

// False where the system has no cat to start, or it failed.
bool CatFiles(const std::vector<std::string>& files);

}  // namespace orvelle::bench
