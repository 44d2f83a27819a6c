#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/Notice.h"
#include "data/SqlConnection.h"
#include "runtime/Weak.h"

namespace quonta {

/// The bytes that the app can still write to the folder's volume; nothing if that cannot be told.
std::optional<std::uintmax_t> freeSpaceOf(const std::filesystem::path& folder);

/// The database layer under the save store: its files, the checks at start-up, the backup and the recovery.
/// Every failure ends in a notice and blocks the layer for the rest of the run; blocked, it does nothing.
class OneSQL : public rt::Tracked {
 public:
  static constexpr std::uintmax_t MIN_FREE_SPACE = 50'000'000;

  struct Setup {
    std::string appPrefix;
    std::filesystem::path storageDir;
    std::filesystem::path packageDir;
    /// Whether a missing master database is created rather than reported.
    bool createsMaster = false;
    std::function<void(Notice)> showNotice;
    std::function<std::optional<std::uintmax_t>(const std::filesystem::path&)> freeSpace = freeSpaceOf;
  };

  struct Statement {
    std::string sql;
    std::vector<std::string> parameters;
  };

  /// Runs the checks and opens the database, restoring it from the backup if that loses nothing.
  explicit OneSQL(Setup setup);

  const std::string& appPrefix() const { return setup_.appPrefix; }
  bool isBlocked() const { return blocked_; }

  /// One statement on the write connection.
  void execute(const Statement& statement) { executeOn(connIns_, statement); }
  /// One statement on the read connection; no rows if it fails.
  SqlRows selectAction(const Statement& statement) { return executeOn(conn_, statement); }
  /// Commits all the statements or none, and says which.
  bool flush(const std::vector<Statement>& statements);
  /// Renews the backup if a flush has written since the last one. A failure is silent and tried again.
  void backupEXE();

 private:
  /// The player is shown these numbers.
  enum class OpenError { NONE = 0, READ = 1, WRITE = 2, MASTER = 3 };

  bool passesStartChecks();
  void open();
  OpenError openConnections();
  std::optional<SqlConnection> openSave(SqlConnection::Mode mode) const;
  bool backupIsCurrent() const;
  bool copyToBackup();
  bool restore();
  void _backup();
  void reportOpenError(OpenError error);
  void reportWriteFailure();
  SqlRows executeOn(std::optional<SqlConnection>& connection, const Statement& statement);
  void disp_err_pop(Notice notice);

  Setup setup_;
  std::filesystem::path dbFile_, dbFileBackup_, dbMaster_;
  std::optional<SqlConnection> connIns_, conn_;
  bool blocked_ = false;
  /// The manual restore has been started.
  bool backFlg_ = false;
  /// The database holds something that the backup lacks.
  bool backUpupdFlg_ = false;
};

}  // namespace quonta
