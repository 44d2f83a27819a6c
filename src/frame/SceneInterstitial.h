#pragma once

namespace quonta {

class Main;

/// The interstitial of one scene change: requested as the change starts, and tried once, a moment after the
/// transition clip has come to rest.
class SceneInterstitial {
 public:
  explicit SceneInterstitial(Main& main) : main_(main) {}

  /// Takes the request only if an interstitial could show now.
  void request();
  void cancel() { step_ = Step::NONE; }
  bool requested() const { return step_ != Step::NONE; }

  /// One frame of the transition's hold. True while it must go on: until `waitFrames` have passed and the try
  /// is made, and for as long as any interstitial is on screen, requested or not.
  bool holds(double waitFrames);

 private:
  enum class Step { NONE, REQUESTED, WAITING, READY };

  bool cm_hairimasu_check() const;
  bool isOnScreen() const;
  /// A video if one will play, or else the static clip.
  bool cm_disp_start();
  void _interMovieEndFunction();

  Main& main_;
  Step step_ = Step::NONE;
  int inter_hairu_cnt_ = 0;
};

}  // namespace quonta
