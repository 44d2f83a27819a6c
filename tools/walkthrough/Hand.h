#pragma once

#include <optional>
#include <span>
#include <stdexcept>

#include "runtime/Headless.h"

namespace quonta::walkthrough {

/// Something that a player could not have done, or that did not turn out as expected.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A finger on the screen. It knows nothing of the game and acts through pointer events alone.
class Hand {
 public:
  explicit Hand(rt::Headless& headless) : headless_(headless) {}

  /// The point nearest the object's middle at which a press really reaches it; nothing if it is hidden,
  /// covered or off the screen. An object that is deaf to the pointer may be found by position by whoever
  /// gets the press instead, so it counts as reached if that is `surface` or something in it.
  std::optional<rt::Point> pointOn(const rt::DisplayObject& object,
                                   const rt::Container* surface = nullptr) const;
  /// Why `pointOn` found none: "is hidden", "is covered by …".
  std::string obstacle(const rt::DisplayObject& object) const;
  /// Whether a press at the point goes to the object or to something in it.
  bool reaches(rt::Point point, const rt::DisplayObject& object) const;
  bool onScreen(rt::Point point) const;

  void tap(rt::Point point) { headless_.tap(point); }
  void hold(rt::Point point, int frames);
  /// A straight stroke that takes so many frames.
  void swipe(rt::Point from, rt::Point to, int frames);
  /// An unhurried stroke that lingers on each point.
  void trace(std::span<const rt::Point> points);
  /// A stroke along a circle; positive is clockwise.
  void circle(rt::Point from, rt::Point center, double degrees);

 private:
  void press(rt::Point point);
  void moveTo(rt::Point point);
  void release(rt::Point point);

  rt::Headless& headless_;
};

}  // namespace quonta::walkthrough
