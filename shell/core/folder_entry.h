#pragma once
// What the folder scan asks the OS about an entry it listed; one implementation per OS.
#include <filesystem>
#include <string>
#include <vector>

namespace orvelle {

// A path as bytes in the system's code page, as the file functions take it. On Windows
// std::filesystem reads such bytes in the ANSI code page but gives them back as UTF-8.
std::string PathText(const std::filesystem::path& path);

// The entry's name (its last part) in the same bytes.
std::string EntryName(const std::filesystem::path& entry);

// True for a file the scan must not consider: hidden or system on Windows,
// a dot-file elsewhere.
bool IsHiddenOrSystem(const std::filesystem::path& file);

// The names of folder's entries that are folders (a link to one counts), or of those that are
// not, in the order the system lists them. 76 when folder is missing or no folder, 75 when it
// cannot be listed.
std::vector<std::string> EntryNamesIn(const std::string& folder, bool folders);

}  // namespace orvelle
