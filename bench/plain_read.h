#pragma once
// The physical floor's file access: a file opened, read whole into a reused buffer and closed
// with the system's plain calls, nothing else asked of the system. One implementation per OS.
#include <string>
#include <vector>

namespace orvelle::bench {

// The bytes read; 0 for a file that cannot be opened.
std::size_t ReadFilePlainly(const std::string& path, std::vector<char>& buffer);

}  // namespace orvelle::bench
