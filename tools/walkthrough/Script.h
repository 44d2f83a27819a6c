#pragma once

#include <string>
#include <string_view>

#include "walkthrough/Player.h"

namespace quonta::walkthrough {

/// Plays the commands of a walkthrough (docs/adding-a-stage.md) on the running stage. A `Failure` names the
/// line.
void playCommands(Player& player, std::string_view script);

/// Plays a whole stage, from the title or the book to the result sheet: the opening talk, the hint and the
/// answer, the walkthrough's commands, and the ending.
void playStage(Player& player, int stageNo, std::string_view script);

}  // namespace quonta::walkthrough
