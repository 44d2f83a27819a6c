#pragma once

#include <random>

#include "data/Pro.h"
#include "support/App.h"

namespace quonta::test {

/// An impatient player with no plan: taps, drags and swipes, mostly on live controls, and leaves the app now
/// and then. The same seed gives the same play.
class Monkey {
 public:
  Monkey(App& app, unsigned seed) : app_(app), random_(seed) {}

  /// Throws `std::runtime_error` if progress ever goes backwards.
  void play(int events);
  /// Uses only the ways out that are on the screen, as a lost player would; false if they lead nowhere.
  bool findTheBook();
  /// Restarts the app and throws if anything that the monkey saw saved is gone.
  void restartAndCompare();

  int below(int limit) { return static_cast<int>(random_() % limit); }

 private:
  /// For each stage its state, hint and answer, none of which may ever fall.
  using Progress = std::vector<int>;

  void act();
  void stroke(rt::Point from, rt::Point to, int frames);
  void interrupt();
  rt::Point anywhere();
  rt::Point onAControl();
  rt::Point pointIn(const rt::Rect& area);
  bool tapIfReachable(const std::string& name);
  bool bookTakesInput();
  Progress progress();
  void checkProgress();

  App& app_;
  std::mt19937 random_;
  Progress best_;
};

}  // namespace quonta::test
