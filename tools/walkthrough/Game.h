#pragma once

#include <string>

#include "frame/Main.h"
#include "runtime/Files.h"
#include "runtime/Headless.h"

namespace quonta::walkthrough {

/// Makes the save that of a player who has done the tutorial, has that stage open and left the book at its
/// page. Where rewards need a video, its hint and answer are unlocked too. The title must have started.
void prepareSave(Main& main, int stageNo);

/// The whole game on virtual time, freshly started on an empty save.
class Game {
  rt::TemporaryFolder storage_;

 public:
  /// With drawing threads, still art is drawn ahead as in the real game, and no longer in a fixed order.
  Game(const std::string& packageDir, const rt::Device& device, int drawingThreads = 0);
  ~Game();

  /// Throws `Failure` if the stage table has no such tag.
  int stageNoOf(const std::string& tag);
  void prepareSave(int stageNo) { walkthrough::prepareSave(main, stageNo); }

  rt::Headless headless;
  Main& main;
};

/// The text of tests/walkthroughs/TAG.txt. Throws `Failure` if there is none.
std::string readWalkthrough(const std::string& tag);

}  // namespace quonta::walkthrough
