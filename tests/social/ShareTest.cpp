// The share and LINE pop-ups from their three owners, and the share sheet under them.

#include "Phone.h"
#include "ads/AdManager.h"
#include "data/Tables.h"
#include "frame/BitmapDataMaster.h"
#include "runtime/Error.h"
#include "runtime/display/TextField.h"
#include "screens/pop/MenuPop.h"
#include "screens/pop/ResultPop.h"
#include "social/MyShare.h"
#include "support/LocalServer.h"

namespace quonta::test {
namespace {

using testing::Each;
using testing::ElementsAre;

// Port 1 refuses at once, so no ad ever comes.
const Settings ONLINE{.domain = "127.0.0.1:1"};
// The end shared by all texts, from the line break after the heading on. The link line is built
// from the domain in ONLINE, so the two have to change together.
const std::string TAIL = "\n謎解きゲーム「クオンタ」\nアプリ→http://127.0.0.1:1/qz-quon\n#クオンタ";

// A phone waiting on the title screen, with buttons addressed by their path in the current scene.
struct Title : Phone {
  explicit Title(DeviceKind kind = DeviceKind::IOS, Settings settings = ONLINE, NativeSide prepare = {})
      : Phone(kind, std::move(settings), std::move(prepare)) {
    EXPECT_TRUE(waitForScene(SceneId::TITLE));
    main().adManager->_stop_jishaZengamen();
  }
  rt::Clip& part(const std::string& path) { return scene().child(path); }
  // This overload hides the one of Phone, so the call has to name Phone to reach it.
  void press(const std::string& path) { Phone::press(part(path)); }
  // Press waits 12 steps after each tap, which lets the pop-up finish opening before its button is
  // tapped.
  void openSheet() {
    press("_footerMC._shareBtn");
    press("sharePop._dialogMC._twBtn");
  }
};

/// The pop-up, open on an empty stage screen of that stage.
template <class Pop>
struct Owner : Title {
  template <class... Args>
  Owner(Settings settings, int stageNo, Args... openArguments) : Title(DeviceKind::IOS, std::move(settings)) {
    // The real stage screen is swapped for a blank one before the scene changes, so the pop-up is
    // the only thing built on it and the test has to drive it.
    BlankScene::replaceGame(*this);
    // The stage has to be selected before the pop-up opens, for its text and picture are those of
    // the selected stage.
    main().pro->setSelectStageNo(stageNo);
    main().sceneController->toScene(SceneId::GAME);
    EXPECT_TRUE(waitForScene(SceneId::GAME));
    pop = scene().template add<Pop>();
    pop->name = "owner";
    // Nothing in the blank scene runs the pop-up's loop, so it is tied to the frame event here. It
    // has to be connected before the wait below, which would otherwise never see the opening end.
    frames = runtime().loop.enterFrame.connect([this] { pop->play_loop(); });
    pop->popOpen(openArguments...);
    EXPECT_TRUE(headless().stepUntil([&] { return pop->getAnimStat() == BasePop::AnimStat::STEP_END; }));
  }
  // Builds the arguments the sheet should get: text, picture as PNG and an empty third one. The
  // digits come as a string because the text keeps the leading zero: "01" looks up stage 1 but is
  // written "case 01".
  rt::NativeArguments stageShare(const std::string& digits) {
    const int no = std::stoi(digits);
    const auto box = main().bitmapDataMaster->getHakoBmp("HAKO_" + main()._tables->getStageTag(no) + "_BMP");
    return {"case " + digits + "「" + main()._tables->getStageName(no) + "」" + TAIL, pngBytes(*box), ""};
  }

