#include "screens/SelectScene.h"

#include <cmath>
#include <utility>

#include "ads/AdManager.h"
#include "data/SoundMaster.h"
#include "data/Tables.h"
#include "frame/BitmapDataMaster.h"
#include "frame/Main.h"
#include "frame/MyClickManager.h"
#include "frame/SceneController.h"
#include "frame/Tutility.h"
#include "runtime/Runtime.h"
#include "social/ReviewPop.h"

namespace quonta {
namespace {

constexpr double SWIPE_MAX_MS = 200;
constexpr double SWIPE_MIN_DISTANCE = 80;
constexpr double OTHER_DOT_ALPHA = 0.5;

BookFlipManager& addBook(rt::Clip& container) {
  return container.add<BookFlipManager>(container.localBounds(), SelectScene::PAGE_MAX);
}

const rt::ClassRegistration<SelectScene> registration{"SelectScene"};

}  // namespace

SelectScene::SelectScene()
    : Scene("SelectScene"),
      main(Main::getInstance()),
      leftBtn_(child("_leftBtn")),
      rightBtn_(child("_rightBtn")),
      bookMC_(addBook(child("_container"))) {}

void SelectScene::_start() {
  startLoop();
  Tutility::toEnabled(child("_obiMC"), false);
  Tutility::toEnabled(child("_shadowMC"), false);
  buildBook();
  bookMC_.drawArtAhead();
  layOutDots();
  buttonVisibleCheck();
  main.soundMaster->playBGM("BGM_SCENARIO");
  listen();
  main.adManager->interAdMC->setHouchiOn(true);
  main.adManager->interAdMC->setChudanFukkiOn(true);
  raise(child("_obiMC"));
}

void SelectScene::buildBook() {
  const auto onTouchPhoto = [this](const rt::PointerEvent& event) {
    input_.touchedStageNo = main.myClickManager->getKey(event);
  };
  bookMC_.pushBackPage(std::make_shared<rt::Clip>("SelectDummyPageMC"));
  for (int i = 0; i < PAGE_MAX; ++i) {
    auto page = std::make_shared<SelectPageMC>(onTouchPhoto);
    page->setPage(i + 1);
    selectPageArr_[i] = page.get();
    bookMC_.pushPage(std::move(page));
  }
  bookMC_.changePage((main.pro->getLastStageNo() - 1) / Pro::ONE_PAGE_MAX + 1);
}

void SelectScene::layOutDots() {
  for (auto& dot : selectPageDotArr_) {
    dot = &add<rt::Clip>("SelectPageDotMC");
    Tutility::toEnabled(*dot, false);
  }
  const double left = leftBtn_.x + leftBtn_.width() / 4;
  const double right = rightBtn_.x - rightBtn_.width() / 4;
  const double size = selectPageDotArr_.front()->width();
  const double gap = (right - left - PAGE_MAX * size) / (PAGE_MAX + 1);
  for (int i = 0; i < PAGE_MAX; ++i) {
    selectPageDotArr_[i]->setPosition({left + gap + size / 2 + i * (size + gap), leftBtn_.y});
  }
}

void SelectScene::listen() {
  main.myClickManager->addEventListener(leftBtn_, [this] { input_.arrow = Turn::BACK; });
  main.myClickManager->addEventListener(rightBtn_, [this] { input_.arrow = Turn::NEXT; });
  const auto onDown = [this](const rt::PointerEvent& event) {
    input_.released = false;
    touchDownPoint_ = event.stage;
    touchTime_ = rt::runtime().loop.now();
  };
  const auto onUp = [this](const rt::PointerEvent& event) {
    input_.released = true;
    touchUpPoint_ = event.stage;
  };
  main.myClickManager->addEventListenerDownUp(*this, onDown, onUp);
}

void SelectScene::play_loop() {
  bookMC_.play_loop();
  const Input input = std::exchange(input_, {});
  switch (sceneStat_) {
    case Step::STEP_TAIKI:
      if (startPageEffect()) break;
      if (reviewPop_) reviewPop_->play_loop();
      openReviewPop();
      act(input);
      warmNearbyPages();
      break;
    case Step::STEP_KAIHO:
    case Step::STEP_CLEAR: runPageEffect(); break;
    case Step::STEP_END: break;
  }
}

bool SelectScene::startPageEffect() {
  if (bookMC_.getIsStat()) return false;
  if (currentPage().checkKaihoHako()) {
    sceneStat_ = Step::STEP_KAIHO;
    main.soundMaster->playSE("SE_STAGE_KAIHO");
  } else if (currentPage().checkClearEffect()) {
    sceneStat_ = Step::STEP_CLEAR;
    main.soundMaster->playSE("SE_WRITE");
  } else {
    return false;
  }
  leftBtn_.visible = rightBtn_.visible = false;
  return true;
}

void SelectScene::runPageEffect() {
  SelectPageMC& page = currentPage();
  page.play_loop();
  const bool writing = sceneStat_ == Step::STEP_CLEAR;
  if (writing ? page.checkIsClearEffect() : page.checkIsKaiho()) return;
  if (writing) main.soundMaster->stopSE("SE_WRITE");
  sceneStat_ = Step::STEP_TAIKI;
  buttonVisibleCheck();
}

void SelectScene::openReviewPop() {
  if (reviewPop_ || !main.adManager->sinsaCheck() || !main.pro->getReviewTiming()) return;
  reviewPop_ = &add<ReviewPop>();
  reviewPop_->name = "reviewPop";
  reviewPop_->popOpen();
  raise(child("_obiMC"));
}

void SelectScene::act(const Input& input) {
  const Turn swiped = input.released ? swipe() : Turn::NONE;
  if (swiped == Turn::NONE && input.touchedStageNo != 0) return enterStage(input.touchedStageNo);
  turn(swiped != Turn::NONE ? swiped : input.arrow);
  main.pro->_loop();
}

/// The turn that the last press and release ask for, if they were a swipe towards a page that exists.
SelectScene::Turn SelectScene::swipe() const {
  const double moved = touchUpPoint_.x - touchDownPoint_.x;
  const bool quick = rt::runtime().loop.now() - touchTime_ < SWIPE_MAX_MS;
  if (!quick || std::abs(moved) <= SWIPE_MIN_DISTANCE) return Turn::NONE;
  if (moved < 0) return bookMC_.getPageNo() < PAGE_MAX ? Turn::NEXT : Turn::NONE;
  return bookMC_.getPageNo() > 1 ? Turn::BACK : Turn::NONE;
}

void SelectScene::turn(Turn direction) {
  if (direction == Turn::NONE) return;
  if (!(direction == Turn::NEXT ? bookMC_.nextPage() : bookMC_.backPage())) return;
  buttonVisibleCheck();
  main.soundMaster->playSE("SE_KAMI_MEKURU");
}

void SelectScene::enterStage(int stageNo) {
  // A photo can be tapped while its page still turns, before its reveal; only an open stage can be cleared.
  if (main.pro->getStageStatFlg(stageNo) == StageStat::STEP_KAIHO_TAIKI) {
    main.pro->changeStageStat(stageNo, StageStat::STEP_TAIKI);
  }
  main.pro->setSelectStageNo(stageNo);
  sceneStat_ = Step::STEP_END;
  main.sceneController->toScene(SceneId::GAME);
  // Leaving a scene cuts its sounds, so this one starts afterwards.
  main.soundMaster->playSE("SE_SELECT_START");
  main.soundMaster->stopFadeBGM();
}

// A box picture is drawn the first time it is shown, and a page shows four at once. Once the book comes to
// rest at a page, the pictures of the pages either side are drawn ahead on the workers, so that turning to
// them does not stall. Each box's picture is read from its stage's files; those of the pages turned past are
// let go first, or a turn through the whole book would keep every stage's files parsed until it is closed.
void SelectScene::warmNearbyPages() {
  if (bookMC_.getIsStat() || sceneStat_ != Step::STEP_TAIKI) return;
  const int pageNo = bookMC_.getPageNo();
  if (std::exchange(warmPageNo_, pageNo) == pageNo) return;
  rt::runtime().library.forgetUnused();
  for (const int side : {1, -1}) {
    for (int slot = 0; slot < Pro::ONE_PAGE_MAX; ++slot) {
      const int stageNo = (pageNo - 1 + side) * Pro::ONE_PAGE_MAX + slot + 1;
      if (stageNo < 1 || stageNo > Pro::STAGE_MAX) continue;
      // Only the pictures that the photo will show: grey until the box is revealed, in colour from then on,
      // and both for a reveal, which dissolves the one into the other.
      const StageStat stat = main.pro->getStageStatFlg(stageNo);
      const std::string tag = main._tables->getStageTag(stageNo);
      if (stat <= StageStat::STEP_KAIHO_TAIKI)
        main.bitmapDataMaster->getHakoBmp("HAKO_GRAY_" + tag + "_BMP")->drawAhead();
      if (stat >= StageStat::STEP_KAIHO_TAIKI)
        main.bitmapDataMaster->getHakoBmp("HAKO_" + tag + "_BMP")->drawAhead();
    }
  }
}

void SelectScene::buttonVisibleCheck() {
  const int pageNo = bookMC_.getPageNo();
  leftBtn_.visible = pageNo > 1;
  rightBtn_.visible = pageNo < PAGE_MAX;
  for (int i = 0; i < PAGE_MAX; ++i) {
    const bool current = i + 1 == pageNo;
    selectPageDotArr_[i]->alpha = current ? 1 : OTHER_DOT_ALPHA;
    selectPageDotArr_[i]->gotoAndStop(current ? 2 : 1);
  }
}

void SelectScene::_remove() {
  Scene::_remove();
  main.soundMaster->stopSEAll();
}

void SelectScene::_taiki() {
  Scene::_taiki();
  main.soundMaster->stopBGM();
}

}  // namespace quonta
