#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Error.h"

namespace quonta {

/// The rows and cells of a data file, both counted from 0.
using TextTable = std::vector<std::vector<std::string>>;

/// A fault in a data file. The message counts rows from 1, as an editor does.
inline rt::Error tableError(std::string_view fileName, std::size_t row, const std::string& fault) {
  return rt::Error("textfile/" + std::string(fileName) + ", row " + std::to_string(row + 1) + ": " + fault);
}

}  // namespace quonta
