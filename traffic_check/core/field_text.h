#pragma once
// The small tests the traffic file readers make of a comma-separated field.
#include <cstddef>
#include <string_view>

namespace orvelle {

// Without blanks and tabs at both ends.
std::string_view Trimmed(std::string_view text);

// fewest to most decimal digits and nothing else.
bool AllDigits(std::string_view text, std::size_t fewest, std::size_t most);

// The value of text that passed AllDigits with at most 9 digits.
int DigitsValue(std::string_view digits);

// text equals lower (given in lower case) with ASCII case ignored.
bool EqualsIgnoringCase(std::string_view text, std::string_view lower);

}  // namespace orvelle
