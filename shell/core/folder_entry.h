#pragma once
// What the folder scan asks the OS about an entry it listed; one implementation per OS.
#include <filesystem>
#include <string>

namespace orvelle {

// The entry's name as bytes in the system's code page, as the file functions take it
// (on Windows the listing gives UTF-16 names and std::filesystem would make UTF-8 of them).
std::string EntryName(const std::filesystem::path& entry);

// True for a file the scan must not consider: hidden or system on Windows,
// a dot-file elsewhere.
bool IsHiddenOrSystem(const std::filesystem::path& file);

}  // namespace orvelle
