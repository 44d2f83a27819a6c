/*
 * Damages the save database, its backup or the master file, reopens the store and checks which
 * data comes back and which notice the player gets. Played leaves an older value in the backup
 * than in the database, so the value read afterwards tells which of the two files was used.
 * DamagedSave runs its tests once for each entry of DAMAGES. The date given to the database
 * decides the way of a restore: level with the backup it happens while opening, later than the
 * backup it waits for the action of a notice.
 */
#include <gmock/gmock.h>

#include <functional>

#include "data/SaveFolder.h"
#include "data/SaveMessages.h"

namespace quonta::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr std::size_t PAGE = 4096;

// The function changes the file's bytes in place. The name becomes the end of a generated test
// name, so it has to be unique and made of plain letters and digits.
struct Damage {
  const char* name;
  std::function<void(std::string&)> apply;
};
// The entries for the table page and the key need a database longer than one page: they work on
// the bytes from 4096 on, and a shorter file would make replace or at throw instead of producing
// damage.
const Damage DAMAGES[] = {
    {"Emptied", [](std::string& bytes) { bytes.clear(); }},
    {"CutToOneByte", [](std::string& bytes) { bytes.resize(1); }},
    {"CutAfterAPage", [](std::string& bytes) { bytes.resize(PAGE); }},
    {"LastByteCut", [](std::string& bytes) { bytes.pop_back(); }},
    {"Zeroed", [](std::string& bytes) { bytes.assign(bytes.size(), 0); }},
    {"TablePageZeroed", [](std::string& bytes) { bytes.replace(PAGE, PAGE, PAGE, 0); }},
    {"KeyChanged", [](std::string& bytes) { bytes.at(bytes.find("k", PAGE)) = 'j'; }},
    {"Garbage", [](std::string& bytes) { bytes.assign(5000, 'g'); }},
};

/// A finished run whose backup says "kept" and whose database has gone on to "newer".
struct Played : SaveFolder {
  Played() {
    MySqlLite& so = open();
    so.data["k"] = "kept";
    so.flush();
    // Taken between the two flushes, so that the backup holds the first value while the database
    // moves on to the second.
    so.backupEXE();
    so.data["k"] = "newer";
    so.flush();
    close();
  }
};

class DamagedSave : public testing::TestWithParam<Damage> {
 protected:
  void damage(const fs::path& file) {
    std::string bytes = rt::readFile(file).value();
    GetParam().apply(bytes);
    ASSERT_TRUE(rt::writeFile(file, bytes));
  }
  Played saves;
};
// With the empty prefix a test is called, for example, DamagedSave.NeverReplacesTheBackup/Zeroed.
INSTANTIATE_TEST_SUITE_P(, DamagedSave, testing::ValuesIn(DAMAGES),
                         [](const auto& info) { return info.param.name; });

TEST_P(DamagedSave, IsRestoredSilentlyFromABackupThatIsAsRecent) {
  damage(saves.database);
  // With 0 the backup counts as no older than the database, so opening restores it unasked.
  // Reading "kept" and not "newer" proves where the data came from.
  saves.dateDatabase(0);
  EXPECT_EQ(saves.open().data["k"], "kept");
  EXPECT_EQ(saves.lastMessage(), "");
}

TEST_P(DamagedSave, NewerThanTheBackupIsRestoredOnlyByThePlayerAndOnlyOnce) {
  damage(saves.database);
  saves.dateDatabase(1);
  // Restoring here would give up what was saved after the backup, so the store opens empty and
  // leaves the choice to the player.
  EXPECT_TRUE(saves.open().data.empty());
  ASSERT_THAT(saves.lastMessage(), HasSubstr("エラーコード：1　\tセーブデータの読み込みに失敗しました。"));
  // Month and day must come without a leading zero: 3月5日 matches, 03月05日 does not.
  EXPECT_THAT(saves.lastMessage(), testing::ContainsRegex("【20[0-9]+年[1-9][0-9]?月[1-9][0-9]?日 [0-9]+時"));

  // A rollback journal belongs to the database it was written for. If it outlived the restore,
  // SQLite could apply it to the restored file, so the restore has to delete it as well.
  rt::writeFile(saves.journal, "left over from the damaged file");
  // Copied, because running the action adds a notice to the list that holds this one. Two runs
  // must end with two notices in all, the offer and one result.
  const Notice offer = saves.notices.back();
  EXPECT_EQ(offer.buttonText, "バックアップデータを使う");
  offer.action();
  offer.action();
  EXPECT_EQ(saves.notices.size(), 2u);
  EXPECT_EQ(saves.lastMessage(), SaveMessages::RESTORE_DONE);
  EXPECT_FALSE(exists(saves.journal));
  EXPECT_EQ(saves.open().data["k"], "kept");
}

TEST_P(DamagedSave, NeverReplacesTheBackup) {
  MySqlLite& so = saves.open();
  so.data["k"] = "newest";
  // Without a written change backupEXE would have nothing to copy, and the backup would stay as it
  // was even if the damage went unnoticed.
  so.flush();
  damage(saves.database);
  so.backupEXE();
  EXPECT_EQ(saves.backedUp("k"), "kept");
}

