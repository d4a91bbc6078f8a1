#pragma once
// A Windows command line from a program and its arguments.
#include <string>
#include <vector>

namespace orvelle::platform {

// Each element quoted by the rules the C runtime and CommandLineToArgvW use to split a
// command line again, so a path with blanks or quotes stays one argument. The program
// name follows the same rules: a file name holds no quote, so they agree with how
// CreateProcess finds the program.
std::string BuildCommandLine(const std::vector<std::string>& programAndArguments);

}  // namespace orvelle::platform
