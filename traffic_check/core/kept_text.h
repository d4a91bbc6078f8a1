#pragma once
// Texts a finding shares with many others, its file's name and its "what", kept once for the
// program's life: a finding then holds only a view of them, whatever the check's lifetime.
#include <string>
#include <string_view>

namespace orvelle {

// The same text, at a place that stays valid until the program ends. There are few distinct ones
// (the set's files, the readers' fault names), so they are never let go. Safe from any thread.
const std::string& KeptText(std::string_view text);

}  // namespace orvelle
