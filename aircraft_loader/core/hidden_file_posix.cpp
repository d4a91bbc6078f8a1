#include "hidden_file.h"

namespace orvelle {

bool IsHiddenOrSystem(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  return !name.empty() && name.front() == '.';
}

}  // namespace orvelle
