#pragma once
// A file that the system lists but refuses to open, for as long as the object lives: on
// Windows a file held open without sharing, elsewhere a link to nowhere (root reads every
// file whatever its mode).
#include <string>

namespace orvelle::testing {

class UnreadableFile {
 public:
  explicit UnreadableFile(const std::string& path);
  ~UnreadableFile();
  UnreadableFile(const UnreadableFile&) = delete;
  UnreadableFile& operator=(const UnreadableFile&) = delete;

  // The first line of the program's message about it: "Error  53 File not found".
  static std::string ErrorLine();

 private:
  void* handle_ = nullptr;
};

}  // namespace orvelle::testing
