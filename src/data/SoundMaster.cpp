/*
 * Holds the tables of effects and music and registers every entry with the sound manager on
 * construction. From then on sounds are addressed by entry name, whichever recording they use.
 * Construction does not look at the saved mute setting; `muteSet` must be called for that, once
 * the save data is there.
 */
#include "data/SoundMaster.h"

#include <array>

#include "data/MySqlLite.h"
#include "frame/Main.h"
#include "runtime/Runtime.h"

namespace quonta {
namespace {

using Entry = SoundMaster::Entry;

// A large but finite play count: a recording of one second would last 30000 seconds, a little over
// eight hours.
constexpr int ENDLESS = 30000;

// A name is one voice, so a recording that must overlap itself (four cranks, four bounces) has several.
constexpr std::array EFFECTS{
    Entry{.name = "SE_NEKO", .volume = MySoundManager::VOLME_60},
    Entry{.name = "SE_TICK", .plays = ENDLESS, .volume = MySoundManager::VOLME_60},
    Entry{.name = "SE_SAGYO"},
    Entry{.name = "SE_ITEM_GET"},
    Entry{.name = "SE_SELECT_START"},
    Entry{.name = "SE_TAP"},
    Entry{.name = "SE_LOG_CLOSE"},
    Entry{.name = "SE_LOG_OPEN"},
    Entry{.name = "SE_KI_TAP"},
    Entry{.name = "SE_KI_OPEN"},
    Entry{.name = "SE_KAN_OPEN"},
    Entry{.name = "SE_KINZOKU_OPEN"},
    Entry{.name = "SE_SUZU_DOOR"},
    Entry{.name = "SE_KATI"},
    Entry{.name = "SE_NUNO", .volume = MySoundManager::VOLME_150},
    Entry{.name = "SE_MAHO"},
    Entry{.name = "SE_MOVE", .volume = MySoundManager::VOLME_60},
    Entry{.name = "SE_HAND_MOVE"},
    Entry{.name = "SE_HAND_MOVE1", .sharedAsset = "SE_HAND_MOVE"},
    Entry{.name = "SE_HAND_MOVE2", .sharedAsset = "SE_HAND_MOVE"},
    Entry{.name = "SE_HAND_MOVE3", .sharedAsset = "SE_HAND_MOVE"},
    Entry{.name = "SE_HAND_MOVE4", .sharedAsset = "SE_HAND_MOVE"},
    Entry{.name = "SE_HATO"},
    Entry{.name = "SE_LIGHT_UP"},
    Entry{.name = "SE_RESULT_PAPER"},
    Entry{.name = "SE_SUMAHO_BAIBU", .volume = MySoundManager::VOLME_80},
    Entry{.name = "SE_SUMAHO_CHANCEL"},
    Entry{.name = "SE_FIRE"},
    Entry{.name = "SE_WOOD_HIT_1", .sharedAsset = "SE_WOOD_HIT"},
    Entry{.name = "SE_WOOD_HIT_2", .sharedAsset = "SE_WOOD_HIT"},
    Entry{.name = "SE_WOOD_HIT_3", .sharedAsset = "SE_WOOD_HIT"},
    Entry{.name = "SE_WOOD_HIT_4", .sharedAsset = "SE_WOOD_HIT"},
    Entry{.name = "SE_FUDEBAKO_ZIP"},
    Entry{.name = "SE_FUDEBAKO_PEN"},
    Entry{.name = "SE_KAMI_MEKURU"},
    Entry{.name = "SE_PUSH_SUGU", .volume = MySoundManager::VOLME_80},
    Entry{.name = "SE_SUTORO"},
    Entry{.name = "SE_STAGE_KAIHO"},
    Entry{.name = "SE_DORON"},
    Entry{.name = "SE_WRITE"},
};

// `plays` has to be given for each piece, since an entry's default is a single play.
// `BGM_SCENARIO` names no volume and so gets `VOLME_100`.
constexpr std::array MUSIC{
    Entry{.name = "BGM_SCENARIO", .plays = ENDLESS},
    Entry{.name = "BGM_SOTO_1", .plays = ENDLESS, .volume = MySoundManager::VOLME_150},
    Entry{.name = "BGM_SOTO_2", .plays = ENDLESS, .volume = MySoundManager::VOLME_80},
    Entry{.name = "BGM_SOTO_3", .plays = ENDLESS, .volume = MySoundManager::VOLME_80},
    Entry{.name = "BGM_SOTO_4", .plays = ENDLESS, .volume = MySoundManager::VOLME_80},
};

}  // namespace

// The span views a constant table with static lifetime, so callers may keep it.
std::span<const Entry> SoundMaster::effects() { return EFFECTS; }

std::span<const Entry> SoundMaster::music() { return MUSIC; }

// `sm` is declared before the reference member and so is initialised first; the `main` in its
// arguments is the parameter, which is already valid. The runtime must be up by now, as its loop
// and mixer are handed over.
SoundMaster::SoundMaster(Main& main)
    : sm(rt::runtime().loop, rt::runtime().mixer, main.chudanFlg), main(main) {
  // `asset()` falls back to the name. `SE_HAND_MOVE1` is thus registered under its own name with
  // the recording `SE_HAND_MOVE`, while `SE_TAP` uses the recording of the same name.
  for (const Entry& entry : EFFECTS) sm.addSE(entry.name, entry.asset(), 0, entry.plays, entry.volume);
  for (const Entry& entry : MUSIC) sm.addBGM(entry.name, entry.asset(), 0, entry.plays, entry.volume);
}

void SoundMaster::muteSet() {
  // `toInt` matters here: the flag is the number 1 in the session that set it, but the text "1"
  // after a restart. A key that was never set reads as 0, so sound is on.
  if (main.so->data["soundNg"].toInt() == 1) {
    volOffBGM();
    volOffSE();
  } else {
    // Both groups are switched in either branch, so a call overrides whatever was set for music or
    // effects alone.
    volOnBGM();
    volOnSE();
  }
}

}  // namespace quonta
