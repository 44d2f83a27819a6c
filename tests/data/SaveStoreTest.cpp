/*
 * Checks how save values turn into rows of etc_data_quon and back, by calling encode and decode
 * directly and by assigning, flushing and reopening a store. The sql method of the folder reads or
 * changes the table without going through the store, which shows what was really written. Numbers
 * in plain lists come back as texts, while typed vectors keep their element type. The last tests
 * make a write or the opening fail and check the message and what is left in the database.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "data/SaveCodec.h"
#include "data/SaveFolder.h"
#include "runtime/Error.h"

namespace quonta::test {
namespace {

// An empty code makes a plain array; a code such as "VI" makes a typed vector and is stored as the
// row's type.
SaveValue list(std::vector<SaveValue> elements, std::string vectorCode = "") {
  return SaveValue::List{std::move(elements), std::move(vectorCode)};
}

TEST(SaveStore, EveryKindOfValueHasItsStoredFormAndComesBack) {
  const SaveValue hole;
  // Each element ends with a line feed, so {hole, 2, 0} is stored as "\n2\n0\n" and the hole
  // returns as an empty text. In a nested list each cell also ends with a tab. The 7 among lists
  // is written without one, so it returns as an empty list. NAN becomes an empty line in a plain
  // list but 0 in a number vector.
  const struct {
    SaveValue live;
    std::string type, text;
    SaveValue afterRestart;
  } cases[] = {
      {1, "P", "1", "1"},
      {std::int64_t{4'000'000'000}, "P", "4000000000", "4000000000"},
      {true, "P", "true", true},
      {"猫'; --\n", "P", "猫'; --\n", "猫'; --\n"},
      {"", "P", "", ""},
      {list({}), "A", "", list({})},
      {list({hole, 2, 0}), "A", "\n2\n0\n", list({"", "2", "0"})},
      {list({false, nullptr, NAN, "undefined"}), "A", "false\nnull\n\n\n", list({false, "null", "", ""})},
      {list({list({1, true}), list({}), 7}), "AA", "1\ttrue\t\n\n7\n",
       list({list({"1", true}), list({}), list({})})},
      {list({-3, 4}, "VI"), "VI", "-3\n4\n", list({-3, 4}, "VI")},
      {list({4e9}, "VUI"), "VUI", "4000000000\n", list({4e9}, "VUI")},
      {list({1.5, NAN}, "VN"), "VN", "1.5\n0\n", list({1.5, 0}, "VN")},
      {list({"true", nullptr}, "VS"), "VS", "true\nnull\n", list({"true", nullptr}, "VS")},
      {list({list({true, false}, "VB")}, "VVB"), "VVB", "true\tfalse\t\n",
       list({list({true, false}, "VB")}, "VVB")},
  };
  // One key takes them all in turn, so each also replaces a row of another type.
  SaveFolder saves;
  for (const auto& [live, type, text, afterRestart] : cases) {
    SCOPED_TRACE(type + " " + text);
    MySqlLite& so = saves.open();
    so.data["k"] = live;
    so.flush();
    EXPECT_EQ(saves.sql("SELECT key, type, value FROM etc_data_quon"), (SqlRows{{"k", type, text}}));
    EXPECT_EQ(saves.open().data["k"], afterRestart);
  }
}

TEST(SaveStore, ReadsWindowsLineEndsAndRefusesWhatItCannotEncode) {
  // The carriage returns are dropped, and "cut" is no element because no line end follows it.
  EXPECT_EQ(decode({"A", "1\r\n2\r\ncut"}), list({"1", "2"}));
  // Line feed and tab are the separators of the two levels. A text containing its own separator
  // would come back split, and a third level has no separator left, so encode throws for these.
  EXPECT_THROW(encode(list({"two\nlines"})), rt::Error);
  EXPECT_THROW(encode(list({list({"two\tcells"})})), rt::Error);
  EXPECT_THROW(encode(list({list({list({})})})), rt::Error);
}

TEST(SaveStore, IntegerConversionCutsFractionsAndTakesTheRestForZero) {
  // Fractions are cut towards zero, so " -3.9 " gives -3 and not -4, and the blanks around it do
  // no harm. The whole text has to be a number that fits: "12x" and "1e99" both give 0.
  const std::pair<SaveValue, int> cases[] = {{"12", 12}, {" -3.9 ", -3}, {true, 1},   {"", 0},   {"12x", 0},
                                             {{}, 0},    {nullptr, 0},   {"1e99", 0}, {"nan", 0}};
  for (const auto& [value, number] : cases) EXPECT_EQ(value.toInt(), number);
}

TEST(SaveStore, FlushWritesOnlyWhatChanged) {
  SaveFolder saves;
  MySqlLite& first = saves.open();
  first.data = {{"five", 5}, {"empty", ""}, {"array", list({1})}, {"nulled", 1}, {"erased", 1}};
  first.flush();
  saves.sql("CREATE TABLE log (key)");
  // Logs the key of each updated row, so a needless rewrite shows up. Inserts and deletions do not
  // fire it.
  saves.sql("CREATE TRIGGER t AFTER UPDATE ON etc_data_quon BEGIN INSERT INTO log VALUES (new.key); END");

  MySqlLite& so = saves.open();
  // Loaded as the text "5", which counts as equal to the number, so the row stays untouched. The
  // same holds for 0 assigned over an empty text.
  so.data["five"] = 5;
  so.data["empty"] = 0;
  so.data["array"].slot(0) = 1;  // loaded as a text, so this is a change
  // Assigning null deletes the row, whereas erasing the key from the data leaves its row in the
  // table.
  so.data["nulled"] = nullptr;
  so.data.erase("erased");
  so.flush();
  // A second flush has nothing left to write; otherwise "array" would stand in the log twice.
  so.flush();

  EXPECT_EQ(saves.sql("SELECT key FROM log"), (SqlRows{{"array"}}));
  EXPECT_EQ(saves.sql("SELECT key FROM etc_data_quon ORDER BY key"),
            (SqlRows{{"array"}, {"empty"}, {"erased"}, {"five"}}));
}

TEST(SaveStore, RowOfUnknownTypeIsSkippedAndKeptUntilItsKeyIsAssigned) {
  SaveFolder saves;
  saves.open();
  saves.sql("INSERT INTO etc_data_quon VALUES ('future', '7', 'X')");

  MySqlLite& so = saves.open();
  // The skipped row reads like an absent key, as 0, and the following flush must not write that
  // over it.
  EXPECT_EQ(so.data["future"].toInt(), 0);
  so.flush();
  EXPECT_EQ(saves.sql("SELECT * FROM etc_data_quon"), (SqlRows{{"future", "7", "X"}}));

  so.data["future"] = 8;
  so.flush();
  EXPECT_EQ(saves.sql("SELECT * FROM etc_data_quon"), (SqlRows{{"future", "8", "P"}}));
}

TEST(SaveStore, FailedFlushIsRolledBackWholeAndStopsTheStore) {
  SaveFolder saves;
  MySqlLite& so = saves.open();
  so.data["a"] = 1;
  so.flush();

  so.data["a"] = 2;
  // Too large for the disk limit below, so the flush fails as a whole and the new value of "a" has
  // to be undone along with it.
  so.data["b"] = std::string(200'000, 'x');
  {
    const FullDisk full(64'000);
    so.flush();
  }
  EXPECT_THAT(saves.lastMessage(), testing::StartsWith("データの書き込みに失敗しました。"));
  EXPECT_THAT(saves.lastMessage(), testing::EndsWith("残容量：5,000,000,000 byte"));

  // There is room again, but the store has stopped after the failure: it neither writes nor shows
  // a second notice, and a reopened store finds the old value of "a" and no "b".
  so.flush();
  EXPECT_EQ(saves.notices.size(), 1u);
  EXPECT_EQ(saves.open().data, (SaveData{{"a", "1"}}));
}

TEST(SaveStore, ForeignTableShowsTheSqlError) {
  SaveFolder saves;
  // No store has been opened yet to create the folder, and the table must exist beforehand with a
  // column that the store does not know.
  create_directories(saves.storage);
  saves.sql("CREATE TABLE etc_data_quon (other)");
  EXPECT_TRUE(saves.open().data.empty());
  EXPECT_THAT(saves.lastMessage(), testing::StartsWith("SQLエラー<br>-------------------<br><br>1<br>"));
}

}  // namespace
}  // namespace quonta::test
