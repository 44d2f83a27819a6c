#pragma once

#include <map>
#include <string>

#include "runtime/Weak.h"

namespace quonta {

/// One file of the package's `textfile/` folder, read between frames soon after its creation.
class TextLoader : public rt::Tracked {
 public:
  explicit TextLoader(std::string fileName);

  /// Empty until loaded. Every line break is a carriage return, and the ends are trimmed.
  const std::string& getText() const { return text_; }
  /// Completes the loading now. Throws `rt::Error` if the file cannot be read.
  void wait();

 private:
  void load();

  std::string fileName_;
  std::string text_;
  bool loadFlg_ = false;
};

/// Loads the game's data files. Only names given to `addFile` may be asked for.
class TextManager {
 public:
  /// Starts loading the file, anew if it was added before.
  void addFile(const std::string& fileName);
  /// Empty until the file has loaded.
  const std::string& getLoadText(const std::string& fileName) const;
  /// Returns once every file has loaded. Throws `rt::Error`, naming the file, if one cannot be read.
  /// `Tables` calls it before it parses, so the title cannot start ahead of its data.
  void waitForAll();

 private:
  std::map<std::string, TextLoader> loaders_;
};

}  // namespace quonta
