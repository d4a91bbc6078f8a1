#pragma once
// A small file system of its own (a tmpfs), to run writes into a full disk for real.
// Mounting needs the right to; where it is missing, available() is false and the test skips.
#include <string>

namespace orvelle::testing {

class FullDiskFolder {
 public:
  explicit FullDiskFolder(int kilobytes = 64);
  ~FullDiskFolder();
  FullDiskFolder(const FullDiskFolder&) = delete;
  FullDiskFolder& operator=(const FullDiskFolder&) = delete;

  bool available() const { return mounted_; }
  const std::string& path() const { return path_; }

  // Takes all the free space but freeBytes (rounded to whole pages).
  void FillLeaving(long freeBytes);

 private:
  std::string path_;
  bool mounted_ = false;
};

}  // namespace orvelle::testing
