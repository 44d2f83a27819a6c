#pragma once

namespace quonta {

/// Where a visit to a stage stands.
enum class StageStep {
  STEP_END,         ///< fades, epilogue offer, result sheet
  STEP_HEADER,      ///< the stage's number and title; a visit starts here
  STEP_TALK,        ///< a talk during the puzzle phase
  STEP_SCENARIO_1,  ///< the opening talk
  STEP_NAZOTOKI,    ///< the puzzle phase
  STEP_SCENARIO_2,  ///< the ending talk
  STEP_SCENARIO_3,  ///< the epilogue
  STEP_LAST_STAGE,  ///< the last stage's closing effect
};

}  // namespace quonta
