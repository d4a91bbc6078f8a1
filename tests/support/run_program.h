#pragma once
// Runs a built program as a user would, for tests of its exit status.
#include <string>
#include <vector>

namespace orvelle::testing {

// The program's exit status; its output goes where the test's goes.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace orvelle::testing
