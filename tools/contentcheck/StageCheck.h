#pragma once

#include <set>

#include "contentcheck/Findings.h"
#include "data/StageTable.h"

namespace contentcheck {

/// The items that the stage's script hands over.
std::set<int> scriptItems(const std::string& tag);

/// Checks that the current runtime's package holds all that the game will ask for in this stage: the view and
/// its layers, the box, each item, zoom, hint and answer, the epilogue's music, and a walkthrough.
Findings checkStageFiles(const quonta::StageRow& stage);

/// Checks that every registered sound has its recording.
Findings checkSounds();

}  // namespace contentcheck
