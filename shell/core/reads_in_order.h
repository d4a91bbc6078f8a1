#pragma once
// Many reads spread over a few threads and handed back on the calling thread one at a time,
// in order: whatever the caller does with each (progress, messages, its list) happens just as
// in a plain loop. Reading thousands of aircraft.cfg is waiting on the file system more than
// work, so a few threads wait side by side.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace orvelle {

inline constexpr unsigned kMostReadingThreads = 8;

// read(i) runs on any of the threads, for each i below count; take(i, result) runs on the
// calling thread for i = 0, 1, ... as soon as read(i) is done. What read(i) throws is rethrown
// in place of take(i); what take throws ends the reads (those under way finish first).
// The calling thread reads too while it waits: with one core it does all the reads itself.
template <typename Result, typename Read, typename Take>
void ReadInOrder(std::size_t count, const Read& read, const Take& take) {
  struct Slot {
    std::optional<Result> result;
    std::exception_ptr failed;
    std::atomic<bool> done{false};
  };
  std::vector<Slot> slots(count);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> stopped{false};
  // A mutex and condition rather than atomic wait: mingw's atomic wait lost wake-ups under Wine.
  std::mutex doneLock;
  std::condition_variable doneChanged;
  const auto readOne = [&](std::size_t i) {
    Slot& slot = slots[i];
    try {
      slot.result.emplace(read(i));
    } catch (...) {
      slot.failed = std::current_exception();
    }
    {
      const std::lock_guard lock(doneLock);
      slot.done.store(true, std::memory_order_release);
    }
    doneChanged.notify_all();
  };
  const auto readOn = [&] {
    for (std::size_t i; !stopped.load(std::memory_order_relaxed) && (i = next++) < count;) readOne(i);
  };

  std::vector<std::jthread> helpers;
  // Declared after the helpers, so it stops them before they are joined.
  struct StopOnExit {
    std::atomic<bool>& stopped;
    ~StopOnExit() { stopped = true; }
  } stopOnExit{stopped};
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostReadingThreads);
  for (unsigned t = 1; t < threads && t < count; ++t) helpers.emplace_back(readOn);

  for (std::size_t i = 0; i < count; ++i) {
    Slot& slot = slots[i];
    while (!slot.done.load(std::memory_order_acquire)) {
      const std::size_t unread = next++;
      if (unread < count) {
        readOne(unread);
      } else {
        std::unique_lock lock(doneLock);
        doneChanged.wait(lock, [&] { return slot.done.load(std::memory_order_acquire); });
      }
    }
    if (slot.failed) std::rethrow_exception(slot.failed);
    take(i, *slot.result);
    slot.result.reset();
  }
}

}  // namespace orvelle
