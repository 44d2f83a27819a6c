/*
 * Reads and writes whole files as bytes, finds the program's folder through the Linux proc file
 * system, and ties a temporary folder to an object's life.
 */
#include "runtime/Files.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace rt {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path) {
  std::error_code error;
  std::ifstream file(path, std::ios::binary);
  // A directory may open as a stream without an error, so it is ruled out separately.
  if (!file || fs::is_directory(path, error)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

bool writeFile(const std::string& path, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(fs::path(path).parent_path(), error);
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Closing flushes the buffer, so a failure at the very end still shows in good().
  file.close();
  return file.good();
}

std::string programFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

TemporaryFolder::TemporaryFolder() {
  std::random_device random;
  do {
    // An existing folder makes create_directory() answer false, so a taken name leads to another
    // draw.
    path_ = fs::temp_directory_path() / ("quonta-" + std::to_string(random()));
  } while (!fs::create_directory(path_));
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
}

}  // namespace rt
