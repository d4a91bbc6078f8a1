#pragma once
// The readers take file paths: each fuzz input becomes the bytes of one scratch file.
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvelle::fuzz {

// Writes the input to this process's scratch file (in the given name) and returns its path.
std::string WriteInputFile(const std::uint8_t* data, std::size_t size, const std::string& name);

}  // namespace orvelle::fuzz
