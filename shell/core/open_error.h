#pragma once
// The classic error number of a file that the system would not open, from its errno.
#include <string>

namespace orvelle {

// 53 for a missing file, 76 when its folder is missing, 61 for a full disk, 75 otherwise.
[[noreturn]] void RaiseForOpenError(int code, const std::string& path);

}  // namespace orvelle
