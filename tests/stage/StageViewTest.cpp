/*
 * Tests the stage views against the catalogue that describes them, ticking each view by hand
 * instead of letting the stage screen do it. Visit() puts up the view of a stage at a given step,
 * chengeStep moves it on, and the tests read which layers are shown. Talks are requested by tags
 * the view leaves behind, and a customer's exit runs over many ticks until its flag says FINISHED.
 * The tick counts expected here add up the fade, the pause and the cat's sitting up.
 */
#include "stage/ViewFixture.h"

namespace quonta::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using enum stage::Layer;

class StageView : public ViewFixture {
 protected:
  /// Taps, ticks and takes the requested talk, as the stage screen would.
  std::string talkAt(rt::Point point) {
    app.wait(200);
    app.headless().tap(point);
    tick();
    // Takes and empties both tags, as a tag left standing would show up again in the next call.
    // Joining them gives the one that was set, and a talk requested for both customers at once
    // would show as a longer string.
    return std::exchange(view->changeStep1Tag, "") + std::exchange(view->changeStep2Tag, "");
  }
  // Starts the exit and counts its ticks; the flag has to be back at IDLE from any exit before, or
  // the wait would end at once.
  int ticksOfExit() {
    view->kyakuExit();
    return ticksUntil([&] { return view->getKyakuExitFlg() == Exit::FINISHED; });
  }
};

TEST_F(StageView, TheCatalogueAgreesWithTheStageTable) {
  Tables& tables = *app.main()._tables;
  ASSERT_EQ(std::ssize(stage::catalogue()), Pro::STAGE_MAX);
  int stageNo = 0;
  for (const stage::ViewSpec& spec : stage::catalogue()) {
    // The catalogue has to be in the order of the stage numbers, which begin at 1, hence the
    // increment before the lookup.
    EXPECT_EQ(spec.tag, tables.getStageTag(++stageNo));
    // The table holds the number of talks of the second customer; above 0 means that the stage has
    // two customers.
    EXPECT_EQ(spec.traits.customers, tables.getStageTalk2Num(stageNo) > 0 ? 2 : 1) << spec.tag;
  }
}

TEST_F(StageView, AViewIsCreatedByNameExactlyIfItsFileExists) {
  app.main().pro->setSelectStageNo(1);
  for (const stage::ViewSpec& spec : stage::catalogue()) {
    const auto created = rt::Library::create<STAGE_BASE>("stage." + spec.clipName());
    EXPECT_EQ(created != nullptr, app.runtime().library.has(spec.clipName())) << spec.tag;
  }
  // A library over an empty folder knows no clip, so even a stage that the catalogue lists gets no
  // view.
  const rt::TemporaryFolder nothing;
  rt::Library empty(nothing.path());
  EXPECT_EQ(stage::createView(*stage::findView("HARU"), empty), nullptr);
}

TEST_F(StageView, EveryStepShowsItsOwnLayersAndNoOtherPoseOfTheShop) {
  for (const stage::ViewSpec& spec : stage::catalogue()) {
    visit(spec.tag, "scenario_1");
    // All steps run on the same view, so each change also has to hide what the step before had
    // shown.
    const std::pair<const char*, stage::LayerSet> steps[]{{"nazotoki", spec.puzzle},
                                                          {"scenario_3", spec.epilogue},
                                                          {"scenario_2", spec.ending},
                                                          {"scenario_1", spec.opening}};
    for (const auto& [step, layers] : steps) {
      view->chengeStep(step);
      EXPECT_EQ(shownLayers(), layers.list()) << spec.tag << " " << step;
      // The step is a const char*, and comparing it directly would compare addresses and not text.
      EXPECT_EQ(view->child("_kyaku1HukidasiMC").visible, std::string_view(step) == "nazotoki");
    }
    view->chengeStep("no such step");
    EXPECT_THAT(shownLayers(), IsEmpty()) << spec.tag;
  }
}

TEST_F(StageView, EachCustomersTalksCountUpAndTheLastRepeats) {
  visit("KASUGAI", "nazotoki");
  const rt::Point bubble1 = view->child("_kyaku1HukidasiMC").position();
  const rt::Point bubble2 = view->child("_kyaku2HukidasiMC").position();
  // Customer 1 has two talks here and customer 2 has one. A tap on the bubble counts like one on
  // the customer, and past the last talk the last is repeated: 2_1 comes twice, and so does 1_2.
  const std::pair<rt::Point, const char*> taps[]{{CUSTOMER_1, "talk_1_1"},
                                                 {CUSTOMER_2, "talk_2_1"},
                                                 {bubble1, "talk_1_2"},
                                                 {bubble2, "talk_2_1"},
                                                 {CUSTOMER_1, "talk_1_2"}};
  for (const auto& [point, tag] : taps) {
    EXPECT_EQ(talkAt(point), tag);
    EXPECT_FALSE(view->child("_kyaku2HukidasiMC").visible);
    EXPECT_EQ(talkAt(CUSTOMER_1), "") << "while the talk runs";
    // Going back to the puzzle step ends the talk and makes the customers answer taps again.
    view->chengeStep("nazotoki");
  }
}

