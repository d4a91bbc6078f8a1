#include "registry_access.h"

namespace orvelle {

using platform::Hive;

std::string RegText(const RegValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<std::uint32_t>(&value)) return std::to_string(*number);
  return "";
}

namespace {
void ReadValue(platform::Registry& registry, Hive hive, const std::string& key, const std::string& name,
               RegValue& result) {
  const platform::RegistryRead read = registry.Query(hive, key, name);
  if (read.status == 0) result = read.value;
}
}  // namespace

void ReadUserValue(platform::Registry& registry, const std::string& key, const std::string& name, RegValue& result) {
  ReadValue(registry, Hive::CurrentUser, key, name, result);
}

void ReadMachineValue(platform::Registry& registry, const std::string& key, const std::string& name,
                      RegValue& result) {
  ReadValue(registry, Hive::LocalMachine, key, name, result);
}

void CreateRegKey(platform::Registry& registry, Hive hive, const std::string& key) { registry.CreateKey(hive, key); }

void WriteUserValue(platform::Registry& registry, const std::string& key, const std::string& name,
                    const RegValue& value, RegValue& result) {
  if (const auto* number = std::get_if<std::uint32_t>(&value)) {
    registry.SetNumber(Hive::CurrentUser, key, name, *number);
  } else {
    registry.SetText(Hive::CurrentUser, key, name, RegText(value));
  }
  result = value;
}

}  // namespace orvelle
