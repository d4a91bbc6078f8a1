#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "shell/core/app_error.h"
#include "shell/core/file_for_reading.h"
#include "shell/core/open_error.h"

namespace orvelle {

FileForReading::FileForReading(const std::string& path) {
  // Opened without waiting: a named pipe would wait here for a writer. Reads of a regular
  // file are not affected by it.
  const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) RaiseForOpenError(errno, path);
  struct stat status {};
  if (::fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(file);
    Raise(err::kPathFileAccessError);
  }
  handle_ = file;
  size_ = static_cast<std::size_t>(status.st_size);
}

FileForReading::~FileForReading() {
  ::close(static_cast<int>(handle_));
}

std::size_t FileForReading::Read(char* buffer, std::size_t size) {
  ssize_t got = 0;
  do {
    got = ::read(static_cast<int>(handle_), buffer, size);
  } while (got < 0 && errno == EINTR);
  if (got < 0) Raise(err::kPathFileAccessError);
  return static_cast<std::size_t>(got);
}

void FileForReading::SeekTo(std::uint64_t offset) {
  if (::lseek(static_cast<int>(handle_), static_cast<off_t>(offset), SEEK_SET) < 0) Raise(err::kPathFileAccessError);
}

}  // namespace orvelle
