#pragma once

#include "frame/IFScene.h"
#include "social/SocialPops.h"

namespace quonta {

class Main;

/// The first scene: the shop from the street, with the locksmith and the cat somewhere else each time. It has
/// the data files parsed. Its start button leads into the tutorial until that is done, and then to the book.
class TitleScene : public Scene {
 public:
  static constexpr int QUONTA_MAX = 5;
  static constexpr int NEKO_MAX = 9;

  TitleScene();

  void _start() override;
  void play_loop() override;
  void _remove() override;
  void _taiki() override;

 private:
  enum class Button { NONE, PRI, SHARE, SINTYAKU, OSUSUME, START };

  void registerButtons();
  void showOnePose(const std::string& prefix, int count);
  void openPrivacyPage() const;
  void startGame();

  Main& main;
  SocialPops pops_{*this, ShareScene::TITLE};
  Button buttonFlg_ = Button::NONE;
  bool started_ = false;
};

}  // namespace quonta
