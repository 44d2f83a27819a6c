#pragma once

#include <string>

#include "frame/Main.h"
#include "runtime/Files.h"
#include "runtime/Headless.h"

namespace quonta::walkthrough {

/// The whole game on virtual time, freshly started on an empty save.
class Game {
  rt::TemporaryFolder storage_;

 public:
  Game(const std::string& packageDir, const rt::Device& device);
  ~Game();

  /// Throws `Failure` if the stage table has no such tag.
  int stageNoOf(const std::string& tag);
  /// Makes the save that of a player who has done the tutorial, has that stage open and left the book at its
  /// page. Where rewards need a video, its hint and answer are unlocked too.
  void prepareSave(int stageNo);

  rt::Headless headless;
  Main& main;
};

}  // namespace quonta::walkthrough
