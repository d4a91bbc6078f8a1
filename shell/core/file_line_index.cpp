#include "shell/core/file_line_index.h"

#include <utility>

#include "shell/core/app_error.h"
#include "shell/core/file_line_reader.h"

namespace orvelle {

FileLineIndex::FileLineIndex(std::string path, std::size_t linesPerMark)
    : path_(std::move(path)), linesPerMark_(linesPerMark) {
  FileLineReader reader(path_);
  try {
    while (!reader.AtEnd()) {
      if (lines_ % linesPerMark_ == 0) marks_.push_back(reader.NextLineOffset());
      reader.Next();
      ++lines_;
    }
  } catch (const AppError&) {
    // A line too long to show, or a read that failed: the lines before it are still shown.
  }
}

std::optional<std::string> FileLineIndex::Line(std::size_t number) const {
  if (number == 0 || number > lines_) return std::nullopt;
  const std::size_t mark = (number - 1) / linesPerMark_;
  try {
    FileLineReader reader(path_, LineStart{marks_[mark]});
    for (std::size_t at = mark * linesPerMark_ + 1; !reader.AtEnd(); ++at) {
      const std::string_view line = reader.Next();
      if (at == number) return std::string(line);
    }
  } catch (const AppError&) {
    // Gone, locked or changed since the pass: nothing to show.
  }
  return std::nullopt;
}

}  // namespace orvelle
