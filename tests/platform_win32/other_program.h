#pragma once
// For tests that start another program: where it lies, and waiting for what it writes.
#include <string>

namespace orvelle::win32_test {

// The full path of a file beside the running test program.
std::string BesideTestProgram(const std::string& name);

// Waits up to 30 seconds for another program to write something into the file.
bool WaitForFile(const std::string& path);

}  // namespace orvelle::win32_test
