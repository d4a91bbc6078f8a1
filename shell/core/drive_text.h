#pragma once
// Drives as a drive list shows them: "c: [SYSTEM]" (on Linux a mount point, "/ [root]").
#include <string>

namespace orvelle {

// The drive part of such a text: "c:" of "c: [SYSTEM]", of "C:\" and of "c:".
std::string DrivePart(const std::string& text);

// The top folder of a drive as a folder list takes it: "c:\" of "c: [SYSTEM]", "/" of "/ [root]".
std::string DriveRoot(const std::string& text);

// Two texts naming the same drive, case ignored.
bool SameDrive(const std::string& a, const std::string& b);

}  // namespace orvelle
