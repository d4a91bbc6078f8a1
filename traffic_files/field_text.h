#pragma once
// The small tests the traffic file readers make of a comma-separated field.
#include <cstddef>
#include <string_view>

namespace orvelle {

inline bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Without blanks and tabs at both ends. Inline, as the next three: the readers call them for
// every field of a large file.
inline std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// fewest to most decimal digits and nothing else.
inline bool AllDigits(std::string_view text, std::size_t fewest, std::size_t most) {
  if (text.size() < fewest || text.size() > most) return false;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// The value of text that passed AllDigits with at most 9 digits.
inline int DigitsValue(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// text equals lower (given in lower case) with ASCII case ignored.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower);

}  // namespace orvelle
