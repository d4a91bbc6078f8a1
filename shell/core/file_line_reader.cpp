#include "shell/core/file_line_reader.h"

#include <cstring>

#include "shell/core/app_error.h"
#include "shell/core/line_reader.h"

namespace orvelle {
namespace {

// The first CR or LF at or after from, npos when there is none. strcspn is the C library's
// fast search for any byte of a set (find_first_of calls memchr once per byte), but it also
// stops at a NUL byte, which a line may hold: the search goes on past those.
std::size_t FirstLineEnd(const std::string& text, std::size_t from) {
  for (std::size_t at = from; at < text.size(); ++at) {
    at += std::strcspn(text.c_str() + at, "\r\n");
    if (at < text.size() && text[at] != '\0') return at;
  }
  return std::string::npos;
}

}  // namespace

FileLineReader::FileLineReader(const std::string& path, std::size_t chunkSize) : chunkSize_(chunkSize) {
  file_.emplace(path);
}

FileLineReader::FileLineReader(const std::string& path, const HeldFile& held) : chunkSize_(kLinePiece) {
  if (!held.Holds(path)) {
    file_.emplace(path);
    return;
  }
  if (held.failed) throw *held.failed;
  held_ = *held.bytes;
  ended_ = true;
}

FileLineReader::FileLineReader(const std::string& path, LineStart lineStart)
    : chunkSize_(kLinePiece), passed_(lineStart.offset), started_(true) {
  file_.emplace(path);
  file_->SeekTo(lineStart.offset);
}

bool FileLineReader::ReadMore() {
  if (ended_) return false;
  // What was passed over goes, so the file is never held whole.
  passed_ += at_;
  held_.erase(0, at_);
  at_ = 0;
  // Read into a buffer that is never cleared first: most files are far smaller than a piece.
  if (!piece_) piece_ = std::make_unique_for_overwrite<char[]>(chunkSize_);
  const std::size_t got = file_->Read(piece_.get(), chunkSize_);
  held_.append(piece_.get(), got);
  ended_ = got == 0;
  return !ended_;
}

bool FileLineReader::AtEnd() {
  if (!started_) {
    started_ = true;
    while (held_.size() < kByteOrderMark.size() && ReadMore()) {
    }
    if (std::string_view(held_).starts_with(kByteOrderMark)) at_ = kByteOrderMark.size();
  }
  return at_ == held_.size() && !ReadMore();
}

std::string_view FileLineReader::Next() {
  std::size_t end = 0;
  while ((end = FirstLineEnd(held_, at_)) == std::string::npos || end + 1 == held_.size()) {
    // A line end may be still to come, or a CR at the edge may be half of CR LF.
    if (held_.size() - at_ > kLongestLineRead) Raise(err::kOutOfStringSpace);
    const std::size_t offset = end == std::string::npos ? std::string::npos : end - at_;
    if (!ReadMore()) {
      end = offset == std::string::npos ? std::string::npos : at_ + offset;
      break;
    }
  }
  if (end == std::string::npos) end = held_.size();
  if (end - at_ > kLongestLineRead) Raise(err::kOutOfStringSpace);
  const std::string_view line = std::string_view(held_).substr(at_, end - at_);
  at_ = NextLineStart(held_, end);
  return line;
}

}  // namespace orvelle
