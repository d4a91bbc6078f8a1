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

  // The full path of a file or folder below the test's folder ("A/aircraft.cfg"), as
  // the code under test takes paths: bytes in the system's code page, built as text
  // because std::filesystem would give UTF-8 on Windows.
  std::string PathOf(std::string_view relative) const {
    std::string path = Root();
    path += static_cast<char>(std::filesystem::path::preferred_separator);
    for (const char c : relative) path += c == '/' ? static_cast<char>(std::filesystem::path::preferred_separator) : c;
    return path;
  }

  // Writes bytes exactly as given, making the folders on the way; returns the full path.
  std::string Write(std::string_view relative, std::string_view bytes) const {
    const std::string path = PathOf(relative);
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(std::filesystem::path(path), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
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
