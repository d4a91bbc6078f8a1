#pragma once
// A file opened for reading with one call to the system and checked on what was opened, not
// by its name beforehand: read with the system's own reads, closed when it goes.
#include <cstddef>
#include <cstdint>
#include <string>

namespace orvelle {

class FileForReading {
 public:
  // 53 when the file is missing, 76 when its folder is, 75 for anything but a regular file (a pipe
  // or a device would be waited on or never end) and for any other failure; nothing is read first.
  explicit FileForReading(const std::string& path);
  ~FileForReading();
  FileForReading(const FileForReading&) = delete;
  FileForReading& operator=(const FileForReading&) = delete;

  // The file's size when it was opened.
  std::size_t Size() const { return size_; }
  // Up to size bytes into buffer, as many as the system gives at once; 0 at the end, 75 when it fails.
  std::size_t Read(char* buffer, std::size_t size);
  // The next read starts offset bytes into the file; 75 when the system refuses.
  void SeekTo(std::uint64_t offset);

 private:
  std::intptr_t handle_ = -1;  // the system's descriptor or handle
  std::size_t size_ = 0;
};

}  // namespace orvelle
