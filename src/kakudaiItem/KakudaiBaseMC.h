#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/display/Clip.h"

namespace quonta {

class Main;

/// The close-up of an item, which the item pop-up shows in place of its plain picture. A still one is just
/// the file `TAG_KAKUDAI_n_MC.svg`. One that reacts is a subclass, registered as
/// "kakudaiItem.TAG_KAKUDAI_n_MC". It is built on first use and keeps its state for the visit.
class KakudaiBaseMC : public rt::Clip {
 public:
  explicit KakudaiBaseMC(std::string_view libraryName);

  static bool exists(const std::string& stageTag, int itemNo);
  /// Null if the item has no close-up.
  static std::shared_ptr<KakudaiBaseMC> create(const std::string& stageTag, int itemNo);
  /// Has the close-up's art drawn ahead as it would show under `parent`, without building it.
  static void drawAhead(const std::string& stageTag, int itemNo, rt::Container& parent);

  virtual void changeVisible(bool shown) { visible = shown; }
  /// Whether another item may be used on the view now.
  virtual bool getItemUseCheck() const { return false; }
  /// While open, shown or not, the view is what the item pop-up opens on.
  virtual void changeStat(bool open) { openStat_ = open; }
  bool getOpenStat() const { return openStat_; }

 protected:
  /// From now on a tap anywhere on the view plays the sound and turns to the next frame, wrapping round.
  void turnOnTap(std::string sound);

  Main& main;

 private:
  bool openStat_ = false;
};

}  // namespace quonta
