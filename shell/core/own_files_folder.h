#pragma once
// Where the program keeps its own files: the settings file, the trace log and the aircraft
// listing.
#include <string>

namespace orvelle {

// The program folder, as the program has always kept them there, when it may be written;
// otherwise (an installed program) the user's folder for program data, made when missing.
// Both end in a separator. When neither can be written the program folder is kept, so the
// writes report their own errors.
std::string OwnFilesFolder(const std::string& programFolder, const std::string& userFolder);

}  // namespace orvelle
