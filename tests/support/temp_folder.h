#pragma once
// A fresh folder per test, removed afterwards.
#include <filesystem>
#include <string>

namespace orvelle::testing {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // path() with a trailing separator, as the program folder is kept.
  std::string folder() const;
  // The full path of a file or folder below it ("A/aircraft.cfg").
  std::string File(const std::string& name) const;
  std::string MakeFolder(const std::string& name) const;
  // Writes bytes as they are (no line-end translation).
  std::string Write(const std::string& name, const std::string& bytes) const;
  static std::string Read(const std::string& path);

 private:
  std::string path_;
};

}  // namespace orvelle::testing
