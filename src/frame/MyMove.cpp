/*
 * Steps one display object per frame through a slide, a fall with bounces or a turn. A setter
 * stores the target and the motion's own figures, and `play_loop` runs the matching step until it
 * reports the end. The clip is then put exactly on its target, the state is cleared and the end
 * function runs. The clip is held weakly, so a motion whose clip has died does nothing more.
 */
#include "frame/MyMove.h"

#include <utility>

#include "frame/Main.h"

namespace quonta {
namespace {

constexpr double GRAVITY = 2.5;
constexpr double AIR_RESISTANCE = 0.99;
constexpr double BOUNCE = 0.4;
constexpr int BOUNCE_MAX = 4;

}  // namespace

void MyMove::begin(State state, rt::DisplayObject& clip, EndFunction onEnd) {
  state_ = state;
  clip_ = clip;
  endFunction_ = std::move(onEnd);
}

void MyMove::moveSet(rt::DisplayObject& clip, double endX, double endY, double factor, EndFunction onEnd) {
  begin(State::MOVE, clip, std::move(onEnd));
  end_ = {endX, endY};
  // The factor must be below 1, or the remaining distance never shrinks. From 100 units at 0.8 it
  // goes 80, 64 and so on, and falls below 1 in frame 21.
  const double distance = rt::distance(clip.position(), end_);
  slide_ = {clip.position(), factor, distance, distance};
}

void MyMove::moveSetGravity(rt::DisplayObject& clip, double endX, double endY, std::string soundTag,
                            double speed, EndFunction onEnd) {
  end_ = {endX, endY};
  // This also drops a motion under way, even one of another clip.
  if (clip.position() == end_) return _remove();
  begin(State::FALL, clip, std::move(onEnd));
  // If both coordinates differ, the fall runs along y, and x jumps to its end value when the
  // motion ends.
  const bool vertical = endY != clip.y;
  const auto axis = vertical ? &rt::DisplayObject::y : &rt::DisplayObject::x;
  const double ground = vertical ? endY : endX;
  fall_ = {axis, ground > clip.*axis ? 1.0 : -1.0, ground, speed, 0, std::move(soundTag)};
}

void MyMove::moveRotationSet(rt::DisplayObject& clip, double degrees, double seconds, EndFunction onEnd) {
  begin(State::ROTATION, clip, std::move(onEnd));
  const int frames = Main::getInstance().frames(seconds);
  // Half a second at 24 fps is 12 frames, so 90 degrees turn by 7.5 each. With no whole frame the
  // step is 0 and the first `play_loop` sets the final angle.
  turn_ = {clip.rotation + degrees, frames > 0 ? degrees / frames : 0, frames};
}

void MyMove::play_loop() {
  if (!clip_) return;
  const bool over = state_ == State::MOVE ? stepSlide() : state_ == State::FALL ? stepFall() : stepTurn();
  if (!over) return;
  // Moved out first: the end function may start the next motion.
  const EndFunction onEnd = std::move(endFunction_);
  // Clearing comes before the call, as it would otherwise wipe a motion that the end function
  // begins.
  moveAllStop();
  if (onEnd) onEnd();
}

bool MyMove::stepSlide() {
  slide_.remaining *= slide_.factor;
  // A slide of no length ends here, before the division by its distance.
  if (slide_.remaining < 1) return true;
  clip_->setPosition(slide_.start + (end_ - slide_.start) * (1 - slide_.remaining / slide_.distance));
  return false;
}

bool MyMove::stepFall() {
  double& coordinate = (*clip_).*fall_.axis;
  // A starting speed of 5 becomes 5 * 0.99 + 2.5 = 7.45 in the first frame.
  fall_.speed = fall_.speed * AIR_RESISTANCE + GRAVITY;
  double next = coordinate + fall_.direction * fall_.speed;
  // Only a clip moving towards the ground can bounce. Landing at speed 20 sends it back at -8, and
  // gravity then turns it round again.
  if (fall_.speed > 0 && (next - fall_.ground) * fall_.direction > 0) {
    next = fall_.ground;
    fall_.speed *= -BOUNCE;
    ++fall_.bounces;
    Main::getInstance().soundMaster->playSE(fall_.soundTag + "_" + std::to_string(fall_.bounces));
  }
  // A clip that ends the frame where it began has come to rest, even before the fourth bounce.
  const bool resting = std::exchange(coordinate, next) == next;
  return resting || fall_.bounces == BOUNCE_MAX;
}

bool MyMove::stepTurn() {
  clip_->rotation += turn_.step;
  return --turn_.framesLeft <= 0;
}

void MyMove::moveAllStop() {
  if (clip_ && state_ == State::ROTATION) {
    clip_->rotation = turn_.end;
  } else if (clip_) {
    clip_->setPosition(end_);
  }
  _remove();
}

void MyMove::_remove() {
  state_ = State::IDLE;
  clip_.reset();
  endFunction_ = {};
}

}  // namespace quonta
