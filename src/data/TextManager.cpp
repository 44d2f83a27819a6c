/*
 * Reads data files from the package and brings them to one form for parsing. Creating a loader
 * posts its reading to the loop; `waitForAll` does the same work at once if it comes first, and
 * `loadFlg_` keeps the later of the two from reading again.
 */
#include "data/TextManager.h"

#include <string_view>

#include "frame/MyUtil.h"
#include "runtime/Error.h"
#include "runtime/Files.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

// "a\r\nb\nc" becomes "a\rb\rc": a line feed right after a carriage return is dropped, any other
// turns into one.
std::string withCarriageReturns(std::string_view text) {
  std::string result;
  char previous = 0;
  for (const char c : text) {
    if (c != '\n') {
      result += c;
    } else if (previous != '\r') {
      result += '\r';
    }
    previous = c;
  }
  return result;
}

}  // namespace

TextLoader::TextLoader(std::string fileName) : fileName_(std::move(fileName)) {
  rt::runtime().loop.post(*this, [this] { load(); });
}

void TextLoader::wait() {
  load();
  if (!loadFlg_) throw rt::Error("textfile/" + fileName_ + " is missing or cannot be read");
}

void TextLoader::load() {
  if (loadFlg_) return;
  const auto bytes = rt::readFile(rt::runtime().packageDir + "/textfile/" + fileName_);
  // A failed read stays silent here, so `wait` can try once more before it throws.
  if (!bytes) return;
  std::string_view text = *bytes;
  if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
  text_ = MyUtil::trim(withCarriageReturns(text));
  loadFlg_ = true;
}

void TextManager::addFile(const std::string& fileName) {
  // Without this, `try_emplace` would keep the old loader and read nothing anew.
  loaders_.erase(fileName);
  loaders_.try_emplace(fileName, fileName);
}

const std::string& TextManager::getLoadText(const std::string& fileName) const {
  return loaders_.at(fileName).getText();
}

void TextManager::waitForAll() {
  for (auto& [fileName, loader] : loaders_) loader.wait();
}

}  // namespace quonta
