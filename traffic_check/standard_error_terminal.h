#pragma once
// Whether standard error goes to a terminal, where a progress bar can redraw itself.
namespace orvelle {
bool StandardErrorIsTerminal();
}  // namespace orvelle
