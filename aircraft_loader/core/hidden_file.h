#pragma once
// The file attribute test of the folder scan, one implementation per OS.
#include <filesystem>

namespace orvelle {

// True for a file the scan must not consider: hidden or system on Windows,
// a dot-file elsewhere.
bool IsHiddenOrSystem(const std::filesystem::path& file);

}  // namespace orvelle
