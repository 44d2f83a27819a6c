#pragma once

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/MySqlLite.h"
#include "data/OneSQL.h"
#include "runtime/Files.h"

namespace quonta::test {

/// A storage folder and a package on the real disk, in which save stores can be opened one after another.
class SaveFolder {
  rt::TemporaryFolder folder_;

 public:
  /// Ends the last run and starts the next.
  MySqlLite& open() {
    close();
    notices.clear();
    store_ = std::make_unique<MySqlLite>(std::make_unique<OneSQL>(OneSQL::Setup{
        .appPrefix = "quon",
        .storageDir = storage,
        .packageDir = folder_.path(),
        .createsMaster = createsMaster,
        .showNotice = [this](Notice notice) { notices.push_back(std::move(notice)); },
        .freeSpace = [this](const auto&) { return freeSpace; },
    }));
    return *store_;
  }
  void close() { store_.reset(); }

  /// Runs SQL on the database behind the store's back.
  SqlRows sql(const std::string& statement) const {
    return SqlConnection(database, SqlConnection::Mode::CREATE).run(statement);
  }
  /// The key's stored text in the backup.
  std::string backedUp(const std::string& key) const {
    SqlConnection connection(backup, SqlConnection::Mode::READ);
    return connection.run("SELECT value FROM etc_data_quon WHERE key = ?", {key}).at(0).at(0);
  }
  /// Makes the database so many seconds newer than the backup.
  void dateDatabase(int seconds) const {
    last_write_time(database, last_write_time(backup) + std::chrono::seconds(seconds));
  }
  std::string lastMessage() const { return notices.empty() ? "" : notices.back().message; }

  const std::filesystem::path storage = folder_.path() + "/storage";
  const std::filesystem::path database = storage / "quonDB.db";
  const std::filesystem::path journal = storage / "quonDB.db-journal";
  const std::filesystem::path backup = storage / "quonDB_BACKUP.db";
  const std::filesystem::path master = folder_.path() + "/quonDB_Master.db";
  bool createsMaster = true;
  std::uintmax_t freeSpace = 5'000'000'000;
  std::vector<Notice> notices;

 private:
  std::unique_ptr<MySqlLite> store_;
};

/// While it lives, no file of this process can be written beyond that size.
class FullDisk {
 public:
  explicit FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit before_{};
  void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace quonta::test
