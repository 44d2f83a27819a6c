// Kills a process at each of its writes to the disk in turn, and looks at what it leaves behind.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "data/SaveFolder.h"

namespace quonta::test {
namespace {

int writesToLive = 0;

/// A write of SQLite's that tears: the fatal one gets half of its bytes out.
template <class Offset>
ssize_t tearingWrite(int file, const void* bytes, size_t count, Offset offset) {
  if (writesToLive-- > 0) return pwrite(file, bytes, count, offset);
  [[maybe_unused]] const auto written = pwrite(file, bytes, count / 2, offset);
  return raise(SIGKILL);
}

/// The deletion of the journal is the commit.
int fatalUnlink(const char* path) { return writesToLive-- > 0 ? unlink(path) : raise(SIGKILL); }

/// Does the work in a process that is killed after so many writes; false if it finished first.
bool killedDuring(const std::function<void()>& work, int writes) {
  const pid_t child = fork();
  if (child == 0) {
    writesToLive = writes;
    sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
    const auto replace = [&](const char* name, auto* function) {
      system->xSetSystemCall(system, name, reinterpret_cast<sqlite3_syscall_ptr>(function));
    };
    replace("pwrite", tearingWrite<off_t>);
    replace("pwrite64", tearingWrite<off64_t>);
    replace("unlink", fatalUnlink);
    work();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(status == 0 || (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)) << status;
  return status != 0;
}

/// Several keys over several pages, all of which tell the generation.
SaveData generation(int number) {
  const std::string text = std::to_string(number);
  return {{"number", text}, {"long", std::string(6000, 'a' + number % 26)}, {"tail", text}};
}

void save(MySqlLite& so, int number) {
  so.data = generation(number);
  so.flush();
  so.backupEXE();
}

TEST(SaveCrash, KilledInAFlushOrABackupReopensToTheOldStateOrTheNew) {
  SaveFolder saves;
  save(saves.open(), 0);
  saves.close();

  int current = 0, rolledBack = 0, killedInBackup = 0;
  for (int writes = 0; killedDuring([&] { save(saves.open(), current + 1); }, writes); ++writes) {
    SCOPED_TRACE(writes);
    const int backedUp = std::stoi(saves.backedUp("number"));
    const SaveData data = saves.open().data;
    saves.close();
    ASSERT_EQ(saves.lastMessage(), "");
    ASSERT_TRUE(data == generation(current) || data == generation(current + 1));

    const bool committed = data == generation(current + 1);
    ++(committed ? killedInBackup : rolledBack);
    current += committed;
    ASSERT_LE(backedUp, current);
    ASSERT_EQ(saves.backedUp("tail"), std::to_string(backedUp));
  }
  EXPECT_GT(rolledBack, 5);
  EXPECT_GT(killedInBackup, 2);
  EXPECT_EQ(saves.open().data, generation(current + 1));
  EXPECT_EQ(saves.backedUp("number"), std::to_string(current + 1));
}

TEST(SaveCrash, KilledInTheVeryFirstRunStartsAgainWithoutANotice) {
  int writes = 0;
  for (bool killed = true; killed; ++writes) {
    SaveFolder saves;
    killed = killedDuring([&] { save(saves.open(), 1); }, writes);
    const SaveData data = saves.open().data;
    ASSERT_EQ(saves.lastMessage(), "") << writes;
    ASSERT_TRUE(data.empty() || data == generation(1)) << writes;
  }
  EXPECT_GT(writes, 10);
}

TEST(SaveCrash, KilledInARestoreRestoresAtTheNextStart) {
  SaveFolder saves;
  save(saves.open(), 7);
  saves.close();
  rt::writeFile(saves.database, "no database");
  saves.dateDatabase(-1);

  int writes = 0;
  for (; killedDuring([&] { saves.open(); }, writes); ++writes) {
    ASSERT_EQ(rt::readFile(saves.database), "no database");
  }
  EXPECT_GT(writes, 2);
  EXPECT_EQ(saves.open().data, generation(7));
}

}  // namespace
}  // namespace quonta::test
