#pragma once
// The lines of a file's bytes one at a time, so a reader that stops early
// splits no more than it reads. Same rule as SplitLines: a line ends at CR,
// CR LF or a bare LF, and a UTF-8 byte-order mark at the start is skipped.
#include <cstddef>
#include <string_view>

namespace orvelle {

// The UTF-8 byte-order mark that editors may put at the start of a text file.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Where the next line starts when a line ends at index end of bytes (a CR, an LF, or the
// end): past CR LF, a lone CR or LF, or at the end.
std::size_t NextLineStart(std::string_view bytes, std::size_t end);

class LineReader {
 public:
  explicit LineReader(std::string_view bytes);

  bool AtEnd() const { return at_ == bytes_.size(); }
  // The next line without its line end; call only when not AtEnd().
  std::string_view Next();

 private:
  std::size_t Find(char c) const;

  std::string_view bytes_;
  std::size_t at_ = 0;
  // The next CR and LF at or after at_ (or the end): each is searched for
  // again only once passed, so a file of one kind of line end is not rescanned.
  std::size_t nextCr_ = 0;
  std::size_t nextLf_ = 0;
};

}  // namespace orvelle
