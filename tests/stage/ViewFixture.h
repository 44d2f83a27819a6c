/*
 * Writes plain SVG art for the views in the stage catalogue into a temporary folder and runs one
 * view at a time inside a live game. The constructor copies the shared art, writes a file for each
 * catalogue entry and only then opens the library on the folder. `visit` puts a view on the game's
 * stage and brings it to a step; a test then drives it with `tick` and reads its layers and
 * sounds. The view hangs on the app's stage, so `leave` takes it down before the next visit and
 * before the members are destroyed.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "data/Pro.h"
#include "data/SoundMaster.h"
#include "data/Tables.h"
#include "stage/Views.h"
#include "support/App.h"

namespace quonta::test {

/// Any stage's view, on top of the running game: the real shop, with plain shapes for the stage's own art.
class ViewFixture : public ::testing::Test {
 protected:
  using Layer = stage::Layer;
  using Exit = STAGE_BASE::Exit;

  // These points lie inside the zones that `ownArt` draws: 560, 600 falls in the first customer's
  // 510 to 610 by 400 to 760, and 450, 600 in the second's 400 to 500. Move a zone and its point
  // together.
  static constexpr rt::Point CUSTOMER_1{560, 600}, CUSTOMER_2{450, 600}, DOOR{560, 100};

  ViewFixture() {
    for (const char* shared : {"shop", "kit"}) {
      std::filesystem::copy(rt::programFolder() + "/assets/" + shared, art_.path() + "/" + shared);
    }
    for (const stage::ViewSpec& spec : stage::catalogue()) {
      rt::writeFile(art_.path() + "/" + spec.clipName() + ".svg", viewFile(spec));
    }
    library.emplace(art_.path());
  }
  ~ViewFixture() override { leave(); }

  /// Starts a visit as the stage screen does and moves on to the step.
  void visit(std::string_view tag, std::string_view step) {
    leave();
    spec_ = stage::findView(tag);
    // The number is the entry's place in the catalogue counted from 1, so the subtraction needs a
    // pointer into the catalogue's own array.
    app.main().pro->setSelectStageNo(static_cast<int>(spec_ - stage::catalogue().data()) + 1);
    view = stage::createView(*spec_, *library);
    app.runtime().stage.content.addChild(view);
    view->_start();
    view->chengeStep("scenario_1");
    view->chengeStep(step);
    // Silences what the entry and the two steps started, so that `sounds` tells of what the test's
    // own ticks play.
    app.main().soundMaster->stopSEAll();
  }

  void tick(int times = 1) {
    for (int i = 0; i < times; ++i) view->play_loop();
  }
  /// How many ticks it takes until the condition holds.
  int ticksUntil(const std::function<bool()>& condition) {
    // The count stops at 500 without failing, so a test should expect a smaller number. A
    // condition that already holds gives 0.
    int ticks = 0;
    for (; !condition() && ticks < 500; ++ticks) tick();
    return ticks;
  }
  rt::Clip& layer(Layer which) { return view->child(stage::childName(which)); }
  /// Of all layers in the file, whether the view binds them or not.
  std::vector<Layer> shownLayers() {
    std::vector<Layer> shown;
    // `Layer::drink` has to stay the last layer, or the ones after it go unseen.
    for (int i = 0; i <= static_cast<int>(Layer::drink); ++i) {
      const rt::DisplayObject* found = view->find(stage::childName(Layer{i}));
      if (found && found->visible) shown.push_back(Layer{i});
    }
    return shown;
  }
  bool sounds(std::string_view name) { return app.main().soundMaster->sm.findSE(name)->playFlg(); }

  App app;
  // Filled at the end of the constructor, because the folder it opens on has no art until then.
  std::optional<rt::Library> library;
  std::shared_ptr<STAGE_BASE> view;

 private:
  static std::string ownArt(const std::string& name) {
    const std::string named = " data-name='" + name + "' ";
    if (name.starts_with("_quonta") || name.starts_with("_neko") || name == "_sagyoHitAreaMC") return "";
    if (name == "_kyaku1HitAreaMC")
      return "<rect" + named + "data-zone='' x='510' y='400' width='100' height='360'/>";
    if (name == "_kyaku2HitAreaMC")
      return "<rect" + named + "data-zone='' x='400' y='400' width='100' height='360'/>";
    if (name == "_doorHitAreaMC")
      return "<rect" + named + "data-zone='' x='500' y='50' width='120' height='100'/>";
    if (name == "_kyaku1HukidasiMC") return "<use" + named + "href='shop.svg#bubble' x='560' y='300'/>";
    if (name == "_kyaku2HukidasiMC") return "<use" + named + "href='shop.svg#bubble' x='450' y='300'/>";
    if (name == "_smokeMC")
      return "<g" + named + "data-frames='12' data-labels='NINJA_ESCAPE:5' data-stops='12'/>";
    // The remaining layers share one rectangle and cover each other, so tests tell them apart by
    // name and visibility, not by place.
    return "<rect" + named + "x='400' y='340' width='240' height='420'/>";
  }
  static std::string viewFile(const stage::ViewSpec& spec) {
    std::string file =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 640 1120'><use href='shop.svg#shop'/>";
    for (const std::string& name : spec.requiredChildren()) file += ownArt(name);
    return file + "</svg>";
  }
  void leave() {
    if (!view) return;
    // `_remove` runs while the view is still on the stage; after that it is detached and this
    // reference dropped.
    view->_remove();
    view->removeFromParent();
    view.reset();
  }

  rt::TemporaryFolder art_;
  const stage::ViewSpec* spec_ = nullptr;
};

}  // namespace quonta::test
