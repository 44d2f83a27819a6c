#pragma once

#include <memory>
#include <string>

#include "data/SaveValue.h"

namespace quonta {

class Main;
class OneSQL;

/// The save store: everything that the game keeps between runs (docs/saves.md). Read and assign `data`
/// freely, then flush:
///
///     if (so.data["install"].toInt() == 0) { so.data["install"] = 1; so.flush(); }
///
/// A failure of the storage never throws: it puts up the error notice, and the game goes on in memory.
class MySqlLite {
 public:
  /// Opens the app's store in the storage folder. Its error notice appears on top of `main`.
  static std::unique_ptr<MySqlLite> getLocal(Main& main, const std::string& appPrefix);

  /// Loads the whole table, which is created if need be.
  explicit MySqlLite(std::unique_ptr<OneSQL> layer);
  ~MySqlLite();

  /// Assigning `nullptr` deletes a key at the next flush; erasing it from the map leaves its row alone.
  SaveData data;

  /// Writes the keys that changed since the last flush, all of them or none.
  void flush();
  /// Renews the backup if anything was written since the last one.
  void backupEXE();

 private:
  void load();

  std::unique_ptr<OneSQL> oneSQL_;
  std::string table_;
  /// What the table holds.
  SaveData dataLast_;
};

}  // namespace quonta
