/*
 * Keeps the stage views as constant rows of layer sets and answers questions about them.
 * STAGE_BASE takes a row, turns its layers into child names through CHILD_NAMES, and shows the set
 * of whichever step is on. A row that stops early gets the usual traits and epilogue from
 * ViewSpec's defaults, while an explicit {} for the epilogue means that there is none. The three
 * steps, the epilogue and the extra layers together decide which children the view's file must
 * hold.
 */
#include "stage/Catalogue.h"

#include <algorithm>
#include <utility>

namespace quonta::stage {
namespace {

using enum Layer;

// Needs one entry for each Layer. childName relies on finding its layer, and LayerSet::list walks
// this table, so a layer without an entry would drop out of its steps unnoticed. The order here is
// also the order in which list returns layers, whatever order a row names them in.
constexpr std::pair<Layer, std::string_view> CHILD_NAMES[]{
    {pStand, "_quontaStandMC"},
    {pMae, "_quontaSagyodaiMaeMC"},
    {pShita, "_quontaSagyodaiShitaMC"},
    {pSoppo, "_quontaSagyodaiSoppoMC"},
    {pSyagami, "_quontaGenkanSyagamiMC"},
    {pIppuku, "_quontaSagyodaiIppukuMC"},
    {pMiageru, "_quontaSagyodaiMiageruMC"},
    {pUsirote, "_quontaStandUsiroteMC"},
    {cMiage, "_nekoMiageMC"},
    {cTename, "_nekoTenameMC"},
    {cEat, "_nekoEatMC"},
    {cOsuwari, "_nekoOsuwariMC"},
    {cMaru, "_nekoMaruMC"},
    {cOnaka, "_nekoOnakaMC"},
    {k1S1, "_kyaku1Scenario1MC"},
    {k1S2, "_kyaku1Scenario2MC"},
    {k1S2_1, "_kyaku1Scenario2_1MC"},
    {k1S2_2, "_kyaku1Scenario2_2MC"},
    {k1Talk, "_kyaku1TalkMC"},
    {k1S3, "_kyaku1Scenario3MC"},
    {k2Talk, "_kyaku2TalkMC"},
    {k2S3, "_kyaku2Scenario3MC"},
    {box, "_sagyodaiHakoMC"},
    {out, "_haikeiSotoMC"},
    {drink, "_drinkMC"},
};

// For rows whose ending shows cMaru, because the exit then fades cMaru out while cOsuwari fades
// in. A row that already ends on cOsuwari has nothing to change.
constexpr Traits CAT_SITS_UP{.catSitsUp = true};
// Adds a second tap area and bubble, not a second picture: KASUGAI has two customers to tap but
// shows only k1Talk in its puzzle, while REDSTRING shows k2Talk as well. STAGE_BASE has room for
// two customers and no more.
constexpr Traits TWO_CUSTOMERS{.customers = 2};

// Tag, opening talk, puzzle, ending talk; then traits and epilogue where they are not the usual ones.
// clang-format off
constexpr ViewSpec VIEWS[]{
    {"NEKOKAN", {pStand, cMiage}, {pShita, cTename, box}, {pStand, cEat}, {}, {}},
    {"FUDEBAKO", {pShita, cMaru, k1S1}, {pShita, cMaru, k1Talk, box, drink}, {pShita, cMaru, k1S1, drink},
     CAT_SITS_UP},
    {"HIMITSUBOX", {pStand, cOsuwari, k1S1}, {pShita, cMaru, k1Talk, box}, {pStand, cOsuwari, k1S2},
     {}, {k1S3, k2S3, out}},
    {"KIGURUMI", {pMae, cOsuwari, k1S1}, {pShita, cOsuwari, k1Talk, box}, {pSoppo, cOsuwari, k1S2}},
    {"COMPLETE", {pStand, cOsuwari, k1S1}, {pShita, cMaru, k1Talk, box}, {pStand, cOsuwari, k1S1}},
    {"KASUGAI", {pMae, cOsuwari, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pMae, cOsuwari, k1S2, box},
     TWO_CUSTOMERS},
    {"AISAI", {pShita, cOsuwari, k1S1, box}, {pShita, cOsuwari, k1Talk, box}, {pMae, cOsuwari, k1S2}},
    {"TIME", {pMae, cMaru, k1S1}, {pShita, cMaru, k1Talk, box}, {pMae, cOsuwari, k1S1}},
    {"IMPORTANT", {pStand, cMaru, k1S1}, {pShita, cMaru, k1Talk, box}, {pStand, cMaru, k1S2}, CAT_SITS_UP},
    {"UWAKI", {pMae, cOsuwari, k1S1, box}, {pShita, cOsuwari, k1Talk, box}, {pMae, cOsuwari, k1S1}},
    {"TAMUKE", {pMae, cMaru, k1S1}, {pShita, cMaru, k1Talk, box}, {pShita, cMaru, k1S1}, CAT_SITS_UP},
    {"NUIGURUMI", {pSyagami, cMaru, k1S1}, {pShita, cMaru, k1Talk, box}, {pShita, cMaru, k1S2}, CAT_SITS_UP},
    {"KIOKU", {pShita, cMaru, k1S1}, {pSoppo, cMaru, k1Talk, box}, {pShita, cOsuwari, k1S2, box},
     {}, {k1S3, k2S3, out}},
    {"TORI", {pSoppo, cOsuwari, k1S1}, {pShita, cOsuwari, k1Talk, box}, {pSoppo, cOsuwari, k1S1}},
    {"SAIFU", {pMae, cOsuwari, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pMae, cOsuwari, k1S2}},
    {"KAINUSHI", {pSyagami, cOsuwari, k1S1}, {pShita, cOsuwari, k1Talk, box}, {pSyagami, cOsuwari, k1S1}},
    {"OSAKE", {pMae, cMaru, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pMae, cMaru, k1S1, box}, CAT_SITS_UP},
    {"OYAZI", {pMae, cMaru, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pMae, cMaru, k1S2, box}, CAT_SITS_UP},
    {"BONBONI", {pSoppo, cOsuwari, k1S1}, {pShita, cMaru, k1Talk, box}, {pShita, cOsuwari, k1S2}},
    {"PRIVACY", {pMae, cOsuwari, k1S1}, {pShita, cOsuwari, k1Talk, box}, {pShita, cOsuwari, k1S2, box}},
    {"EIYU", {pMae, cOsuwari, k1S1}, {pShita, cMaru, k1Talk, box}, {pMae, cOsuwari, k1S2}},
    {"MISS", {pMae, cOsuwari, k1S1}, {pShita, cOsuwari, k1Talk, box}, {pMae, cOsuwari, k1S2}},
    {"HARU", {pMae, cOsuwari, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pMae, cMaru, k1S1, box},
     CAT_SITS_UP},
    {"FUYU", {pMae, cOsuwari, k1S1}, {pShita, cMaru, k1Talk, box}, {pMae, cMaru, k1S2}, CAT_SITS_UP},
    {"REDSTRING", {pMae, cOsuwari, k1S1}, {pMae, cOnaka, k1Talk, k2Talk, box}, {pMae, cOsuwari, k1S1},
     TWO_CUSTOMERS, {k1S3, k2S3, out}},
    {"MAO", {pMae, cOsuwari, k1S1, box}, {pShita, cOsuwari, k1Talk, box}, {pMae, cOsuwari, k1S2, box}},
    {"SECRET", {pMae, cOsuwari, k1S1, box}, {pShita, cOsuwari, k1Talk, box}, {pMae, cOsuwari, k1S2, box}},
    {"MUSICBOX", {pMae, cOsuwari, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pMae, cOsuwari, k1S1, box}},
    {"KIBAKO", {pMae, cMaru, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pMae, cMaru, k1S2, box}, CAT_SITS_UP},
    {"HERO", {pMae, cOsuwari, k1S1, box}, {pIppuku, cOsuwari, k1Talk, box}, {pShita, cOsuwari, k1S1, box}},
    {"GIFT", {pMae, cOsuwari, k1S1, box}, {pShita, cOsuwari, k1Talk, box}, {pMae, cOsuwari, k1S1}},
    {"KIBO", {pMae, cMaru, k1S1}, {pShita, cMaru, k1Talk, box}, {pMae, cMaru, k1S1}, CAT_SITS_UP},
    {"TAKANE", {pMae, cMaru, k1S1}, {pShita, cMaru, k1Talk, box}, {pMae, cMaru, k1S1}, CAT_SITS_UP},
    {"MUKUI", {pMae, cOsuwari, k1S1, box}, {pSoppo, cMaru, k1Talk, box}, {pMae, cOsuwari, k1S2}},
    {"RIMOJU", {pMiageru, cOsuwari, k1S1, box}, {pMae, cOsuwari, k1Talk, box}, {pMiageru, cOsuwari, k1S1}},
    {"SIN", {pMae, cOsuwari, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pMae, cOsuwari, k1S1, box}},
    {"OKASAN", {pMae, cOsuwari, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pMae, cMaru, k1S2, box},
     CAT_SITS_UP},
    {"SERVICE", {pMae, cMaru, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pMae, cMaru, k1S1, box},
     CAT_SITS_UP},
    {"NINJA", {pShita, cOsuwari, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pShita, cMaru, k1S2, box},
     {.catSitsUp = true, .silentExit = true}},
    {"NOROI", {pMae, cOsuwari, k1S1, box}, {pShita, cOsuwari, k1Talk, box}, {pMae, cOsuwari, k1S2, box}},
    {"GOKUHI", {pMae, cOsuwari, k1S1}, {pShita, cOsuwari, k1Talk, box}, {pUsirote, cOsuwari, k1S2},
     TWO_CUSTOMERS},
    {"KAITO", {pMae, cOsuwari, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pShita, cOsuwari, k1S2}},
    {"HERITAGE", {pMae, cOsuwari, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pMae, cOsuwari, k1S1, box}},
    {"UREI", {pMae, cOsuwari, k1S1, box}, {pShita, cOsuwari, k1Talk, box}, {pMae, cOsuwari, k1S1, box},
     {.silentExit = true}},
    {"SPACE", {pMae, cOsuwari, k1S1, box}, {pShita, cOsuwari, k1Talk, box}, {pMae, cOsuwari, k1S1}},
    {"HAPPY", {pMae, cOsuwari, k1S1}, {pShita, cMaru, k1Talk, box}, {pMae, cMaru, k1S2}, CAT_SITS_UP},
    {"TWOCLOCK", {pMae, cOsuwari, k1S1, box}, {pShita, cOsuwari, k1Talk, box}, {pMae, cOsuwari, k1S1}},
    {"SENBETU", {pMae, cOsuwari, k1S1}, {pMae, cOsuwari, k1Talk}, {pMae, cOsuwari, k1S2}},
    {"KAKO", {pMae, cOsuwari, k1S1, box}, {pShita, cMaru, k1Talk, box}, {pMae, cOsuwari, k1S1, box}},
    {"QUONTA", {cOsuwari, k1S1}, {cOsuwari, k1S1}, {cOsuwari, k1S2_1}, {}, {k1S3, out}, {k1S2_2}},
};
// clang-format on

}  // namespace

// The result points at a string literal, so it stays valid for the whole run.
std::string_view childName(Layer layer) {
  // The projection compares only the first half of each pair. The result is dereferenced without a
  // test for the end, which holds as long as each layer has its entry.
  return std::ranges::find(CHILD_NAMES, layer, &std::pair<Layer, std::string_view>::first)->second;
}

// Customers count from 1, so 1 gives "_kyaku1HitAreaMC".
std::string hitAreaName(int customer) { return "_kyaku" + std::to_string(customer) + "HitAreaMC"; }

// 2 gives "_kyaku2HukidasiMC". The text must match the name of the placed child exactly, because
// STAGE_BASE looks the bubble up by it.
std::string bubbleName(int customer) { return "_kyaku" + std::to_string(customer) + "HukidasiMC"; }

// Goes through the table instead of the bits, so each layer comes out once and in table order:
// {out, k1S3, pMae} gives pMae, k1S3, out. An empty set gives an empty vector, which chengeStep
// takes to mean that there is nothing to show.
std::vector<Layer> LayerSet::list() const {
  std::vector<Layer> layers;
  for (const auto& [layer, name] : CHILD_NAMES) {
    if (contains(layer)) layers.push_back(layer);
  }
  return layers;
}

// The exit may need a picture that no step shows. KIBO has cMaru in its opening, puzzle and
// ending, yet its cat sits up at the end, so cOsuwari is added here. Otherwise the view would
// neither require it nor hide it between steps.
LayerSet ViewSpec::layers() const {
  return opening | puzzle | ending | epilogue | extra | (traits.catSitsUp ? LayerSet{cOsuwari} : LayerSet{});
}

// Looks at the ending alone, since that is the step the customer leaves from. HIMITSUBOX opens
// with k1S1 but ends with k1S2, so k1S2 leaves. NEKOKAN has no customer in its ending and QUONTA
// ends with k1S2_1, so both give none.
std::optional<Layer> ViewSpec::leavingCustomer() const {
  for (const Layer customer : {k1S1, k1S2}) {
    if (ending.contains(customer)) return customer;
  }
  return std::nullopt;
}

// NEKOKAN, for example, needs nine names: six layers (its epilogue is empty), the tap area and
// bubble of one customer, and the workbench's tap area.
std::vector<std::string> ViewSpec::requiredChildren() const {
  std::vector<std::string> names;
  for (const Layer layer : layers().list()) names.emplace_back(childName(layer));
  // Both marks are needed for each customer, because addKyakuEvent looks up the pair as soon as
  // the view starts.
  for (int customer = 1; customer <= traits.customers; ++customer) {
    names.insert(names.end(), {hitAreaName(customer), bubbleName(customer)});
  }
  // STAGE_NINJA and STAGE_QUONTA bind these children as references while they are being built, so
  // the names here must stay in step with the members of those classes.
  if (tag == "NINJA") names.emplace_back("_smokeMC");
  if (tag == "QUONTA") {
    names.insert(names.end(), {"_haikei2MC", "_doorHitAreaMC"});
  } else {
    names.emplace_back("_sagyoHitAreaMC");
  }
  return names;
}

// The rows are static, so references and pointers to them never dangle. Views keep a reference to
// their row, and so do the registered factories.
std::span<const ViewSpec> catalogue() { return VIEWS; }

// Takes the bare tag with its exact spelling: "MAO" finds a row, "STAGE_MAO" gives null.
const ViewSpec* findView(std::string_view tag) {
  const auto* found = std::ranges::find(VIEWS, tag, &ViewSpec::tag);
  return found == std::end(VIEWS) ? nullptr : found;
}

}  // namespace quonta::stage
