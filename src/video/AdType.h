#pragma once

#include <array>
#include <string_view>

namespace quonta {

enum class AdType { REWARD, INTERSTITIAL };

/// The order in which pools are built, reloaded and listed.
inline constexpr std::array ALL_AD_TYPES{AdType::REWARD, AdType::INTERSTITIAL};

/// The type's name in the ad list.
constexpr std::string_view nameOf(AdType type) { return type == AdType::REWARD ? "reward" : "interstitial"; }

/// One value for each ad type.
template <class T>
struct ByAdType {
  T reward;
  T interstitial;

  constexpr T& operator[](AdType type) { return type == AdType::REWARD ? reward : interstitial; }
  constexpr const T& operator[](AdType type) const { return type == AdType::REWARD ? reward : interstitial; }
};

}  // namespace quonta
