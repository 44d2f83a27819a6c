/*
 * Opens the save database through a write and a read connection, and keeps a backup file beside
 * it. The constructor checks free space and the master file, then connects; a damaged save is
 * replaced by the backup if that is at least as new, otherwise the player is offered the choice.
 * Flushes run as one transaction and mark the backup as out of date until `backupEXE` copies the
 * file again. Failures that are reported go through `disp_err_pop`, which sets `blocked_`; the
 * public operations test that flag before they touch a connection.
 */
#include "data/OneSQL.h"

#include <utility>

#include "data/SaveMessages.h"

namespace quonta {
namespace {

namespace fs = std::filesystem;
using Mode = SqlConnection::Mode;

/// Nothing if the file does not exist.
std::optional<fs::file_time_type> modified(const fs::path& file) {
  std::error_code error;
  const auto time = fs::last_write_time(file, error);
  return error ? std::nullopt : std::optional(time);
}

bool isPresent(const fs::path& file) { return modified(file).has_value(); }

template <class Action>
bool succeeds(Action action) {
  try {
    action();
    return true;
  } catch (const SqlError&) {
    return false;
  }
}

// A file that is missing, unreadable or without tables counts as holding no data. The result of
// the query matters only if nothing was thrown.
bool holdsData(const fs::path& file) {
  bool hasTables = false;
  return succeeds([&] { hasTables = SqlConnection(file, Mode::READ).hasTables(); }) && hasTables;
}

}  // namespace

std::optional<std::uintmax_t> freeSpaceOf(const fs::path& folder) {
  std::error_code error;
  const auto space = fs::space(folder, error);
  return error ? std::nullopt : std::optional(space.available);
}

OneSQL::OneSQL(Setup setup)
    : setup_(std::move(setup)),
      dbFile_(setup_.storageDir / (setup_.appPrefix + "DB.db")),
      dbFileBackup_(setup_.storageDir / (setup_.appPrefix + "DB_BACKUP.db")),
      dbMaster_(setup_.packageDir / (setup_.appPrefix + "DB_Master.db")) {
  // A folder that cannot be made shows as a database that cannot be opened.
  std::error_code ignored;
  fs::create_directories(setup_.storageDir, ignored);
  if (passesStartChecks()) open();
}

bool OneSQL::passesStartChecks() {
  // An unknown amount of free space passes the check; only a known amount below the minimum stops
  // the start.
  if (const auto space = setup_.freeSpace(setup_.storageDir); space && *space < MIN_FREE_SPACE) {
    disp_err_pop({SaveMessages::freeSpace(*space)});
  } else if (!setup_.createsMaster && !isPresent(dbMaster_)) {
    disp_err_pop({SaveMessages::MASTER_MISSING});
  }
  return !blocked_;
}

void OneSQL::open() {
  OpenError error = openConnections();
  // With the database last written at 10:00 and the backup at 10:05, the restore loses nothing and
  // runs unasked. With a backup from 9:55 it would drop later changes, so the error goes to the
  // player instead. A master error skips this step, since the backup does not contain the master.
  if ((error == OpenError::READ || error == OpenError::WRITE) && backupIsCurrent()) {
    if (!restore()) return disp_err_pop({SaveMessages::RESTORE_FAILURE});
    error = openConnections();
  }
  if (error != OpenError::NONE) reportOpenError(error);
}

OneSQL::OpenError OneSQL::openConnections() {
  // The write connection goes first: it creates the file, or rolls back a flush that was cut short.
  const bool isNew = !isPresent(dbFile_);
  const auto connect = [&](std::optional<SqlConnection>& connection, Mode mode) {
    if (isNew) return succeeds([&] { connection.emplace(dbFile_, mode); });
    connection = openSave(mode);
    return connection.has_value();
  };

  // A later failure replaces an earlier one: if both writing and reading fail, READ is reported,
  // and a master failure overrides either.
  OpenError error = OpenError::NONE;
  if (!connect(connIns_, Mode::CREATE) || !connIns_->isWritable()) error = OpenError::WRITE;
  // The first backup is made as soon as the database proves writable. If the copy fails, the flag
  // stays set and `backupEXE` tries again.
  if (error == OpenError::NONE && !isPresent(dbFileBackup_)) backUpupdFlg_ = !copyToBackup();
  if (!connect(conn_, Mode::READ)) error = OpenError::READ;
  // Nothing is read from the master, so its connection need not be kept.
  const Mode masterMode = setup_.createsMaster ? Mode::CREATE : Mode::READ;
  if (!succeeds([&] { SqlConnection(dbMaster_, masterMode); })) error = OpenError::MASTER;
  return error;
}

/// To SQLite a file cut to nothing is a sound, empty database; only the backup can tell that it was not.
std::optional<SqlConnection> OneSQL::openSave(Mode mode) const {
  try {
    SqlConnection connection(dbFile_, mode);
    if (!connection.hasTables() && holdsData(dbFileBackup_)) return std::nullopt;
    return connection;
  } catch (const SqlError&) {
    return std::nullopt;
  }
}

bool OneSQL::backupIsCurrent() const {
  // Equal times count as current. If either file is missing, there is nothing to compare and the
  // answer is no.
  const auto database = modified(dbFile_), backup = modified(dbFileBackup_);
  return database && backup && *database <= *backup;
}

void OneSQL::reportOpenError(OpenError error) {
  const int code = static_cast<int>(error);
  if (error == OpenError::MASTER) return disp_err_pop({SaveMessages::masterFailure(code)});

  const auto backupTime = modified(dbFileBackup_);
  Notice notice{SaveMessages::saveData(code, backupTime)};
  if (backupTime) {
    notice.buttonText = SaveMessages::RESTORE_BUTTON;
    // The button may be pressed after the layer is gone; the weak reference turns that into no
    // action.
    notice.action = [self = rt::Weak(*this)] {
      if (self) self->_backup();
    };
  }
  disp_err_pop(std::move(notice));
}

bool OneSQL::restore() {
  // Both connections are closed before their file is overwritten. They stay empty until
  // `openConnections` runs again; after a manual restore it does not, and `blocked_` keeps callers
  // away from them.
  connIns_.reset();
  conn_.reset();
  return succeeds([&] { SqlConnection(dbFileBackup_, Mode::READ).copyTo(dbFile_); });
}

void OneSQL::_backup() {
  // The flag is set before the copy starts, so a second press does not restore again.
  if (std::exchange(backFlg_, true)) return;
  disp_err_pop({restore() ? SaveMessages::RESTORE_DONE : SaveMessages::RESTORE_FAILURE});
}

void OneSQL::backupEXE() {
  if (!blocked_ && backUpupdFlg_) backUpupdFlg_ = !copyToBackup();
}

bool OneSQL::copyToBackup() {
  // A connection of its own checks the file as it is now, so that damage never reaches the backup.
  auto source = openSave(Mode::READ);
  return source && succeeds([&] { source->copyTo(dbFileBackup_); });
}

bool OneSQL::flush(const std::vector<Statement>& statements) {
  if (blocked_) return false;
  if (statements.empty()) return true;
  const bool committed = succeeds([&] {
    // IMMEDIATE takes SQLite's write lock at the start, so a competing writer shows up here and
    // not halfway through the statements.
    connIns_->run("BEGIN IMMEDIATE");
    for (const Statement& statement : statements) connIns_->run(statement.sql, statement.parameters);
    connIns_->run("COMMIT");
  });
  if (committed) {
    backUpupdFlg_ = true;
  } else {
    // A failed statement or COMMIT can leave the transaction open, so it is ended before the
    // failure is reported.
    connIns_->rollback();
    reportWriteFailure();
  }
  return committed;
}

SqlRows OneSQL::executeOn(std::optional<SqlConnection>& connection, const Statement& statement) {
  // This test also protects the dereference below: when a start check or the opening fails, the
  // optional may be empty, but the layer is blocked by then.
  if (blocked_) return {};
  try {
    return connection->run(statement.sql, statement.parameters);
  } catch (const SqlError& error) {
    if (error.isDiskError()) {
      reportWriteFailure();
    } else {
      disp_err_pop({SaveMessages::sqlError(error)});
    }
    return {};
  }
}

void OneSQL::reportWriteFailure() {
  disp_err_pop({SaveMessages::writeFailure(setup_.freeSpace(setup_.storageDir).value_or(0))});
}

void OneSQL::disp_err_pop(Notice notice) {
  // Blocking comes before the notice, so whatever the notice sets off already finds the layer
  // inactive.
  blocked_ = true;
  setup_.showNotice(std::move(notice));
}

}  // namespace quonta
