#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rt {

/// The whole file; nothing if it cannot be read.
std::optional<std::string> readFile(const std::string& path);
/// Creates the folders on the way. False if the file could not be written whole.
bool writeFile(const std::string& path, std::string_view bytes);
/// The folder of the running program, which is the package.
std::string programFolder();

/// A new, empty folder that is removed with all it holds when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace rt
