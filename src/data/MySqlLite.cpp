/*
 * Keeps the save values in memory and mirrors them to one key/value table. Construction creates
 * the table, loads its rows into `data` and copies that to `dataLast_`. A flush compares the two
 * key by key, turns the differences into statements and hands them to `OneSQL` as one transaction.
 * `dataLast_` moves on only after the commit, so it goes on describing what the table holds.
 */
#include "data/MySqlLite.h"

#include "data/ErrorNotice.h"
#include "data/OneSQL.h"
#include "data/SaveCodec.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

/// The statement that brings a key's row up to date; nothing if it is so already.
std::optional<OneSQL::Statement> statementFor(const std::string& table, const std::string& key,
                                              const SaveValue& before, const SaveValue& now) {
  if (now.isNothing()) {
    const bool onlyRead = now.as<SaveValue::Absent>() && before.isNothing();
    // An absent entry with nothing before it needs no statement. An assigned null goes on to the
    // DELETE even then, because the table may hold a row for the key that the loading skipped.
    if (onlyRead) return std::nullopt;
    return {{"DELETE FROM " + table + " WHERE key = :key", {key}}};
  }
  if (isUnchanged(before, now)) return std::nullopt;

  const auto [type, text] = encode(now);
  if (before.isNothing()) {
    // The key may have a row that the loading skipped.
    return {{"INSERT OR REPLACE INTO " + table + " (key,value,type) VALUES (:key,:value,:type)",
             {key, text, type}}};
  }
  return {{"UPDATE " + table + " SET value = :value, type = :type WHERE key = :key", {text, type, key}}};
}

}  // namespace

std::unique_ptr<MySqlLite> MySqlLite::getLocal(Main& main, const std::string& appPrefix) {
  const rt::Runtime& runtime = rt::runtime();
  return std::make_unique<MySqlLite>(std::make_unique<OneSQL>(OneSQL::Setup{
      .appPrefix = appPrefix,
      .storageDir = runtime.storageDir,
      .packageDir = runtime.packageDir,
      .createsMaster = runtime.device.isWindows(),
      .showNotice = [&main](Notice notice) { ErrorNotice::show(main, std::move(notice)); },
  }));
}

MySqlLite::MySqlLite(std::unique_ptr<OneSQL> layer)
    : oneSQL_(std::move(layer)), table_("etc_data_" + oneSQL_->appPrefix()) {
  oneSQL_->execute({"CREATE TABLE IF NOT EXISTS " + table_ +
                    " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))"});
  load();
}

MySqlLite::~MySqlLite() = default;

void MySqlLite::load() {
  for (const auto& row : oneSQL_->selectAction({"SELECT key, value, type FROM " + table_})) {
    // A row with an unknown type code decodes to nothing: its key stays out of `data`, and the row
    // stays in the table.
    if (auto value = decode({.type = row[2], .text = row[1]})) data[row[0]] = std::move(*value);
  }
  dataLast_ = data;
}

void MySqlLite::flush() {
  if (oneSQL_->isBlocked()) return;
  std::vector<OneSQL::Statement> statements;
  SaveData written;
  for (auto& [key, value] : data) {
    // The holes are filled in `data` itself, before the comparison, so the game goes on with the
    // same values that the row receives.
    fillHoles(value);
    if (auto statement = statementFor(table_, key, dataLast_[key], value)) {
      statements.push_back(std::move(*statement));
      written[key] = value;
    }
  }
  // After a failure `dataLast_` still shows the old rows, so the differences are not forgotten.
  if (!oneSQL_->flush(statements)) return;
  for (auto& [key, value] : written) dataLast_[key] = std::move(value);
}

void MySqlLite::backupEXE() { oneSQL_->backupEXE(); }

}  // namespace quonta
