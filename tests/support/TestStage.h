/*
 * Builds a package on disk in which one stage has plain art, a generated script and a simple box,
 * and plays the real game on it. `TestPackage` links the shared files, writes the stage's own and
 * swaps classes in the library's global registry until it is destroyed. `TestStage` owns such a
 * package, starts the game on it, unlocks the stage if need be and enters it. Its tests then act
 * through the walkthrough player and look into the `TestBox`.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <sstream>

#include "data/Pro.h"
#include "stage/Catalogue.h"
#include "walkthrough/Game.h"
#include "walkthrough/Script.h"

namespace quonta::test {

/// A box with two views and three keys; 2 then 1 opens it. Key 3 gives `nextGift`, and item 2 on the lid
/// opens it too.
class TestBox : public HAKO_BASE {
 public:
  explicit TestBox(const std::string& tag) : HAKO_BASE("HAKO_" + tag) { latchTaps(keys_, keyLatch_); }

  void restartStep(bool hierarchy) override {
    HAKO_BASE::restartStep(hierarchy);
    // A wrong answer ends here too, so the next attempt starts from no keys.
    entry.clear();
  }
  void play_loop() override {
    HAKO_BASE::play_loop();
    // Both latches are read before the pause check, so a tap made during a pause is used up and
    // does not act when the pause ends.
    const auto key = take(keyLatch_);
    const bool asked = take(clearShinseiFlg);
    if (isPaused()) return;
    if (key == 3) {
      // The first press gives item 1, the next item 2. This key never joins `entry`.
      itemGetFlg = nextGift++;
    } else if (key) {
      // Keys 1 and 2 are recorded, then the box pauses for `flashTicks`, so a test must let those
      // ticks pass before the next key counts.
      entry.push_back(*key);
      pause(flashTicks);
    } else if (asked && !judge(entry == std::vector{2, 1}, "SE_KI_OPEN")) {
      // Reached when no key was waiting and the whole entry is not exactly 2, 1; pressing 2, 1, 1
      // fails as well. A key taken in the same tick wins, and the request to judge is lost.
      restartStep(false);
    }
  }
  // The order matters: `judge` is called only once item 2 is known to be over the lid, so other
  // items have no effect.
  bool hitTestMC(const SwipeItemMC& item) override {
    return item.getItemNo() == 2 && item.isOver(child("_hitArea1MC")) && judge(true, "");
  }

  std::vector<int> entry;
  int nextGift = 1;
  int flashTicks = 4;

 private:
  // Initialised after the base class, which must have set `gimic1MC` by then. The three clips are
  // `_key1MC` to `_key3MC` in the art from `writeArt`.
  ClipRow keys_{*gimic1MC, "_key#MC", 1, 3};
  std::optional<int> keyLatch_;
};

struct StageSetup {
  std::string tag = "TIME";
  /// The rows of a block, after its first, as "tag speaker speech" with '|' between them.
  std::map<std::string, std::string> blocks = {};
  /// The items that have a close-up of two frames.
  std::vector<int> zooms = {};
  /// Classes that stand in for the game's own, by name.
  std::map<std::string, rt::Library::Factory> classes = {};
  rt::Device device = rt::Device::profile(rt::DeviceKind::DESKTOP);
  int drawingThreads = 0;
};

/// The real screens around one stage of bare rectangles, so that tests depend on no stage's art, script or
/// answer. The tutorial keeps its own box class; other stages get a `TestBox`.
class TestPackage {
 public:
  // Taken by value because the box and close-up classes are added to the copy.
  explicit TestPackage(StageSetup setup) {
    linkSharedFiles();
    writeScript(setup);
    writeArt(setup);
    if (setup.tag != "NEKOKAN") {
      // Replaces even a box class that the test put under this name. The tag is copied into the
      // factory, which outlives `setup`.
      setup.classes["hako.HAKO_" + setup.tag] = [tag = setup.tag] { return std::make_shared<TestBox>(tag); };
    }
    // A class given by the test stays; otherwise an empty factory is registered for the close-up.
    for (const int itemNo : setup.zooms)
      setup.classes.try_emplace("kakudaiItem." + zoomName(setup.tag, itemNo));
    // Registering returns the factory that was there before, kept for the destructor to put back.
    // Packages that overlap must therefore end in reverse order.
    for (const auto& [name, factory] : setup.classes)
      replaced_[name] = rt::Library::registerClass(name, factory);
  }
  ~TestPackage() {
    for (const auto& [name, factory] : replaced_) rt::Library::registerClass(name, factory);
  }

  const std::string& path() const { return folder_.path(); }

 private:
  static std::string zoomName(const std::string& tag, int itemNo) {
    return tag + "_KAKUDAI_" + std::to_string(itemNo) + "_MC";
  }

  void linkSharedFiles() const {
    namespace fs = std::filesystem;
    const fs::path from = rt::programFolder(), to = path();
    // Takes a path relative to the program folder. The parent folders come first, since making a
    // symlink does not create them.
    const auto link = [&](const fs::path& file) {
      fs::create_directories((to / file).parent_path());
      fs::create_symlink(from / file, to / file);
    };
    for (const char* file : {"application.xml", "quonDB_Master.db", "textfile/stageData.txt"}) link(file);
    for (const auto& entry : fs::recursive_directory_iterator(from / "assets")) {
      const fs::path file = entry.path().lexically_relative(from);
      // The real stage art is left out because `writeArt` writes files there under the same names,
      // and writing through a link could change the originals.
      if (entry.is_regular_file() && !file.string().starts_with("assets/stages/")) link(file);
    }
  }

  void writeScript(const StageSetup& setup) const {
    std::string table = setup.tag + "\ttag\tchar\tspeech\n";
    for (const std::string block : {"scenario_1", "scenario_2", "scenario_3", "talk_1_1", "talk_1_2",
                                    "talk_1_3", "tutorial_1", "tutorial_2"}) {
      // The first speech of a block is the block's own name, so a test can tell which one is
      // showing.
      table += "-\t" + block + "\t客\t" + block + "\n";
      std::istringstream rows(setup.blocks.contains(block) ? setup.blocks.at(block) : "");
      for (std::string row; std::getline(rows, row, '|');) {
        // Spaces become column breaks, so a speech cannot contain one: "a b c|d e f" gives two
        // rows of three fields after the dash. A block without text has just its first row and
        // `end`.
        std::ranges::replace(row, ' ', '\t');
        table += "-\t" + row + "\n";
      }
      table += "-\tend\t-\t-\n";
    }
    rt::writeFile(path() + "/textfile/scenarioData.txt", table);
  }

  void writeArt(const StageSetup& setup) const {
    std::string view;
    int x = 0;
    for (const std::string& name : stage::findView(setup.tag)->requiredChildren()) {
      const bool touched =
          name.find("HitArea") != std::string::npos || name.find("Hukidasi") != std::string::npos;
      // Touchable children stand 110 apart and are 90 wide: the first covers 65 to 155, the second
      // 175 to 265, so a tap hits one alone. The others all sit at x 0, clear of them.
      view += "<g data-name='" + name + "' transform='translate(" + std::to_string(touched ? x += 110 : 0) +
              " 400)'><rect x='-45' y='-45' width='90' height='90'/></g>";
    }
    writeClip("STAGE_" + setup.tag, "0 0 640 1120", view);
    // The view box puts the origin in the middle of the box, which is why coordinates here run
    // negative.
    writeClip("HAKO_" + setup.tag, "-320 -330 640 660",
              R"(
        <rect data-name="_hakoCloseMC" x="-200" y="-200" width="400" height="400"/>
        <rect data-name="_hakoOpenMC" x="-200" y="-200" width="400" height="400"/>
        <rect data-name="_hitArea1MC" data-zone="" display="none" x="-200" y="-200" width="400" height="150"/>
        <rect data-name="_tutorialMC" width="40" height="40"/>)" +
                  std::string(setup.tag == "NEKOKAN" ? "" : R"(
        <rect data-name="_gimic1HitAreaMC" data-zone="" x="-200" width="200" height="200"/>
        <rect data-name="_gimic2HitAreaMC" data-zone="" width="200" height="200"/>
        <g data-name="_gimic1MC">
          <rect x="-300" y="-300" width="600" height="600"/>
          <rect data-name="_key1MC" x="-200" width="100" height="100"/>
          <rect data-name="_key2MC" x="-50" width="100" height="100"/>
          <rect data-name="_key3MC" x="100" width="100" height="100"/>
        </g>
        <rect data-name="_gimic2MC" x="-300" y="-300" width="600" height="600"/>)"));

    const std::string square = "<rect width='360' height='360'/>";
    for (const char* n : {"1", "2", "3"})
      writeClip("ITEM_" + setup.tag + "_" + n + "_BMP", "0 0 360 360", square);
    for (const char* kind : {"HINT_", "ANS_"}) writeClip(kind + setup.tag + "_BMP", "0 0 560 540", square);
    for (const int itemNo : setup.zooms) {
      writeClip(zoomName(setup.tag, itemNo), "-300 -300 600 600",
                "<rect data-frame='1-2' x='-300' y='-300' width='600' height='600'/>");
    }
  }

  void writeClip(const std::string& name, const std::string& viewBox, const std::string& body) const {
    rt::writeFile(path() + "/assets/stages/" + name + ".svg",
                  "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + viewBox + "'>" + body + "</svg>");
  }

  rt::TemporaryFolder folder_;
  std::map<std::string, rt::Library::Factory> replaced_;
};

/// A game on a `TestPackage`, at the first line of the stage's opening talk. Link the test with `player`.
class TestStage {
  // Declared first, so that the package is there before `game` starts on it and until `game` has
  // gone.
  TestPackage package_;

 public:
  explicit TestStage(const StageSetup& setup = {})
      : package_(setup),
        game(package_.path(), setup.device, setup.drawingThreads),
        stageNo(game.stageNoOf(setup.tag)) {
    // Stage 1 is entered without a prepared save.
    if (stageNo > 1) game.prepareSave(stageNo);
    player.enterStage(stageNo);
  }

  /// Walkthrough commands, with ';' between them. A failure throws, and so fails the test.
  void play(std::string commands) {
    std::ranges::replace(commands, ';', '\n');
    walkthrough::playCommands(player, commands);
  }
  GameScene& scene() { return player.scene(); }
  // Throws `std::bad_cast` on the tutorial, whose box is not a `TestBox`.
  TestBox& box() { return dynamic_cast<TestBox&>(*player.box()); }
  bool shows(std::string_view name) { return player.named(name).isShown(); }
  bool isCleared() { return game.main.pro->getStageStatFlg(stageNo) == StageStat::STEP_CLEAR; }
  /// The frames that pass until the condition holds.
  int framesUntil(const std::function<bool()>& condition) {
    const auto start = game.headless.runtime.loop.frameCount();
    player.waitFor("the condition", condition);
    return static_cast<int>(game.headless.runtime.loop.frameCount() - start);
  }

  // The order of these members counts: `stageNo` is looked up in `game`, and `player` is built on
  // its parts.
  walkthrough::Game game;
  const int stageNo;
  walkthrough::Player player{game.headless, game.main};
};

}  // namespace quonta::test
