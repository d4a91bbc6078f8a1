#pragma once
// The writing part of the add action: the ticked available entries become
// numbered entry lines at the end of the AI aircraft text file.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/date_stamp.h"
#include "shell/core/text_file.h"

namespace orvelle {

// What the add action checks before DoBackup may rotate anything: the file may be
// appended to (75 for a read-only file or a folder in its place). errMsg names the
// step as the append does.
void CheckCanAddAircraft(const std::string& AircraftTextDir, std::string& errMsg);

// Appends the header line and one entry line per ticked entry ("title speed",
// in list order), numbered on from Number, and returns the last number used.
// Everything goes in one append, all or nothing even when the program is killed; 6
// Overflow is raised before anything is written when a number would pass the
// 32-bit range. Nothing is written when ticked is empty. errMsg names the step.
// The file is locked and read again for the whole append: when another copy of the
// program added entries since Number was read, numbering goes on from its last entry
// and a ticked title the file now holds is not added twice. backUp runs under the same
// lock once the new content is safely written, just before it replaces the file, and is given
// the file's content as the append read it (the file is read for it once, not again).
using BackUpContent = std::function<void(std::string_view content)>;
std::int32_t AddAircraftEntries(const std::vector<std::string>& ticked, const std::string& AircraftTextDir,
                                std::int32_t Number, const DateStamp& now, std::string& errMsg,
                                const BackUpContent& backUp = {});

}  // namespace orvelle
