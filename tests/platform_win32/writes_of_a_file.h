#pragma once
// The two ways the writer's Windows tests change a file of one entry: an append and a rewrite, each
// with the content it leaves.
#include <functional>
#include <string>
#include <vector>

#include "shell/core/text_file.h"

namespace orvelle::win32_test {

inline const std::string kOneEntry = "AC#1,250,\"Alpha\"\r\n";

struct WriteOfAFile {
  const char* name;
  std::function<void(const std::string& path)> write;
  std::string written;  // what a file of kOneEntry holds afterwards
};

inline const std::vector<WriteOfAFile> kWrites = {
    {"an append", [](const std::string& path) { AppendLines(path, {"AC#2,90,\"Beta\""}); },
     kOneEntry + "AC#2,90,\"Beta\"\r\n"},
    {"a rewrite", [](const std::string& path) { ReplaceWithLines(path, {"AC#7,300,\"Gamma\""}); },
     "AC#7,300,\"Gamma\"\r\n"},
};

}  // namespace orvelle::win32_test
