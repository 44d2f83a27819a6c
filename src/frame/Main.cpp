/*
 * Builds the game's services in a fixed order, shows the title and takes the services down again.
 * Other classes reach them through `getInstance`, which works while a registered `Main` exists.
 * After the start, control comes back here in two ways: the scene controller reports a change to
 * `callSceneChange`, which decides on an interstitial, and the runtime's lifecycle events are
 * passed on to `MainShori` and the services.
 */
#include "frame/Main.h"

#include <algorithm>
#include <utility>

#include "ads/AdManager.h"
#include "data/MySqlLite.h"
#include "data/Pro.h"
#include "data/SoundDG.h"
#include "data/Tables.h"
#include "data/TextManager.h"
#include "frame/BitmapDataMaster.h"
#include "frame/ButtonManager.h"
#include "frame/MainShori.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "social/MyDB.h"
#include "social/MyFireBase.h"
#include "social/MyShare.h"
#include "social/MyTenjin.h"
#include "social/MyTweet.h"
#include "video/IVideoRewards.h"

namespace quonta {
namespace {

constexpr int IDLE_INTERSTITIAL_SEC = 60;
constexpr int INTERSTITIAL_INTERVAL_SEC = 120;
constexpr int STAGES_BEFORE_INTERSTITIALS = 3;

Main* instance = nullptr;

}  // namespace

// The first `Main` wins. A second one leaves `instance` as it is, and its constructor then returns
// before it makes any service.
Main::Registration::Registration(Main& main) : owner(main) {
  if (!instance) instance = &main;
}

Main::Registration::~Registration() {
  // The end of a second `Main` must not unregister the first.
  if (instance == &owner) instance = nullptr;
}

Main& Main::getInstance() {
  if (!instance) throw rt::Error("Main was asked for while the game is not running");
  return *instance;
}

// Each step may rely on all that came before it.
Main::Main(Settings config) : settings(std::move(config)) {
  if (instance != this) return;
  name = "Main";
  // Opened before the other steps because `loadPlayData` and `registerInstall` read it.
  so = MySqlLite::getLocal(*this, appPrefix);
  MainShori::_constract(*this);
  addBackdrop();
  listenToLifecycle();
  createAds();
  createSceneController();
  createServices();
  loadPlayData();
  registerInstall();
  showFirstScene();
}

Main::~Main() {
  // The scenes use the services, so they go first.
  removeChildren();
  sceneController.reset();
}

rt::Rect Main::displayArea() const {
  // Centres the display on the stage. A display wider than the stage starts left of 0: widths of
  // 640 and 768 give x = -64.
  return {(stageWidth - displayWidth) / 2.0, (stageHeight - displayHeight) / 2.0,
          static_cast<double>(displayWidth), static_cast<double>(displayHeight)};
}

void Main::addBackdrop() {
  const rt::Rect view = rt::runtime().stage.viewArea();
  // Where the scenes already cover the view, no backdrop is made. The half unit lets a view that
  // overshoots by a rounding error still count as covered.
  if (Scene::AREA.inflated(0.5).contains(view)) return;

  auto backdrop = std::make_shared<rt::Clip>("Backdrop");
  backdrop->name = "backdrop";
  rt::Clip& sky = backdrop->child("_skyMC");
  const rt::Rect drawn = rt::runtime().library.viewBox("Backdrop");
  // The larger ratio covers the view in both directions, and 1 keeps the sky from shrinking. A
  // view twice as wide as the drawing and equally high gives 2.
  sky.setScale(std::max({1.0, view.width / drawn.width, view.height / drawn.height}));
  sky.keepSharp();
  // Index 0 puts the backdrop behind the other children.
  addChildAt(backdrop, 0);
}

void Main::listenToLifecycle() {
  rt::Runtime& runtime = rt::runtime();
  activated_ = runtime.onActivate.connect([this] { _onActivate(); });
  deactivated_ = runtime.onDeactivate.connect([this] { MainShori::_chudan(*this); });
  exiting_ = runtime.onExiting.connect([this] { MainShori::_exit(*this); });
}

void Main::createAds() {
  rt::Library& library = rt::runtime().library;
  adManager = std::make_unique<AdManager>(*this, domain, appID, appPrefix, vNo);
  adManager->useJishaZengamen();
  adManager->useJishaWall(
      {library.picture("JishaHikei"), library.picture("JishaCloseBtn"), library.picture("JishaTitle")});
  adManager->useInterAdMC();
  adManager->interAdMC->setHouchiDispSec(IDLE_INTERSTITIAL_SEC);
  // The book switches these two on.
  adManager->interAdMC->setHouchiOn(false);
  adManager->interAdMC->setChudanFukkiOn(false);
  ad_fotter = &adManager->addFotter();
  ad_rectan_600 = &adManager->addRectangle(600);
}

void Main::createSceneController() {
  // The callback uses `pro`, which `createServices` makes later. Until then, a change may come
  // only from `NONE`, which returns before `pro` is touched.
  sceneController = std::make_unique<SceneController>(
      *this, [this](SceneId previous, SceneId next) { callSceneChange(previous, next); });
  sceneController->set_fps_ok_per(80);
  sceneController->set_fps_ok_sec(1);
  for (const SceneId id : {SceneId::TITLE, SceneId::SELECT, SceneId::GAME}) sceneController->registScence(id);
}

void Main::createServices() {
  myTW = std::make_unique<MyTweet>();
  myClickManager = std::make_unique<MyClickManager>(0);
  pro = std::make_unique<Pro>(*this);
  soundMaster = std::make_unique<SoundMaster>(*this);
  SoundDG::regist();
  bitmapDataMaster = std::make_unique<BitmapDataMaster>();
  _tables = std::make_unique<Tables>();
  textManager = std::make_unique<TextManager>();
  // `Tables` asks for these two names, and `getLoadText` throws for a name that was never added.
  // Adding them here also lets the reading start before the first question.
  textManager->addFile(SCENARIO_DATA_FILE);
  textManager->addFile(STAGE_DATA_FILE);
  videoRewards = createVideoRewards(*this);
  myShare = std::make_unique<MyShare>();
  buttonManager = std::make_unique<ButtonManager>();
  buttonManager->setStandardSeStr("SE_TAP");
  myFireBase = std::make_unique<MyFireBase>();
  myTenjin = std::make_unique<MyTenjin>();
  myDB = std::make_unique<MyDB>();
}

void Main::loadPlayData() {
  // As long as `install` is 0, each start sets this entry again and writes it out before the
  // progress is created.
  if (so->data["install"].toInt() == 0) {
    so->data["useMovieInter"] = 1;
    so->flush();
  }
  pro->createPlayData();
}

void Main::registerInstall() {
  // The mark is not set here. The call receives `so`, and if `install` is still 0 at the next
  // start, it is made again.
  if (so->data["install"].toInt() != 0) return;
  myDB->_install(domain, appPrefix, *so, rt::runtime().device.isIos() ? MyDB::Os::IOS : MyDB::Os::OTHER);
}

void Main::showFirstScene() {
  // Nothing was torn down, so a short look at the frame rate will do.
  sceneController->onetime_set_fps_ok_per(60);
  sceneController->onetime_set_fps_ok_sec(0.1);
  // Comes last because a scene may use any of the services as soon as it is created.
  sceneController->toScene(SceneId::TITLE);
}

void Main::callSceneChange(SceneId maeScene, SceneId tugiScene) {
  // `NONE` stands for the first change, when there is no scene to leave. It is tested first, so
  // `pro` is not asked then.
  if (maeScene == SceneId::NONE || !pro->checkInterConditions(STAGES_BEFORE_INTERSTITIALS)) return;
  // These returns come before the mark is read, so a stage's mark survives a way through the title
  // or from the book into a stage. Changes from `GAME` to `SELECT` or to `GAME` again get past
  // both tests.
  if (maeScene == SceneId::TITLE || tugiScene == SceneId::TITLE) return;
  if (maeScene == SceneId::SELECT && tugiScene == SceneId::GAME) return;
  // The mark of a cleared stage is spent whether or not an interstitial follows.
  if (!std::exchange(pro->stageClearFlg, false)) return;
  // With the last interstitial 90 seconds ago, 90 < 120 shows none, and as the mark is already
  // spent, another stage must be cleared before the next chance.
  if (adManager->getLastInterSec() >= INTERSTITIAL_INTERVAL_SEC) sceneController->showInterSceneChange();
}

void Main::call_zengamen_stop() { adManager->_adActiveAll(); }

void Main::call_zengamen_ng() { adManager->_adActiveAll(); }

void Main::call_appJisha_stop() { adManager->_adActiveAll(); }

void Main::_onActivate() {
  // An activation without `chudanFlg` set has nothing to resume, so the services are not told of a
  // return.
  if (!chudanFlg) return;
  MainShori::_active(*this);
  myFireBase->_fukki();
  myTenjin->_fukki();
}

}  // namespace quonta
