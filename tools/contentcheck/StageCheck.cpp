/*
 * Compares what a stage needs with what the package and the code hold. The tag and the item table
 * give a list of clip names, and each clip is built to prove that it loads and has its children.
 * Item names, music and walkthrough are then looked up from the stage's row. Everything is read
 * through the current runtime, which must exist first.
 */
#include "contentcheck/StageCheck.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "data/SoundMaster.h"
#include "runtime/Error.h"
#include "runtime/Runtime.h"
#include "stage/Catalogue.h"

namespace contentcheck {

namespace {

using quonta::SoundMaster;

// Items are numbered from 1 to count, and both sets hold numbers from that range.
struct Items {
  int count = 0;
  std::set<int> fromScript;
  std::set<int> zoomed;
};

// KIGURUMI has two items, neither from the script nor zoomed. KAITO has three: the script gives
// the first, and all three have a zoom. A stage that is not listed counts as having none, so a
// script that gives an item there is reported.
const std::map<std::string, Items> ITEMS{
    {"NEKOKAN", {1, {1}}},
    {"HIMITSUBOX", {1, {1}}},
    {"KIGURUMI", {2}},
    {"KIOKU", {1, {1}, {1}}},
    {"KAINUSHI", {1, {1}, {1}}},
    {"BONBONI", {1, {}, {1}}},
    {"PRIVACY", {2, {1}}},
    {"EIYU", {1, {1}, {1}}},
    {"HARU", {2, {}, {1}}},
    {"KIBO", {1, {1}}},
    {"TAKANE", {1, {1}, {1}}},
    {"MUKUI", {1, {1}, {1}}},
    {"RIMOJU", {2, {1}}},
    {"NINJA", {1, {1}}},
    {"NOROI", {1, {1}}},
    {"GOKUHI", {2, {1}}},
    {"KAITO", {3, {1}, {1, 2, 3}}},
    {"HERITAGE", {3, {1}, {2}}},
    {"UREI", {3, {1, 2}}},
    {"SPACE", {1, {1}, {1}}},
    {"HAPPY", {1, {1}, {1}}},
    {"TWOCLOCK", {1, {1}}},
    {"SENBETU", {1, {1}}},
    {"KAKO", {1, {1}, {1}}},
    {"QUONTA", {1, {1}}},
};

constexpr std::string_view LAST_STAGE = "QUONTA";
constexpr std::string_view NO_NAME = "none";

Items itemsOf(const std::string& tag) { return ITEMS.contains(tag) ? ITEMS.at(tag) : Items{}; }

// HARU, for one, needs STAGE_HARU, HINT_HARU_BMP, ANS_HARU_BMP, HAKO_HARU, ITEM_HARU_1_BMP,
// ITEM_HARU_2_BMP and HARU_KAKUDAI_1_MC.
std::vector<std::string> wantedFiles(const std::string& tag) {
  std::vector<std::string> names{"STAGE_" + tag, "HINT_" + tag + "_BMP", "ANS_" + tag + "_BMP",
                                 "HAKO_" + tag + (tag == LAST_STAGE ? "_BMP" : "")};
  const Items items = itemsOf(tag);
  for (int item = 1; item <= items.count; ++item)
    names.push_back("ITEM_" + tag + "_" + std::to_string(item) + "_BMP");
  for (const int item : items.zoomed) names.push_back(tag + "_KAKUDAI_" + std::to_string(item) + "_MC");
  return names;
}

/// Building the clip also proves the states that it sets.
void checkClip(const std::string& name, const std::string& tag, Findings& findings) {
  try {
    const rt::Clip clip(name);
    // The view is used without a test, since checkStageFiles has already returned for a tag that
    // has none. The last stage's box ends in _BMP, so it matches neither name and no children are
    // asked of it.
    const auto children = name == "STAGE_" + tag  ? quonta::stage::findView(tag)->requiredChildren()
                          : name == "HAKO_" + tag ? std::vector<std::string>{"_hakoCloseMC", "_hakoOpenMC"}
                                                  : std::vector<std::string>{};
    for (const std::string& child : children) {
      if (!clip.find(child)) findings.push_back(name + ".svg: the child " + child + " is missing");
    }
  } catch (const rt::Error& error) {
    findings.push_back(error.what());
  }
}

bool packageHolds(const std::string& path) {
  return std::filesystem::exists(rt::runtime().packageDir + "/" + path);
}

}  // namespace

std::set<int> scriptItems(const std::string& tag) { return itemsOf(tag).fromScript; }

Findings checkStageFiles(const quonta::StageRow& stage) {
  const std::string& tag = stage.tag;
  if (!quonta::stage::findView(tag)) return {tag + ": the catalogue of views has no such stage"};
  Findings findings;
  for (const std::string& name : wantedFiles(tag)) checkClip(name, tag, findings);
  if (tag != LAST_STAGE && !rt::Library::hasClass("hako.HAKO_" + tag))
    findings.push_back(tag + ": the box has no class");
  for (int item = 1; item <= itemsOf(tag).count; ++item) {
    // Items count from 1 and the names from 0, so item 1 has itemNames[0].
    if (stage.itemNames[item - 1] == NO_NAME)
      findings.push_back(tag + ": item " + std::to_string(item) + " has no name");
  }
  const std::string music = "BGM_SOTO_" + std::to_string(stage.endBgmNo);
  if (std::ranges::count(SoundMaster::music(), music, &SoundMaster::Entry::name) == 0) {
    findings.push_back(tag + ": there is no music " + music);
  }
  if (!packageHolds("tests/walkthroughs/" + tag + ".txt"))
    findings.push_back(tag + ": the walkthrough is missing");
  return findings;
}

Findings checkSounds() {
  Findings findings;
  for (const auto sounds : {SoundMaster::effects(), SoundMaster::music()}) {
    for (const auto& sound : sounds) {
      const std::string path = "assets/sound/" + std::string(sound.asset()) + ".ogg";
      if (!packageHolds(path)) findings.push_back(path + ": the file is missing");
    }
  }
  return findings;
}

}  // namespace contentcheck
