/*
 * Keeps named sounds in two groups, effects and music, and steps them once a frame. Several
 * effects can sound together, each taking a place in a limited cache when played, while music has
 * one current track, named by `nowBGM_`. Playing and resuming are refused while `chudanFlg` is
 * set, but suspending is not, so resume calls must wait until the flag is cleared.
 */
#include "data/MySoundManager.h"

#include <algorithm>
#include <vector>

namespace quonta {
namespace {

// Null for an unknown name, on which the playing and volume calls do nothing.
auto* find(auto& group, std::string_view name) {
  const auto entry = group.find(name);
  return entry == group.end() ? nullptr : &entry->second;
}

}  // namespace

MySoundManager::MySoundManager(rt::Loop& loop, rt::Mixer& mixer, const bool& chudanFlg)
    : mixer_(mixer), chudanFlg(chudanFlg), frameDriver_(loop.enterFrame.connect([this] { onFrame(); })) {}

void MySoundManager::addSE(std::string_view name, std::string_view asset, double startMs, int plays,
                           double volume) {
  if (name.empty()) return;
  // The first registration of a name stands; a second one is ignored.
  mySoundSEArr.try_emplace(std::string(name), *this, std::string(asset), startMs, plays, volume);
}

void MySoundManager::addBGM(std::string_view name, std::string_view asset, double startMs, int plays,
                            double volume) {
  // An empty `nowBGM_` means no track, so no track may have an empty name.
  if (name.empty()) return;
  mySoundBGMArr.try_emplace(std::string(name), *this, std::string(asset), startMs, plays, volume);
}

void MySoundManager::playFadeBGM(std::string_view name, int fadeMs) {
  auto* track = find(mySoundBGMArr, name);
  if (chudanFlg || !track || name == nowBGM_) return;
  // Must come before the new name is set, as it finds the old track by `nowBGM_`.
  dropCurrentTrack();
  nowBGM_ = name;
  track->_play(fadeMs);
}

void MySoundManager::stopBGM() {
  if (!chudanFlg) dropCurrentTrack();
}

void MySoundManager::stopFadeBGM(int fadeMs) {
  if (chudanFlg) return;
  // During a fade the name stays current, until `onFrame` sees the end and clears it.
  auto* track = find(mySoundBGMArr, nowBGM_);
  if (!track) return;
  // A muted fade would wait, and then silence the next scene as soon as the player switches the music on.
  track->muted() ? dropCurrentTrack() : track->_stop_fade(fadeMs);
}

void MySoundManager::playSE(std::string_view name) {
  auto* sound = find(mySoundSEArr, name);
  if (chudanFlg || !sound) return;
  // An effect already in the cache restarts in its own place; only a newcomer can push another
  // out.
  if (!sound->cached) makeRoomInCache();
  sound->_play();
  sound->cached = true;
}

void MySoundManager::stopSE(std::string_view name) {
  if (chudanFlg) return;
  if (auto* sound = find(mySoundSEArr, name)) sound->_stop();
}

void MySoundManager::stopSEAll() {
  if (chudanFlg) return;
  for (auto& [name, sound] : mySoundSEArr) sound._stop();
}

void MySoundManager::chudanBGM() {
  // Tracks at rest release their recordings here. `nowBGM_` stays, so `rePlayBGM` knows what to
  // resume.
  for (auto& [name, track] : mySoundBGMArr) track._chudan();
}

void MySoundManager::chudanSEAll() {
  for (auto& [name, sound] : mySoundSEArr) sound._chudan();
}

void MySoundManager::rePlayBGM() {
  if (chudanFlg) return;
  if (auto* track = find(mySoundBGMArr, nowBGM_)) track->_rePlay();
}

void MySoundManager::rePlaySEAll() {
  if (chudanFlg) return;
  for (auto& [name, sound] : mySoundSEArr) sound._rePlay();
}

void MySoundManager::no_play_del_all() {
  if (chudanFlg) return;
  for (Group* group : {&mySoundBGMArr, &mySoundSEArr}) {
    for (auto& [name, sound] : *group) {
      // A suspended sound has no channel either, and `_stop` would forget its position. The check
      // on `chudanFlg` prevents that during a pause.
      if (!sound.playFlg()) sound._stop();
    }
  }
}

void MySoundManager::startVolSE(std::string_view name, double volume) {
  if (auto* sound = find(mySoundSEArr, name)) sound->_start_vol(volume);
}

void MySoundManager::startVolBGM(std::string_view name, double volume) {
  if (auto* sound = find(mySoundBGMArr, name)) sound->_start_vol(volume);
}

void MySoundManager::endVolSE(std::string_view name, double volume) {
  // The end is measured from the recording, so this loads it if needed.
  if (auto* sound = find(mySoundSEArr, name)) sound->_end_vol(volume);
}

void MySoundManager::endVolBGM(std::string_view name, double volume) {
  if (auto* sound = find(mySoundBGMArr, name)) sound->_end_vol(volume);
}

void MySoundManager::insertVolSE(std::string_view name, int ms, double volume) {
  // The time is held between slot 1 and the end: 0 ms lands on slot 1, which leaves the start to
  // `startVolSE`.
  if (auto* sound = find(mySoundSEArr, name)) sound->_insert_vol(ms, volume);
}

void MySoundManager::insertVolBGM(std::string_view name, int ms, double volume) {
  if (auto* sound = find(mySoundBGMArr, name)) sound->_insert_vol(ms, volume);
}

void MySoundManager::resetSE(std::string_view name) {
  if (auto* sound = find(mySoundSEArr, name)) sound->_reset_vol();
}

void MySoundManager::resetBGM(std::string_view name) {
  if (auto* sound = find(mySoundBGMArr, name)) sound->_reset_vol();
}

void MySoundManager::setLoopFedeBGM(std::string_view name, int fadeMs) {
  if (chudanFlg) return;
  if (auto* track = find(mySoundBGMArr, name)) track->setLoopFade(fadeMs);
}

void MySoundManager::clearSE(std::string_view name) {
  if (auto* sound = find(mySoundSEArr, name)) sound->soundDelete();
}

void MySoundManager::clearBGM(std::string_view name) {
  if (auto* track = find(mySoundBGMArr, name)) track->soundDelete();
  // `soundDelete` passes over a suspended track that holds no recording; this stops the current
  // one in any case and frees the name.
  if (name == nowBGM_) dropCurrentTrack();
}

void MySoundManager::clearSEAll() {
  for (auto& [name, sound] : mySoundSEArr) sound.soundDelete();
}

void MySoundManager::clearBGMAll() {
  for (auto& [name, track] : mySoundBGMArr) track.soundDelete();
}

const MySound* MySoundManager::findSE(std::string_view name) const { return find(mySoundSEArr, name); }

void MySoundManager::mute(Group& group, bool muted) {
  if (chudanFlg) return;
  // Silent sounds are covered too, so one that starts later is already muted.
  for (auto& [name, sound] : group) sound.setMuted(muted);
}

void MySoundManager::dropCurrentTrack() {
  if (auto* track = find(mySoundBGMArr, nowBGM_)) track->_stop();
  nowBGM_.clear();
}

void MySoundManager::makeRoomInCache() {
  std::vector<MySound*> cache;
  for (auto& [name, sound] : mySoundSEArr) {
    if (sound.cached) cache.push_back(&sound);
  }
  // Of sounds with counts 12, 7 and 9, the one with 7 is stopped, even if it still sounds.
  // `cacheSEMax` must be at least 1, as the minimum of an empty list is undefined.
  if (cache.size() >= cacheSEMax) std::ranges::min(cache, {}, &MySound::lastPlayTime)->_stop();
}

void MySoundManager::onFrame() {
  if (chudanFlg) return;
  // True means that a fade-out has ended; clearing the name lets the same track be played again.
  if (auto* track = find(mySoundBGMArr, nowBGM_); track && track->sound_loop()) nowBGM_.clear();
  for (auto& [name, sound] : mySoundSEArr) sound.sound_loop();
}

}  // namespace quonta
