/*
 * Sends points and pointer events to a stage that holds one drawn panel, and checks which object
 * is hit and which listeners hear of it, in what order. Listeners attached through listen write
 * their text and the event target's name to heard, so one list shows both bubbling and targets.
 * Points are in stage coordinates, 100 more each way than the panel's own.
 */
#include <gmock/gmock.h>

#include "support/Drawings.h"

namespace {

using testing::ElementsAre;

// On the stage the panel spans 100 to 300 each way, and the knob is a circle of radius 10 * 2 = 20
// around (150, 150). The slit shows only y 200 to 220 of a strip that reaches down to 300.
constexpr auto PANEL = R"svg(<g data-name="_panel" transform="translate(100 100)">
    <rect width="200" height="200"/>
    <circle data-name="_knob" transform="translate(50 50) scale(2)" r="10"/>
    <rect width="200" height="55" fill="#fff" opacity=".5"/>
    <clipPath id="slit"><rect y="100" width="50" height="20"/></clipPath>
    <g clip-path="url(#slit)"><rect data-name="_strip" y="100" width="50" height="100"/></g>
    <rect data-name="_cover" display="none" width="200" height="200"/>
  </g>)svg";

struct PointerTest : testing::Test, test::Drawings {
  PointerTest() : Drawings({{"A", PANEL}}) {}

  void listen(rt::Signal<const rt::PointerEvent&>& signal, const std::string& text) {
    listeners.push_back(
        signal.connect([this, text](const auto& event) { heard.push_back(text + event.target->name); }));
  }

  rt::Clip& panel = show("A").child("_panel");
  rt::Clip& knob = panel.child("_knob");
  std::vector<rt::Subscription> listeners;
  std::vector<std::string> heard;
};

TEST_F(PointerTest, TheInnermostPointerAwareObjectIsTheTarget) {
  constexpr rt::Point ON_KNOB{150, 150};
  EXPECT_EQ(stage.targetAt(ON_KNOB).name, "_knob") << "the gloss above it is the panel's own art";
  // 18 each way from the centre is about 25.5 away, beyond the radius of 20 but within the square
  // around it.
  EXPECT_EQ(stage.targetAt({168, 168}).name, "_panel") << "inside the knob's bounds, outside its shape";

  rt::Clip& cover = panel.child("_cover");
  cover.visible = true;
  EXPECT_EQ(stage.targetAt(ON_KNOB).name, "_cover");
  cover.mouseEnabled = cover.mouseChildren = false;
  EXPECT_EQ(stage.targetAt(ON_KNOB).name, "_knob");
  // The panel now answers for its children; once it is switched off as well, the hit falls through
  // to the stage itself.
  panel.mouseChildren = false;
  EXPECT_EQ(stage.targetAt(ON_KNOB).name, "_panel");
  panel.mouseEnabled = false;
  EXPECT_EQ(&stage.targetAt(ON_KNOB), &stage);
}

TEST_F(PointerTest, MasksClipHitsButNotBoundsAndBoundsIgnoreVisibility) {
  const rt::Clip& strip = panel.child("_strip");
  EXPECT_EQ(stage.targetAt({110, 210}).name, "_strip");
  EXPECT_EQ(stage.targetAt({110, 250}).name, "_panel");
  panel.visible = false;
  EXPECT_TRUE(strip.hitTestPoint({110, 250}));
}

TEST_F(PointerTest, EventsBubbleAndRollsConcernAnObjectWithItsChildren) {
  listen(knob.onPress, "knob press ");
  listen(panel.onPress, "panel press ");
  listen(knob.onRollOut, "out ");
  listen(panel.onRollOut, "out ");
  listen(panel.onRollOver, "over ");
  rt::Point local;
  listeners.push_back(panel.onPress.connect([&](const auto& event) { local = event.local; }));

  stage.pointerDown({160, 150});
  // Still on the panel but off the knob, so only the knob is rolled out of. The panel follows when
  // the pointer leaves the stage.
  stage.pointerMove({280, 280});
  stage.pointerLeave();
  EXPECT_THAT(heard,
              ElementsAre("over _panel", "knob press _knob", "panel press _knob", "out _knob", "out _panel"));
  // Local to the target, not to the panel that listens: (160 - 150) / 2 = 5 in the knob's doubled
  // scale.
  EXPECT_EQ(local, (rt::Point{5, 0}));
}

TEST_F(PointerTest, AListenerMayRemoveTheTreeItIsIn) {
  // Runs at the knob, before the press reaches the panel; the panel must still hear it although
  // the tree has left the stage, and the release that follows finds nothing there.
  listeners.push_back(knob.onPress.connect([&](const auto&) { stage.content.removeChildren(); }));
  listen(panel.onPress, "press ");
  stage.pointerDown({150, 150});
  stage.pointerUp({150, 150});
  EXPECT_THAT(heard, ElementsAre("press _knob"));
}

}  // namespace