TEST_F(StageView, SlidingOffACustomerReleasesTheBubbleWithoutATalk) {
  visit("REDSTRING", "nazotoki");
  const rt::Clip& bubble = view->child("_kyaku2HukidasiMC");
  app.runtime().stage.pointerDown(CUSTOMER_2);
  app.step();
  tick();
  EXPECT_DOUBLE_EQ(bubble.scaleX, 0.9);

  // The pointer leaves the customer before it is released, so the bubble grows back but no talk is
  // requested.
  app.runtime().stage.pointerMove({100, 200});
  app.runtime().stage.pointerUp({100, 200});
  app.step();
  tick();
  EXPECT_DOUBLE_EQ(bubble.scaleX, 1);
  EXPECT_EQ(view->changeStep2Tag, "");
}

TEST_F(StageView, TheCustomerFadesOutWithTheBoxAndAWaitingTapIsDropped) {
  visit("SECRET", "nazotoki");
  app.headless().tap(CUSTOMER_1);
  // No tick comes between the tap and the change of step, so the tap is still waiting when the
  // exit begins.
  view->chengeStep("scenario_2");
  view->kyakuExit();
  tick(10);
  // The fade takes 20 ticks: after 10 the alpha stands at 0.5, and the other 10 are counted below.
  EXPECT_NEAR(layer(k1S2).alpha, 0.5, 1e-9);
  EXPECT_NEAR(layer(box).alpha, 0.5, 1e-9);
  EXPECT_EQ(ticksUntil([&] { return view->getKyakuExitFlg() == Exit::FINISHED; }), 10);
  EXPECT_THAT(shownLayers(), ElementsAre(pMae, cOsuwari));

  view->reetKyakuExitFlg();
  tick();
  EXPECT_EQ(view->getKyakuExitFlg(), Exit::IDLE);
  EXPECT_EQ(view->changeStep1Tag, "");
}

TEST_F(StageView, TheCatSitsUpAfterAPauseAndTheDrinkStays) {
  visit("FUDEBAKO", "scenario_2");
  // The fade of 20 ticks, the pause of 36 and 11 for the cat to sit up, 67 in all.
  EXPECT_EQ(ticksOfExit(), 20 + 36 + 11);
  EXPECT_THAT(shownLayers(), ElementsAre(pShita, cOsuwari, drink));
  // Layers that were faded get their alpha back once hidden, ready to be shown again by a later
  // step.
  for (const Layer faded : {cOsuwari, cMaru, k1S1, box}) EXPECT_EQ(layer(faded).alpha, 1);

  // The pause's count is kept for the visit, so another exit would not pause again.
  view->reetKyakuExitFlg();
  view->chengeStep("scenario_2");
  EXPECT_EQ(ticksOfExit(), 20 + 1 + 11);
}

TEST_F(StageView, WhoRingsTheBellAndWhoLeaves) {
  // Each row holds the stage, whether the bell rings and the exit state after one tick. The two
  // don't depend on each other: with NEKOKAN the bell rings though nobody leaves, with UREI
  // someone leaves without it.
  const std::tuple<const char*, bool, Exit> cases[]{{"SENBETU", true, Exit::RUNNING},
                                                    {"UREI", false, Exit::RUNNING},
                                                    {"NINJA", false, Exit::RUNNING},
                                                    {"NEKOKAN", true, Exit::IDLE},
                                                    {"QUONTA", false, Exit::IDLE}};
  for (const auto& [tag, bell, exit] : cases) {
    visit(tag, "scenario_2");
    view->kyakuExit();
    tick();
    EXPECT_EQ(sounds("SE_SUZU_DOOR"), bell) << tag;
    EXPECT_EQ(view->getKyakuExitFlg(), exit) << tag;
  }
}

TEST_F(StageView, TheNinjaVanishesOnTheSmokesLabelAndThePauseStartsAtItsEnd) {
  visit("NINJA", "scenario_2");
  const rt::Clip& smoke = view->child("_smokeMC");
  EXPECT_FALSE(smoke.visible);
  view->kyakuExit();
  EXPECT_TRUE(smoke.visible && sounds("SE_DORON"));

  // The step moves the smoke's frames and the tick moves the view, so both are needed. Customer
  // and box are seen in frames 2 to 4 and gone from 5 on, with alpha still at 1: they vanish and
  // don't fade.
  for (int frame = 2; frame <= 12; ++frame) {
    app.step();
    tick();
    EXPECT_EQ(layer(k1S2).visible, frame < 5) << frame;
    EXPECT_EQ(layer(box).visible, frame < 5) << frame;
    EXPECT_EQ(layer(k1S2).alpha, 1);
  }
  // The pause of 36 ticks counts from the smoke's last frame, not from the moment the customer
  // vanished.
  EXPECT_EQ(ticksUntil([&] { return layer(cOsuwari).visible; }), 36);
}

TEST_F(StageView, ADarkEndingDimsTheEpilogueButNotTheDemonKing) {
  const auto brightness = [&](Layer which) { return layer(which).colorTransform.greenMultiplier; };
  visit("KIOKU", "scenario_3");
  view->setEndBackBlack(0);
  EXPECT_EQ(brightness(out), 1);
  view->setEndBackBlack(1);
  for (const Layer dark : {out, k1S3, k2S3}) EXPECT_NEAR(brightness(dark), 0.58, 1e-9);
  // The customer's pose from another step keeps its full brightness.
  EXPECT_EQ(brightness(k1S1), 1);

  visit("MAO", "scenario_3");
  view->setEndBackBlack(1);
  EXPECT_NEAR(brightness(out), 0.58, 1e-9);
  // The background of this stage is dimmed like the other, but its customer is left bright.
  EXPECT_EQ(brightness(k1S3), 1);
}

}  // namespace
}  // namespace quonta::test
