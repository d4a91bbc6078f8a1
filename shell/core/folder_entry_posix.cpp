#include "folder_entry.h"

namespace orvelle {

std::string PathText(const std::filesystem::path& path) { return path.string(); }

std::string EntryName(const std::filesystem::path& entry) { return entry.filename().string(); }

bool IsHiddenOrSystem(const std::filesystem::path& file) {
  const std::string name = EntryName(file);
  return !name.empty() && name.front() == '.';
}

}  // namespace orvelle
