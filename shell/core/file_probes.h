#pragma once
// Small probes run before outside programs are started.
#include <string>

namespace orvelle {

// True for an existing file or folder.
bool FileExists(const std::string& strPath);

// destPath = the folder of path (up to its last separator) & "TTools.exe", or path itself when it
// has no separator. True when that file exists and is not empty.
bool CheckFileExists(const std::string& path, std::string& destPath);

}  // namespace orvelle
