#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace quonta {

class SqlError;

/// What the save store's error notice says. All texts are markup for a text field.
namespace SaveMessages {

inline constexpr const char* MASTER_MISSING = "マスターデータが存在しません";
inline constexpr const char* RESTORE_BUTTON = "バックアップデータを使う";
inline constexpr const char* RESTORE_DONE =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
inline constexpr const char* RESTORE_FAILURE = "バックアップデータから復旧できませんでした。";

std::string freeSpace(std::uintmax_t bytes);
std::string masterFailure(int code);
/// Explains the restore only if there is a backup, given by the time it was made.
std::string saveData(int code, std::optional<std::filesystem::file_time_type> backupTime);
std::string writeFailure(std::uintmax_t freeBytes);
std::string sqlError(const SqlError& error);

}  // namespace SaveMessages
}  // namespace quonta
