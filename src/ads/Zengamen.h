#pragma once

#include "ads/HouseAd.h"

namespace quonta {

/// The driver of the full-screen house ad. Stopping forgets the page, so every showing loads its own.
class AdZengamen : public HouseAdDriver {
 public:
  AdZengamen(HouseAd& oya, std::string adUrl);

  void _stop();
  /// Also ends a load under way.
  void _chudan();
};

/// The full-screen house ad: a framed page over the dimmed screen. It closes by itself if the page fails or
/// takes more than three seconds, and tells `Main` how it ended.
class Zengamen : public HouseAd {
 public:
  enum class Language { JAPANESE, ENGLISH };

  Zengamen(Main& main, const std::string& domain, int appID, const std::string& vNo, Language language);

  /// The opacity of what dims the screen.
  void set_alpha(double opacity = 0.6) { child("haikei").alpha = opacity; }
  /// A clip whose page has failed stays away.
  void _start();
  /// Closes it, as its button does.
  void call_zengamen_stop();

  void _complete() override;
  void _error() override;

  /// Takes it off for good, without a report.
  void _remove();
  void _chudan() { adZengamen._chudan(); }
  void _onActive() { adZengamen._onActive(); }

  AdZengamen adZengamen;

 private:
  void showLoading(bool loading);

  bool failed_ = false;
  rt::Subscription timer_;
};

}  // namespace quonta
