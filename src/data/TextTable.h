#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/MyUtil.h"
#include "runtime/Error.h"

namespace quonta {

/// The rows and cells of a data file, both counted from 0.
using MyUtil::TextTable;

/// A fault in a data file. The message counts rows from 1, as an editor does.
inline rt::Error tableError(std::string_view fileName, std::size_t row, const std::string& fault) {
  return rt::Error("textfile/" + std::string(fileName) + ", row " + std::to_string(row + 1) + ": " + fault);
}

/// The fault of a row that is too short. An empty cell ends its row, so the two cannot be told apart.
inline std::string missingCell(const std::vector<std::string>& row) {
  return "cell " + std::to_string(row.size() + 1) + " is empty or missing";
}

}  // namespace quonta
