#include <unistd.h>

#include "standard_error_terminal.h"

namespace orvelle {
bool StandardErrorIsTerminal() {
  return isatty(STDERR_FILENO) == 1;
}
}  // namespace orvelle
