#pragma once

#include <memory>
#include <string>

#include "data/SoundMaster.h"
#include "frame/IFScene.h"
#include "frame/Settings.h"
#include "runtime/display/Clip.h"

namespace quonta {

class Ad;
class AdManager;
class BitmapDataMaster;
class ButtonManager;
class IVideoRewards;
class MyClickManager;
class MyDB;
class MyFireBase;
class MyShare;
class MySqlLite;
class MyTenjin;
class MyTweet;
class Pro;
class SceneController;
class Tables;
class TextManager;

/// The document: the root of the game's display and the owner of every long-lived service. Creating it, with
/// `runtime.stage.content.add<Main>(settings)`, starts the app. One exists at a time; while it does, a second
/// one stays an empty clip.
class Main : public rt::Clip {
  // First in and last out, so that the services can reach `getInstance()` for as long as they live.
  struct Registration {
    explicit Registration(Main& main);
    ~Registration();
    Main& owner;
  } registration_{*this};

 public:
  static constexpr int stageWidth = 640;
  static constexpr int stageHeight = 1120;
  static constexpr int displayHeightMax = 1270;
  static constexpr int appID = 164;

  explicit Main(Settings config = {});
  ~Main() override;

  /// Throws `rt::Error` if there is none.
  static Main& getInstance();

  /// The visible area on the stage: `displayWidth` × `displayHeight`, centred.
  rt::Rect displayArea() const;
  /// A duration in whole frames, the fraction cut.
  int frames(double seconds) const { return static_cast<int>(fps * seconds); }

  /// A house ad has closed or failed, so the slots that it covered come back.
  void call_zengamen_stop();
  void call_zengamen_ng();
  void call_appJisha_stop();

  const Settings settings;
  const std::string domain = settings.domain;
  const std::string appName = "クオンタ";
  const std::string appPrefix = "quon";
  const std::string push_domain = settings.push_domain;
  const std::string push_client_id = "1";
  const std::string push_app_id = "qz-" + appPrefix;
  /// The version in the application descriptor; empty if there is none.
  std::string vNo;
  /// A developer's switch: 1 to 4 begin a new save part-way (see Pro.cpp). 0 in every build that ships.
  int TEST_MODE = 0;

  int displayWidth = stageWidth;
  int displayHeight = stageHeight;
  int fps = 24;
  /// True while the app is suspended. Only `MainShori` writes it.
  bool chudanFlg = false;

  // The services, in the order of their creation. They go in the reverse order, after the scenes.
  std::unique_ptr<MySqlLite> so;
  std::unique_ptr<AdManager> adManager;
  /// The banner and the result sheet's rectangle; the ad manager owns them.
  Ad* ad_fotter = nullptr;
  Ad* ad_rectan_600 = nullptr;
  std::unique_ptr<SceneController> sceneController;
  std::unique_ptr<MyTweet> myTW;
  std::unique_ptr<MyClickManager> myClickManager;
  std::unique_ptr<Pro> pro;
  std::unique_ptr<SoundMaster> soundMaster;
  std::unique_ptr<BitmapDataMaster> bitmapDataMaster;
  std::unique_ptr<Tables> _tables;
  std::unique_ptr<TextManager> textManager;
  std::unique_ptr<IVideoRewards> videoRewards;
  std::unique_ptr<MyShare> myShare;
  std::unique_ptr<ButtonManager> buttonManager;
  std::unique_ptr<MyFireBase> myFireBase;
  std::unique_ptr<MyTenjin> myTenjin;
  std::unique_ptr<MyDB> myDB;

 private:
  void listenToLifecycle();
  void addBackdrop();
  void createAds();
  void createSceneController();
  void createServices();
  void loadPlayData();
  void registerInstall();
  void showFirstScene();

  void _onActivate();
  /// Decides whether the change brings an interstitial.
  void callSceneChange(SceneId maeScene, SceneId tugiScene);

  rt::Subscription activated_, deactivated_, exiting_;
};

}  // namespace quonta
