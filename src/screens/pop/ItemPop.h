#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "screens/pop/BasePop.h"

namespace quonta {

class ItemMC;
class KakudaiBaseMC;
class SwipeItemMC;

/// Shows one item large, with its name. On some stages a tap on the picture changes the item or zooms in on
/// it, and an item dropped on it combines the two. It never touches the slots: it raises flags instead.
class ItemPop : public BasePop {
 public:
  enum class Timing {
    GET,     ///< the item is newly given
    OPEN,    ///< the player asked to see it
    CHANGE,  ///< it replaces the item on display
  };
  using OpenEndFunction = std::function<void(std::string_view)>;

  ItemPop();

  // What the stage screen reads, and resets, after each tick. Items are known by number; 0 is none.
  /// The item that leaves its slot.
  int itemRemoveFlg = 0;
  /// The item whose slot gets `itemUwagakiNo` instead.
  int itemUwagakiFlg = 0, itemUwagakiNo = 0;
  /// A further item to be given.
  int itemGetFlg = 0;
  /// The player closed the pop-up.
  bool popCloseFlg = false;

  /// Shows an item. `GET` only plays its sound for an item that was shown before, and `OPEN` does nothing
  /// while the pop-up is open. `openEnd` is called once, with "item", when the opening ends.
  void popOpen(const std::string& tag, int itemNo, Timing timing = Timing::OPEN,
               OpenEndFunction openEnd = {});
  bool play_loop();
  /// As if the close button were pressed.
  void onClose() { buttonFlg_ = Button::CLOSE; }

  /// True if the dropped item combines with the one on display.
  bool hitTestMC(const SwipeItemMC& item);
  /// The box allows combining for the rest of the visit.
  void changeItemUnionOkFlg() { hakoUnionOkFlg_ = true; }

  int getItemNo() const;
  /// True while a tapped item's close-up waits for its art, with the plain picture still shown.
  bool isWaitingForArt() const { return zoomHold_.holding(); }
  bool wasShown(int itemNo) const { return shownItems_.contains(itemNo); }

 private:
  enum class Button { NONE, CLOSE, ITEM, KAKUDAI_BACK };

  void showItem(const std::string& tag, int itemNo);
  /// The pictures of what a tap turns the item into, and of what it gives with that.
  void drawTapResultAhead() const;
  void present();
  void playItemAnim();
  void animate();
  void act(Button button);

  void itemTouchAction();
  void addKakudaiItem();
  void showKakudaiItem();
  void kakudaiItemAllClose();
  /// Null unless that item's zoomed view has been built.
  KakudaiBaseMC* kakudaiItem(int itemNo) const;
  void showPlainView();

  ArtHold zoomHold_;
  rt::Clip &closeBtn_, &kakudaiBackBtn_, &kakudaiBackMC_, &itemHitAreaMC_, &itemGetMC_, &itemAnimMC_;
  ItemMC& itemMC_;

  std::set<int> shownItems_;
  /// What a tap on the item shown brings, which the pop-up shows the moment it comes.
  std::vector<std::shared_ptr<const rt::BitmapData>> tapResults_;
  std::map<int, KakudaiBaseMC*> kakudaiItems_;
  OpenEndFunction openEndFunction_;
  Button buttonFlg_ = Button::NONE;
  /// A zoomed view shows.
  bool kakudaiFlg_ = false;
  bool hakoUnionOkFlg_ = false;
};

}  // namespace quonta
