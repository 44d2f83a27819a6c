#pragma once

#include <string>
#include <string_view>

#include "walkthrough/Player.h"

namespace quonta::walkthrough {

/// Plays the commands of a walkthrough (docs/adding-a-stage.md) on the running stage. A `Failure` names the
/// line.
void playCommands(Player& player, std::string_view script);

/// From the first line of a stage: the opening talk, the hint and the answer, and the walkthrough's commands.
void playPuzzle(Player& player, std::string_view script);

/// Plays a whole stage, from the title or the book to the result sheet.
void playStage(Player& player, int stageNo, std::string_view script);

}  // namespace quonta::walkthrough
