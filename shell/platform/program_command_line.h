#pragma once
// The program's own command line: the text after the program name, which names the airport file
// page 1 starts with.
#include <string>

namespace orvelle::platform {

// The arguments joined by blanks (the system has already taken the quotes away), as the file
// system's bytes; argc and argv as QApplication left them, without the options it took.
std::string ProgramCommandLine(int argc, char* argv[]);

}  // namespace orvelle::platform
