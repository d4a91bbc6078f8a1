#pragma once
// Pieces of work spread over a few threads, each thread taking the next piece no thread has
// taken: a piece that takes long, or a thread the system runs late, holds up only itself, not a
// share of the work fixed beforehand.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace orvelle {

inline constexpr unsigned kMostWorkingThreads = 8;

// work(i) for each i below count, on as many threads as the machine has cores, kMostWorkingThreads
// at most, the calling thread among them. What a work throws is thrown here once every thread has
// stopped.
template <typename Work>
void SideBySide(std::size_t count, const Work& work) {
  std::atomic<std::size_t> next{0};
  const auto takeOn = [&] {
    for (std::size_t i; (i = next++) < count;) work(i);
  };
  const std::size_t threads =
      std::min<std::size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, kMostWorkingThreads));
  std::vector<std::future<void>> others;
  for (std::size_t t = 1; t < threads; ++t) others.push_back(std::async(std::launch::async, takeOn));
  takeOn();
  for (std::future<void>& other : others) other.get();
}

}  // namespace orvelle
