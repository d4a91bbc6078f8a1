#pragma once
// The process's resident memory and its peak, for the benchmarks that report what a piece of
// work holds at its most. One implementation per OS.

namespace orvelle::bench {

// Bytes resident now.
long long ResidentBytes();
// The highest ResidentBytes since the last ResetPeak (or the start where it cannot be reset).
long long PeakResidentBytes();
void ResetPeak();

}  // namespace orvelle::bench
