#pragma once
// A fresh folder per test, removed afterwards, with helpers to lay out real files in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("orvelle_") + test->test_suite_name() + "_" + test->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    root_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // The full path of a file or folder below the test's folder ("A/aircraft.cfg").
  std::string PathOf(std::string_view relative) const {
    return (root_ / std::filesystem::path(relative).make_preferred()).string();
  }

  // Writes bytes exactly as given, making the folders on the way; returns the full path.
  std::string Write(std::string_view relative, std::string_view bytes) const {
    const std::filesystem::path path = PathOf(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
  }

  std::string MakeFolder(std::string_view relative) const {
    std::filesystem::create_directories(PathOf(relative));
    return PathOf(relative);
  }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }

  std::string Root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};
