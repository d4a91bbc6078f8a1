#pragma once
// Any line of a file by its number, without holding the file: one pass notes where every
// linesPerMark-th line starts, and a line is then read from the nearest mark before it. For a
// window that shows the line of whichever finding is chosen in a file of millions of lines.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvelle {

class FileLineIndex {
 public:
  static constexpr std::size_t kLinesPerMark = 1024;

  // Reads the file once: 53, 76 or 75 as FileForReading raises them. A line longer than
  // kLongestLineRead ends the marks there.
  explicit FileLineIndex(std::string path, std::size_t linesPerMark = kLinesPerMark);

  // The line (from 1) as the file holds it now, without its line end; none past the last line
  // marked, when the file can no longer be read, or for a line longer than kLongestLineRead.
  std::optional<std::string> Line(std::size_t number) const;

 private:
  std::string path_;
  std::size_t linesPerMark_;
  std::vector<std::uint64_t> marks_;  // where lines 1, 1 + linesPerMark, ... start
  std::size_t lines_ = 0;             // the lines the pass read
};

}  // namespace orvelle
