#include "data/SqlConnection.h"

#include <sqlite3.h>

#include <map>

namespace quonta {
namespace {

namespace fs = std::filesystem;

// A second copy of the game may hold the lock for the length of one flush.
constexpr int BUSY_TIMEOUT_MS = 1000;

struct Release {
  void operator()(sqlite3* database) const { sqlite3_close(database); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Release>;

std::vector<std::string> currentRow(sqlite3_stmt* statement) {
  std::vector<std::string> row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "", sqlite3_column_bytes(statement, column));
  }
  return row;
}

void check(const std::error_code& error) {
  if (error) throw SqlError(SQLITE_IOERR, error.message());
}

/// SQLite would play these back into whatever file it finds under the name.
void removeJournals(const fs::path& file) {
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    std::error_code error;
    fs::remove(fs::path(file) += suffix, error);
    check(error);
  }
}

}  // namespace

std::string SqlError::message() const { return sqlite3_errstr(number); }

bool SqlError::isDiskError() const { return number == SQLITE_IOERR || number == SQLITE_FULL; }

struct SqlConnection::Handles {
  std::unique_ptr<sqlite3, Release> database;
  std::map<std::string, Statement> statements;

  SqlError lastError() const { return {sqlite3_errcode(database.get()), sqlite3_errmsg(database.get())}; }

  sqlite3_stmt* prepared(const std::string& sql) {
    Statement& statement = statements[sql];
    if (!statement) {
      sqlite3_stmt* fresh = nullptr;
      if (sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &fresh, nullptr) != SQLITE_OK)
        throw lastError();
      statement.reset(fresh);
    }
    return statement.get();
  }
};

SqlConnection::SqlConnection(const fs::path& file, Mode mode) : handles_(std::make_unique<Handles>()) {
  const int flags = mode == Mode::READ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* database = nullptr;
  const int status = sqlite3_open_v2(file.string().c_str(), &database, flags, nullptr);
  handles_->database.reset(database);
  if (status != SQLITE_OK) throw handles_->lastError();
  sqlite3_busy_timeout(database, BUSY_TIMEOUT_MS);
  verify(file);
}

SqlConnection::SqlConnection(SqlConnection&&) noexcept = default;
SqlConnection& SqlConnection::operator=(SqlConnection&&) noexcept = default;
SqlConnection::~SqlConnection() = default;

void SqlConnection::verify(const fs::path& file) {
  // The quick check and more: this one also compares the keys with their index, and a save is tiny.
  const std::string verdict = run("PRAGMA integrity_check(1)").at(0).at(0);
  if (verdict != "ok") throw SqlError(SQLITE_CORRUPT, verdict);

  // SQLite pads a cut-off last page with zeros, which the check above may take for data.
  std::error_code error;
  const auto size = fs::file_size(file, error);
  check(error);
  if (size % std::stoul(run("PRAGMA page_size").at(0).at(0)) != 0) {
    throw SqlError(SQLITE_CORRUPT, "the file ends in the middle of a page");
  }
}

SqlRows SqlConnection::run(const std::string& sql, const std::vector<std::string>& parameters) {
  sqlite3_stmt* statement = handles_->prepared(sql);
  int position = 0;
  for (const std::string& text : parameters) {
    sqlite3_bind_text(statement, ++position, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  SqlRows rows;
  while (sqlite3_step(statement) == SQLITE_ROW) rows.push_back(currentRow(statement));
  // The reset repeats the error that ended the steps.
  if (sqlite3_reset(statement) != SQLITE_OK) throw handles_->lastError();
  return rows;
}

void SqlConnection::rollback() {
  // If this fails too, the journal stays, and the next opening rolls back.
  sqlite3_exec(handles_->database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqlConnection::isWritable() const { return sqlite3_db_readonly(handles_->database.get(), "main") == 0; }

bool SqlConnection::hasTables() { return !run("SELECT name FROM sqlite_master").empty(); }

void SqlConnection::copyTo(const fs::path& target) {
  const fs::path draft = fs::path(target) += ".tmp";
  std::error_code error;
  fs::remove(draft, error);
  try {
    writeCopy(draft);
    removeJournals(target);
    fs::rename(draft, target, error);
    check(error);
  } catch (const SqlError&) {
    fs::remove(draft, error);
    throw;
  }
}

void SqlConnection::writeCopy(const fs::path& file) {
  SqlConnection copy(file, Mode::CREATE);
  // A half-written copy is thrown away, so it needs no journal; it must be on the disk before its renaming.
  copy.run("PRAGMA journal_mode = OFF");
  copy.run("PRAGMA synchronous = FULL");
  sqlite3_backup* backup =
      sqlite3_backup_init(copy.handles_->database.get(), "main", handles_->database.get(), "main");
  if (!backup) throw copy.handles_->lastError();
  const int status = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (status != SQLITE_DONE) throw SqlError(status, "the copy was cut short");
}

}  // namespace quonta