TEST(SaveRecovery, DamagedBackupFailsBothRestoresAndLeavesTheDatabaseAlone) {
  Played saves;
  rt::writeFile(saves.database, "no database");
  rt::writeFile(saves.backup, "no backup");
  saves.dateDatabase(1);
  saves.open();
  Notice(saves.notices.at(0)).action();
  EXPECT_EQ(saves.lastMessage(), SaveMessages::RESTORE_FAILURE);

  // Now the database is older than the backup, so opening tries the restore by itself. That fails
  // too, and the database must keep the bytes it had.
  saves.dateDatabase(-1);
  saves.open();
  EXPECT_EQ(saves.lastMessage(), SaveMessages::RESTORE_FAILURE);
  EXPECT_EQ(rt::readFile(saves.database), "no database");
}

// With no backup to offer, the notice lacks both the sentence about it and the button text, and
// opening must not copy the damaged file into a new backup.
TEST(SaveRecovery, WithoutABackupNoneIsOfferedOrMadeOfTheDamage) {
  SaveFolder saves;
  rt::writeFile(saves.database, "no database");
  saves.open();
  EXPECT_THAT(saves.lastMessage(), HasSubstr("セーブデータの読み込みに失敗しました。"));
  EXPECT_THAT(saves.lastMessage(), Not(HasSubstr("バックアップ")));
  EXPECT_EQ(saves.notices.at(0).buttonText, "");
  EXPECT_FALSE(exists(saves.backup));
}

TEST(SaveRecovery, DeletedBackupIsMadeAgainAndDeletedDatabaseStartsAfresh) {
  Played saves;
  remove(saves.backup);
  saves.open();
  // Opening alone has made this backup: nothing was flushed or backed up since the old one was
  // removed.
  EXPECT_EQ(saves.backedUp("k"), "newer");

  saves.close();
  // A missing database is not treated as a damaged one: the backup still exists, yet the store
  // starts empty and shows no message.
  remove(saves.database);
  EXPECT_TRUE(saves.open().data.empty());
  EXPECT_EQ(saves.lastMessage(), "");
}

TEST(SaveRecovery, BackupFollowsWritesOnlyAndIsTriedAgainAfterAFailure) {
  Played saves;
  MySqlLite& so = saves.open();
  // Looking up an absent key does not count as a change, so the flush and the backup after it
  // leave the old backup in place.
  EXPECT_EQ(so.data["never written"].toInt(), 0);
  so.flush();
  so.backupEXE();
  EXPECT_EQ(saves.backedUp("k"), "kept");

  so.data["k"] = "newest";
  so.flush();
  {
    // The disk is full until this block ends. The failed attempt must keep the old backup and also
    // remember that one is still due, or the second backupEXE would skip "newest".
    const FullDisk full(PAGE);
    so.backupEXE();
  }
  EXPECT_EQ(saves.backedUp("k"), "kept");
  so.backupEXE();
  EXPECT_EQ(saves.backedUp("k"), "newest");
  EXPECT_EQ(saves.lastMessage(), "");
}

TEST(SaveStart, NeedsFiftyMegabytes) {
  SaveFolder saves;
  // One byte short of the limit, which counts 50 MB as 50,000,000 bytes. A store refused for this
  // reason must write nothing, neither on flush nor on backup; exactly 50,000,000 is enough.
  saves.freeSpace = 49'999'999;
  MySqlLite& so = saves.open();
  so.data["k"] = 1;
  so.flush();
  so.backupEXE();
  EXPECT_EQ(saves.lastMessage(),
            "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>残容量：49,999,999 byte");
  EXPECT_TRUE(is_empty(saves.storage));

  saves.freeSpace = 50'000'000;
  saves.open();
  EXPECT_EQ(saves.lastMessage(), "");
}

TEST(SaveStart, NeedsTheMasterWhichOnlyTheDesktopCreates) {
  SaveFolder saves;
  saves.createsMaster = false;
  saves.open();
  EXPECT_EQ(saves.lastMessage(), SaveMessages::MASTER_MISSING);

  saves.createsMaster = true;
  saves.open();
  EXPECT_EQ(saves.lastMessage(), "");
  EXPECT_TRUE(exists(saves.master));
}

TEST(SaveStart, DamagedMasterIsReportedBeforeAnyRestore) {
  Played saves;
  rt::writeFile(saves.master, "no master");
  rt::writeFile(saves.database, "no database");
  // This date would normally have the database restored while opening. Its unchanged bytes show
  // that the damaged master ends the opening first.
  saves.dateDatabase(0);
  saves.open();
  EXPECT_THAT(saves.lastMessage(), HasSubstr("エラーコード：3　マスターデータの読み込みに失敗しました。"));
  EXPECT_EQ(rt::readFile(saves.database), "no database");
}

TEST(SaveStart, DiskThatRefusesTheTableShowsTheWriteFailure) {
  SaveFolder saves;
  {
    const FullDisk full(100);
    saves.open();
  }
  EXPECT_THAT(saves.lastMessage(), HasSubstr("データの書き込みに失敗しました。"));
  // The same folder opens without a message once the disk accepts data, so the failed attempt left
  // nothing behind that hinders a new start.
  saves.open();
  EXPECT_EQ(saves.lastMessage(), "");
}

}  // namespace
}  // namespace quonta::test