  rt::Weak<Pop> pop;
  rt::Subscription frames;
};

TEST(Share, AllThreeButtonsShareTheTitlesTextAndPicture) {
  Title title;
  title.press("_footerMC._shareBtn");
  // The pop-up stays open after the sheet is answered, so the three buttons can be pressed in turn
  // without opening it again.
  for (const std::string button : {"_twBtn", "_lineBtn", "_etcBtn"}) {
    title.press("sharePop._dialogMC." + button);
    title.answer("ShareSheetStandIn._yesBtn");
  }
  const auto picture = title.main().bitmapDataMaster->getShareBmp("BMP_SHARE");
  ASSERT_TRUE(picture);
  // Each also holds for an empty list, so the count has to be checked on its own.
  EXPECT_EQ(title.shared().size(), 3u);
  EXPECT_THAT(title.shared(), Each(rt::NativeArguments{"箱×ストーリー" + TAIL, pngBytes(*picture), ""}));

  title.press("sharePop._dialogMC._closeBtn");
  EXPECT_FALSE(title.part("sharePop").visible);
}

TEST(Share, TheMenuSharesItsStageAndTakesItsPopUpAlongWhenItCloses) {
  Owner<MenuPop> menu(ONLINE, 1);
  menu.press("owner._dialogMC._shereBtn");
  menu.press("owner.sharePop._dialogMC._etcBtn");
  EXPECT_THAT(menu.shared(), ElementsAre(menu.stageShare("01")));
  menu.answer("ShareSheetStandIn._noBtn");

  // The share pop-up is a child of the menu and still open here; closing the menu has to hide it
  // as well.
  menu.pop->closeCommon();
  menu.step(10);
  EXPECT_FALSE(menu.part("owner.sharePop").visible);
}

TEST(Share, TheResultSheetSharesItsStage) {
  // Stage 23 covers a number that needs no leading zero, next to the "01" of the menu.
  Owner<ResultPop> result(ONLINE, 23, "scenario");
  result.press("owner._dialogMC._footerMC._shareBtn");
  result.press("owner.sharePop._dialogMC._twBtn");
  EXPECT_THAT(result.shared(), ElementsAre(result.stageShare("23")));
}

TEST(Share, TheResultSheetsRectangleGivesWayToEitherPopUp) {
  // The rectangle needs a server that answers; under ONLINE no ad would start and there would be
  // nothing to give way.
  LocalServer server;
  Owner<ResultPop> result(server.settings(), 1, "scenario");
  const Ad& rectangle = *result.main().ad_rectan_600;
  for (const auto& [button, pop] :
       {std::pair<std::string, std::string>{"_shareBtn", "sharePop"}, {"_sintyakuBtn", "lineAtPop"}}) {
    result.press("owner._dialogMC._footerMC." + button);
    // The ad stops while the pop-up is open and starts again when it closes. The second round
    // relies on that restart, as it begins with the ad running.
    EXPECT_FALSE(rectangle.is_start()) << pop;
    result.press("owner." + pop + "._dialogMC._closeBtn");
    EXPECT_TRUE(rectangle.is_start()) << pop;
  }
}

TEST(Share, EveryStagesTextFitsTheCardEvenWithALongAddress) {
  // The domain is part of the link line, so a long one makes that line the likely widest beside
  // the stage names.
  Title title(DeviceKind::IOS, {.domain = "a-rather-long-name.localhost:1"});
  auto& pop = title.scene().add<SharePop>();
  const auto& text = pop.field("_dialogMC._shareTxt");
  for (int no = 1; no <= Pro::STAGE_MAX; ++no) {
    // Selected before popOpen, which fills in the text for the stage selected at that moment.
    title.main().pro->setSelectStageNo(no);
    pop.popOpen(ShareScene::GAME);
    EXPECT_LE(text.textWidth(), text.box().width) << text.text();
  }
}

TEST(Share, APressDuringTheOpeningIsDroppedNotDeferred) {
  Title title;
  // A plain tap instead of press, which would wait until the opening is over.
  title.tap(title.part("_footerMC._shareBtn"));
  title.step(4);
  title.tap(title.part("sharePop._dialogMC._lineBtn"));
  // Proves that the tap above really fell into the opening; otherwise the empty list below would
  // say nothing about it.
  ASSERT_TRUE(title.part("sharePop").isPlaying());
  // Enough steps for a tap that had been kept back to take effect and show up in the list.
  title.step(24);
  EXPECT_TRUE(title.shared().empty());
}

TEST(Share, OnlyTheSheetEndsTheSuspensionAndTheGameCarriesOnInPlace) {
  Title title(DeviceKind::ANDROID);
  // Both flags are set so that an ordinary return brings an ad, as the last lines show; without
  // them its absence after the sheet would prove nothing.
  title.main().adManager->checkOKFlg = title.main().adManager->chudanFukkiOn = true;
  title.openSheet();
  // Coming back to the front leaves the game suspended as long as the sheet has not been answered.
  title.leaveFor(1000);
  EXPECT_TRUE(title.main().chudanFlg);

  title.answer("ShareSheetStandIn._noBtn");
  EXPECT_FALSE(title.main().chudanFlg);
  ASSERT_EQ(title.main().sceneController->getStartClass(), SceneId::TITLE) << "no restart";
  EXPECT_TRUE(title.part("sharePop").isShown());
  EXPECT_FALSE(title.main().adManager->_is_disp_interAdMC());

  title.leaveFor(1);
  EXPECT_TRUE(title.main().adManager->_is_disp_interAdMC()) << "an ordinary return brings one";
}

// Claims to support sharing and then fails to open, either by throwing or by raising FAILED while
// the call is still running.
struct BrokenSheet : rt::Extension {
  explicit BrokenSheet(bool throwing) : throws(throwing) {}
  rt::NativeValue call(const std::string& function, const rt::NativeArguments&) override {
    // Answered before the count, so that requests holds the attempts to open the sheet and not the
    // questions about support.
    if (function == rt::ShareSheet::IS_SUPPORTED) return true;
    ++requests;
    if (throws) throw rt::Error("no window to open the sheet in");
    raise(rt::ShareSheet::FAILED);
    return {};
  }
  bool throws;
  int requests = 0;
};

TEST(Share, ASheetThatFailsToOpenDoesNotLeaveTheGameSuspended) {
  for (const bool throws : {true, false}) {
    SCOPED_TRACE(throws);
    Title title(DeviceKind::IOS, ONLINE, [&](rt::Runtime& runtime) {
      runtime.extensions.add<BrokenSheet>(rt::ShareSheet::ID, throws);
    });
    title.openSheet();
    EXPECT_EQ(title.standIn<BrokenSheet>(rt::ShareSheet::ID).requests, 1);
    // The close button works only if the failure ended the suspension, so this press is the actual
    // check.
    title.press("sharePop._dialogMC._closeBtn");
    EXPECT_FALSE(title.part("sharePop").visible);

    // A closing that comes after all must not wake an app that has since left the front.
    title.runtime().deactivate();
    // CLOSED normally ends the suspension; here the app was suspended by leaving the front, and
    // the flag has to stay.
    title.standIn<BrokenSheet>(rt::ShareSheet::ID).raise(rt::ShareSheet::CLOSED);
    title.wait(10);
    EXPECT_TRUE(title.main().chudanFlg);
  }
}

TEST(Share, OfflineOnTheDesktopTheButtonsDoNothingAndTheTextHasNoLink) {
  Title title(DeviceKind::DESKTOP, {});
  title.openSheet();
  EXPECT_FALSE(title.main().chudanFlg);
  EXPECT_TRUE(title.part("sharePop").isShown());
  // The same ending as TAIL without its link line, since these settings name no domain.
  EXPECT_EQ(title.scene().field("sharePop._dialogMC._shareTxt").text(),
            "箱×ストーリー\n謎解きゲーム「クオンタ」\n#クオンタ");
  title.press("sharePop._dialogMC._closeBtn");

  title.press("_footerMC._sintyakuBtn");
  title.press("lineAtPop._dialogMC._tuikaBtn");
  EXPECT_TRUE(title.part("lineAtPop").isShown());
  EXPECT_THAT(title.platform().openedUrls, testing::IsEmpty());
}

TEST(LineAtPop, OpensTheFriendPageStaysOpenAndShieldsTheTitle) {
  Title title;
  title.press("_footerMC._sintyakuBtn");
  title.press("lineAtPop._dialogMC._tuikaBtn");
  EXPECT_THAT(title.platform().openedUrls, ElementsAre("http://127.0.0.1:1/qz-friend?164-banner"));
  // The share button lies under the open pop-up; the tap must not get through to it, so no
  // sharePop is created.
  title.press("_footerMC._shareBtn");
  EXPECT_TRUE(title.part("lineAtPop").isShown());
  EXPECT_FALSE(title.scene().find("sharePop"));
}

}  // namespace
}  // namespace quonta::test
