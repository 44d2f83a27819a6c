/*
 * Builds a full-screen notice with a message, an emblem and an optional button, and keeps it on
 * top. `show` takes down an earlier notice and adds the new one, whose constructor lays out the
 * parts to fit their text. From then on the pointer handlers track the press and run the action,
 * while `play_loop` raises the notice at the end of a frame.
 */
#include "data/ErrorNotice.h"

#include <cmath>

#include "frame/Main.h"
#include "runtime/Runtime.h"
#include "runtime/display/TextField.h"

namespace quonta {
namespace {

constexpr rt::Rect DESIGN = rt::Stage::DESIGN_AREA;
/// Below the message, and around the button's label.
constexpr double MARGIN = 20;
/// The plate's picture, which the code stretches.
constexpr double PLATE_SIZE = 100;
// Without a button the message is short, and the cat takes up the room.
constexpr double ROOMY_EMBLEM_SCALE = 1.4, ROOMY_EMBLEM_Y = 0.8;
constexpr int BUTTON_UP = 1, BUTTON_DOWN = 2;

}  // namespace

void ErrorNotice::show(Main& main, Notice notice) {
  if (auto* earlier = main.find(NAME)) earlier->removeFromParent();
  main.add<ErrorNotice>(main, std::move(notice));
}

ErrorNotice::ErrorNotice(Main& main, Notice notice)
    : Clip("ErrorNotice"), main_(main), action_(std::move(notice.action)) {
  name = NAME;
  cover(main.displayWidth, main.displayHeight);
  placeEmblem(notice.buttonText.empty());

  rt::TextField& message = field("_messageTxt");
  message.autoSize = true;
  message.setHtmlText(notice.message);

  rt::Clip& button = child("_errBtn");
  button.visible = !notice.buttonText.empty();
  // The text must be set by now, as it decides the height: a message that ends at 300 puts the
  // button at 320.
  button.y = message.getBounds(*this).bottom() + MARGIN;
  fitButton(button, notice.buttonText);
  wireButton(button);

  // After the frame's listeners, some of which raise layers of their own.
  frame_ = rt::runtime().loop.frameEnd.connect([this] { play_loop(); });
}

void ErrorNotice::cover(double width, double height) {
  // Moves the origin to the corner of the visible area, from which the other parts are placed. A
  // display 100 units wider than the design gives an x of -50.
  setPosition({(DESIGN.width - width) / 2, (DESIGN.height - height) / 2});
  rt::Clip& paper = child("_paperMC");
  paper.scaleX = width / DESIGN.width;
  paper.scaleY = height / DESIGN.height;
  paper.keepSharp();
}

void ErrorNotice::placeEmblem(bool roomy) {
  rt::Clip& emblem = child("_emblemMC");
  emblem.setPosition({main_.displayWidth / 2.0, main_.displayHeight * (roomy ? ROOMY_EMBLEM_Y : 1)});
  emblem.setScale(roomy ? ROOMY_EMBLEM_SCALE : 1);
  emblem.keepSharp();
}

void ErrorNotice::fitButton(rt::Clip& button, const std::string& label) {
  rt::TextField& text = button.field("_labelTxt");
  text.setHtmlText(label);
  // A text 150.2 wide gets a box of 151 and a plate of 171, which is scale 1.71 and leaves 10 on
  // each side.
  text.setBox({MARGIN / 2, MARGIN / 2, std::ceil(text.textWidth()), std::ceil(text.textHeight())});
  rt::Clip& plate = button.child("_plateMC");
  plate.scaleX = (text.box().width + MARGIN) / PLATE_SIZE;
  plate.scaleY = (text.box().height + MARGIN) / PLATE_SIZE;
  plate.keepSharp();
}

void ErrorNotice::wireButton(rt::Clip& button) {
  rt::Clip& plate = button.child("_plateMC");
  const auto setPressed = [this, &plate](bool pressed) {
    pressed_ = pressed;
    plate.gotoAndStop(pressed ? BUTTON_DOWN : BUTTON_UP);
  };
  // The button itself then takes the pointer, not its plate or label.
  button.mouseChildren = false;
  press_ = button.onPress.connect([=](const rt::PointerEvent&) { setPressed(true); });
  rollOut_ = button.onRollOut.connect([=](const rt::PointerEvent&) { setPressed(false); });
  release_ = button.onRelease.connect([=, this](const rt::PointerEvent&) {
    // Rolling out has already cleared `pressed_`, so a release after that runs nothing. The action
    // comes last, when the plate is up again.
    const bool tapped = pressed_;
    setPressed(false);
    if (tapped && action_) action_();
  });
}

void ErrorNotice::play_loop() {
  if (parent() && !main_.chudanFlg) parent()->raise(*this);
}

}  // namespace quonta
