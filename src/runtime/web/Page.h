#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Geometry.h"

namespace rt {

class Canvas;

/// One HTML document: text, PNG and JPEG pictures and links, styled by its own `<style>` and `style=""`. It
/// runs no script and fetches nothing itself. Whatever it holds, the work spent on it is bounded. Lengths are
/// the page's own pixels.
class Page {
  class Document;

 public:
  /// Null if the page is too much for a small view.
  static std::unique_ptr<Page> parse(std::string_view html, std::string url);
  explicit Page(std::unique_ptr<Document> document);
  ~Page();

  const std::string& url() const;
  const std::string& title() const;

  /// The pictures that the page asks for, as it names them.
  std::vector<std::string> pictureSources() const;
  /// An address as the page wrote it, made whole.
  std::string resolve(std::string_view link) const;
  /// Bytes that are no picture, or too large a one, leave its place empty.
  void setPicture(const std::string& source, std::string_view bytes);

  /// False if that was too much work; the page is of no use then.
  bool layOut(int width, int height);
  int contentHeight() const;
  /// Paints what the laid-out size shows from `scroll` down, with that corner at the matrix's origin.
  void paint(Canvas& canvas, const Matrix& matrix, int scroll) const;
  /// The whole address of the link at a point of the view; empty if there is none.
  std::string linkAt(Point point, int scroll) const;

 private:
  std::unique_ptr<Document> document_;
};

}  // namespace rt
