#pragma once

#include "runtime/Signal.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Container.h"
#include "runtime/display/Shape.h"

namespace quonta {

/// One side of a turning leaf: a snapshot, cut along a straight fold that sweeps across the page. The curl
/// runs for 600 ms on a timer of its own, which ends with the object. The origin is the page's top left.
class PageCurl : public rt::Container {
 public:
  PageCurl(double bookWidth, double bookHeight);

  /// Takes a new snapshot of the clip, hidden or not.
  void setPageBmp(const rt::DisplayObject& page);
  void nextPage();
  void backPage();
  /// True while it curls.
  bool getIsStat() const { return fadeTimer_.active(); }
  /// Hides the overlay and frees its snapshot, which is as large as the screen.
  void rest();

 protected:
  /// The fold's tilt from the vertical in degrees, and where it meets the lines of the top and bottom edges.
  struct Fold {
    double angle, top, bottom;
  };

  virtual void drawFold(const Fold& fold) = 0;

  const double bookWidth_, bookHeight_;
  rt::Bitmap& snapshot_;

 private:
  void curl(int startAngle, int step);
  Fold foldAt(int angle) const;

  int ticks_ = 0;
  rt::Subscription fadeTimer_;
};

/// The front of a leaf: what lies left of the fold, darker the further the leaf is turned. The darkening is a
/// veil over the snapshot rather than a tint of it: a tint that changes in every frame would be made anew,
/// and kept, in each.
class BookFlip final : public PageCurl {
 public:
  BookFlip(double bookWidth, double bookHeight);

 private:
  void drawFold(const Fold& fold) override;

  rt::Shape& veil_;
};

/// The back of a leaf: what lies beyond the fold, mirrored across it.
class BookFlipBack final : public PageCurl {
 public:
  using PageCurl::PageCurl;

 private:
  void drawFold(const Fold& fold) override;
};

}  // namespace quonta
