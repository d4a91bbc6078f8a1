#pragma once
// A file that a program started by a test writes: waited for until it is there, for as long as a
// slow machine may need (a loaded one running the sanitizers takes seconds to start a shell).
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

namespace orvelle::testing {

// True once path exists; false after 60 seconds. meanwhile runs between looks (an event loop to turn).
inline bool WaitForFile(const std::string& path, const std::function<void()>& meanwhile = {}) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    if (meanwhile) meanwhile();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace orvelle::testing
