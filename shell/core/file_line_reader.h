#pragma once
// The lines of a file read a piece at a time, for readers that stop early and must
// not hold a whole file (an aircraft.cfg may be gigabytes, or never end). Same line
// rule as LineReader: a line ends at CR, CR LF or a bare LF, and a UTF-8 byte-order
// mark at the start is skipped.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "shell/core/file_for_reading.h"
#include "shell/core/held_file.h"

namespace orvelle {

// The longest line kept; a longer one raises 14 Out of string space.
inline constexpr std::size_t kLongestLineRead = 65536;
// What is read from the file at a time.
inline constexpr std::size_t kLinePiece = 65536;

// Where a line starts in a file, as a reader's NextLineOffset told it.
struct LineStart {
  std::uint64_t offset = 0;
};

class FileLineReader {
 public:
  // Opens a regular file for reading: 53, 76 or 75 as FileForReading raises them.
  explicit FileLineReader(const std::string& path, std::size_t chunkSize = kLinePiece);
  // The same from held when it holds path: its bytes, or what opening it raised.
  FileLineReader(const std::string& path, const HeldFile& held);
  // The lines from a line start found before (NextLineOffset), the byte-order mark's test passed.
  FileLineReader(const std::string& path, LineStart lineStart);

  bool AtEnd();
  // The next line without its line end, valid until the next call of AtEnd or Next;
  // only when not AtEnd().
  std::string_view Next();
  // Where in the file the line that Next gives next starts (after AtEnd, which skips the mark).
  std::uint64_t NextLineOffset() const { return passed_ + at_; }

 private:
  // Reads the next chunk behind what is held; false at the end of the file.
  bool ReadMore();

  std::optional<FileForReading> file_;  // none when the lines come from a held file
  std::size_t chunkSize_;
  std::unique_ptr<char[]> piece_;
  std::string held_;
  std::size_t at_ = 0;
  std::uint64_t passed_ = 0;  // the bytes of the file let go of before held_
  bool ended_ = false;
  bool started_ = false;
};

}  // namespace orvelle
