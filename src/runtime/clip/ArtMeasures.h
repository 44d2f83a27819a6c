#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/clip/Art.h"

namespace rt {

/// The measures of the game's art, made when the game is built, so that the loop need not measure a piece
/// while the player waits. A piece found in no table is measured when first needed.
class ArtMeasures {
 public:
  /// What a piece's measuring markup is known by. The length keeps two markups whose hashes happen to agree
  /// apart.
  struct Key {
    std::uint64_t hash = 0;
    std::size_t length = 0;

    friend auto operator<=>(const Key&, const Key&) = default;
  };
  using Entries = std::map<Key, ArtDef::Measures>;

  /// The name of the file beside the assets folder in the package.
  static constexpr std::string_view FILE_NAME = "artmeasures.txt";

  static Key keyOf(const ArtDef::Markup& markup);
  /// A line for each piece, in the order of the keys; the numbers are exact.
  static std::string format(const Entries& entries);
  /// A line that cannot be read is left out, and `complain` is told its number.
  static Entries parse(std::string_view text, const std::function<void(int line)>& complain);

  ArtMeasures() = default;
  explicit ArtMeasures(Entries entries) : entries_(std::move(entries)) {}
  /// The file of a package; a missing or damaged one is reported by a line for developers.
  static ArtMeasures load(const std::string& path);

  std::optional<ArtDef::Measures> find(const ArtDef::Markup& markup) const;
  std::size_t size() const { return entries_.size(); }

 private:
  Entries entries_;
};

}  // namespace rt
