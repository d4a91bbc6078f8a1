#include "bench/outside_read.h"

namespace orvelle::bench {

// Windows has no cat (its `type` is a command of the shell's own): no such comparison there.
bool CatFiles(const std::vector<std::string>&) {
  return false;
}

}  // namespace orvelle::bench
