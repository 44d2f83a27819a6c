#pragma once

#include <memory>

#include "ads/HouseAd.h"
#include "runtime/display/BitmapData.h"

namespace quonta {

/// The driver of the wall. It keeps a valid page from one opening to the next.
class AdAppJisha : public HouseAdDriver {
 public:
  AdAppJisha(HouseAd& oya, std::string adUrl);

  /// The next start makes a new view.
  void _deleteWebView();
};

/// The wall of recommended apps: a page over nearly all the visible area. It has no time limit, and stays
/// open after a failure until the player closes it.
class Appjisha : public HouseAd {
 public:
  struct Pictures {
    std::shared_ptr<const rt::BitmapData> background, closeButton, title;
  };

  Appjisha(Main& main, const std::string& domain, int appID, const std::string& vNo,
           const Pictures& pictures);

  void _start();
  /// Closes it, as its button does, and tells `Main`.
  void call_stop();

  void _complete() override;
  void _error() override;

  /// Takes it off for good, without a report.
  void _remove();
  void _chudan() { adZengamen._chudan(); }
  void _onActive() { adZengamen._onActive(); }

  AdAppJisha adZengamen;

 private:
  int wallHeight() const;
  void layOut();
};

}  // namespace quonta
