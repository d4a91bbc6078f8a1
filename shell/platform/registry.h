#pragma once
// The Windows registry: text and 32-bit values under the current user's and the
// local machine's hives. Missing keys and values are not errors.
#include <cstdint>
#include <string>
#include <variant>

namespace orvelle::platform {

enum class Hive { CurrentUser, LocalMachine };

// What a registry read yields: nothing (result slot left as it was), text or a number.
using RegistryValue = std::variant<std::monostate, std::string, std::uint32_t>;

struct RegistryRead {
  long status = 0;      // 0 when the value was found; the registry's error code otherwise, -1 for another type
  RegistryValue value;  // set only when status is 0
};

class Registry {
 public:
  virtual ~Registry() = default;

  // Opens key (query access), asks the value's type and size, reads it, closes the key.
  // A text value whose second read fails is returned as the text "No Path".
  virtual RegistryRead Query(Hive hive, const std::string& key, const std::string& name) = 0;

  // Creates the key (an existing one is just opened); false when that fails.
  virtual bool CreateKey(Hive hive, const std::string& key) = 0;

  // Opens the existing key with set-value access and writes the value; false when that fails.
  virtual bool SetText(Hive hive, const std::string& key, const std::string& name, const std::string& value) = 0;
  virtual bool SetNumber(Hive hive, const std::string& key, const std::string& name, std::uint32_t value) = 0;
};

}  // namespace orvelle::platform
