#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quonta::stage {

/// The pictures that a stage step shows or hides: p is the locksmith, c the cat, k a customer.
// clang-format off
enum class Layer {
  pStand, pMae, pShita, pSoppo, pSyagami, pIppuku, pMiageru, pUsirote,
  cMiage, cTename, cEat, cOsuwari, cMaru, cOnaka,
  k1S1, k1S2, k1S2_1, k1S2_2, k1Talk, k1S3, k2Talk, k2S3,
  box, out, drink,
};
// clang-format on

/// The name of the placed child that holds the layer, such as "_nekoOsuwariMC".
std::string_view childName(Layer layer);
/// The names of the tap area and the speech bubble of customer 1 or 2: together, their tap mark.
std::string hitAreaName(int customer);
std::string bubbleName(int customer);

class LayerSet {
 public:
  constexpr LayerSet() = default;
  constexpr LayerSet(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) bits_ |= bit(layer);
  }

  constexpr bool contains(Layer layer) const { return (bits_ & bit(layer)) != 0; }
  constexpr LayerSet operator|(LayerSet other) const {
    other.bits_ |= bits_;
    return other;
  }
  std::vector<Layer> list() const;

 private:
  static constexpr std::uint32_t bit(Layer layer) { return 1U << static_cast<int>(layer); }

  std::uint32_t bits_ = 0;
};

/// What sets a view apart from the usual one.
struct Traits {
  /// After the customer has left, the curled-up cat sits up.
  bool catSitsUp = false;
  /// The customer leaves without ringing the door bell.
  bool silentExit = false;
  /// How many customers can be talked to.
  int customers = 1;
};

/// One stage view: the layers that each step shows.
struct ViewSpec {
  std::string_view tag;
  LayerSet opening, puzzle, ending;
  Traits traits = {};
  LayerSet epilogue = {Layer::k1S3, Layer::out};
  /// Layers that no step shows, but the view's own behaviour does.
  LayerSet extra = {};

  /// The name of the view's file in the library.
  std::string clipName() const { return "STAGE_" + std::string(tag); }
  /// Every layer that the view binds.
  LayerSet layers() const;
  /// The layer that a customer exit takes away; none if nobody leaves this stage.
  std::optional<Layer> leavingCustomer() const;
  /// Every placed child that the view's file must hold: layers, tap marks, zones and effects.
  std::vector<std::string> requiredChildren() const;
};

/// All fifty views, in the order of the stage table.
std::span<const ViewSpec> catalogue();
/// Null for an unknown tag.
const ViewSpec* findView(std::string_view tag);

}  // namespace quonta::stage
