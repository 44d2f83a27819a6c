/*
 * Joins fixed Japanese wording with error codes, byte counts and dates into the finished notices.
 * The two load failures, for master data and save data, are built alike: the code, the noun for
 * what failed, then the shared restart steps. The file-local helpers each supply one fragment,
 * which the public functions append or prepend. Outside text enters only through the SQL notice,
 * which escapes it.
 */
#include "data/SaveMessages.h"

#include <chrono>
#include <ctime>

#include "data/SqlConnection.h"
#include "frame/MyUtil.h"
#include "runtime/display/TextField.h"

namespace quonta::SaveMessages {
namespace {

// Starts in mid-sentence with a particle, so the caller must put a noun directly before it. It
// ends after step 2; `saveData` appends step 3, so a change in the number of steps here must be
// carried over there.
constexpr const char* RESTART_STEPS =
    "の読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>"
    "<br> 【手順その１】<br>アプリを再起動してください。<br>"
    "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
    "端末の電源を再起動し、アプリを起動してください。<br>";

std::string errorCode(int code) { return "<br> エラーコード：" + std::to_string(code) + "　"; }

std::string remaining(std::uintmax_t bytes) {
  return "<br>残容量：" + MyUtil::numberFormat(static_cast<double>(bytes)) + " byte";
}

std::string fileDateToString(std::filesystem::file_time_type time) {
  using namespace std::chrono;
  // File times may count from another epoch than `time_t`, so they pass through the system clock
  // first.
  const std::time_t unixTime = system_clock::to_time_t(floor<seconds>(file_clock::to_sys(time)));
  const std::tm* local = std::localtime(&unixTime);
  if (!local) return "?";
  using std::to_string;
  // `tm_year` counts from 1900 and `tm_mon` from 0, so 124 and 0 print as 2024年1月. Nothing is
  // padded: five past nine reads 9時5分.
  return to_string(local->tm_year + 1900) + "年" + to_string(local->tm_mon + 1) + "月" +
         to_string(local->tm_mday) + "日 " + to_string(local->tm_hour) + "時" + to_string(local->tm_min) +
         "分" + to_string(local->tm_sec) + "秒";
}

}  // namespace

std::string freeSpace(std::uintmax_t bytes) {
  return "空き容量が不足しています。<br>50MB 以上の空き容量が必要です" + remaining(bytes);
}

std::string masterFailure(int code) { return errorCode(code) + "マスターデータ" + RESTART_STEPS; }

std::string saveData(int code, std::optional<std::filesystem::file_time_type> backupTime) {
  const std::string message = errorCode(code) + "\tセーブデータ" + RESTART_STEPS;
  if (!backupTime) return message;
  return message +
         "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>"
         "バックアップデータを使用します。<br>"
         "バックアップデータを使用するボタンを押してください。<br>バックアップは  【" +
         fileDateToString(*backupTime) +
         "】 までのデータになります。以降のデータは消失します。<br>"
         "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。";
}

std::string writeFailure(std::uintmax_t freeBytes) {
  return "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。" +
         remaining(freeBytes);
}

// SQLite's details can quote a piece of the statement, and a "<" in it would otherwise be read as
// markup.
std::string sqlError(const SqlError& error) {
  return "SQLエラー<br>-------------------<br><br>" + std::to_string(error.number) + "<br>" +
         rt::TextField::escapeMarkup(error.message()) + "<br>" + rt::TextField::escapeMarkup(error.what());
}

}  // namespace quonta::SaveMessages
