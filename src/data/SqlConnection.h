#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quonta {

class SqlError : public std::runtime_error {
 public:
  /// `details` becomes `what()`.
  SqlError(int number, const std::string& details) : std::runtime_error(details), number(number) {}

  /// What the number stands for.
  std::string message() const;
  /// The disk refused a read or a write, or is full.
  bool isDiskError() const;

  int number;
};

/// Rows of texts; NULL reads as the empty text.
using SqlRows = std::vector<std::vector<std::string>>;

/// An open database file that was whole when it was opened. Every failure is an `SqlError`.
class SqlConnection {
 public:
  enum class Mode { READ, CREATE };

  /// Fails for a file that is damaged or is no database. `CREATE` rolls back an interrupted transaction.
  SqlConnection(const std::filesystem::path& file, Mode mode);
  SqlConnection(SqlConnection&&) noexcept;
  SqlConnection& operator=(SqlConnection&&) noexcept;
  ~SqlConnection();

  /// Runs one statement, which is prepared only once. Parameters are bound by position.
  SqlRows run(const std::string& sql, const std::vector<std::string>& parameters = {});
  /// Ends the open transaction, if there is one, without its changes. Never fails.
  void rollback();

  /// False if the file is write-protected, whatever the mode.
  bool isWritable() const;
  bool hasTables();

  /// Replaces `target` by a copy of this database in one step: a failure or a crash leaves the old file.
  /// No connection to `target` may be open.
  void copyTo(const std::filesystem::path& target);

 private:
  void verify(const std::filesystem::path& file);
  void writeCopy(const std::filesystem::path& file);

  struct Handles;
  std::unique_ptr<Handles> handles_;
};

}  // namespace quonta
