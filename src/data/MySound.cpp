/*
 * Plays one sound and moves its volume along with its position. `_play` and `_rePlay` both go
 * through `start`, which loads the recording and opens a channel. `sound_loop` then steps the fade
 * or the envelope, and `_stop` drops the channel, the recording and any fade but keeps the
 * envelope. `currentVolume` picks the volume: mute first, then a fade, then the envelope, then
 * `defVol`.
 */
#include "data/MySound.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/MySoundManager.h"

namespace quonta {

double MySound::Fade::volume() const {
  // With 10 slots and a volume of 0.8, the third slot gives 0.24 rising and 0.56 falling. A fade
  // shorter than one slot has length 0, which must not be divided by.
  const double done = fadeLen > 0 ? static_cast<double>(fadeCnt) / fadeLen : 0;
  return fadeVol * (direction == Direction::IN ? done : 1 - done);
}

MySound::MySound(MySoundManager& manager, std::string asset, double startTime, int loops, double defVol)
    : mySoundManager(manager),
      asset(std::move(asset)),
      startTime(startTime),
      loops(std::max(loops, 1)),
      defVol(std::min(defVol, MySoundManager::VOLME_250)) {}

void MySound::_play(int fadeMs) {
  nowPos = 0;
  if (fadeMs > 0 && !offFlg && envelope.empty()) fade = Fade{Fade::Direction::IN, defVol, fadeMs / SLOT_MS};
  start(startTime);
}

void MySound::_stop() {
  soundChannel.reset();
  sound.reset();
  chudan_position.reset();
  fade.reset();
  cached = false;
}

void MySound::_stop_fade(int fadeMs) {
  if (!soundChannel) return _stop();
  // Falls from the volume of the moment, so a fade-in cut short does not jump.
  fade = Fade{Fade::Direction::OUT, soundChannel->volume(), fadeMs / SLOT_MS};
}

void MySound::_chudan() {
  // A second call would find no channel and lose the position in `_stop`.
  if (chudan_position) return;
  if (!soundChannel) return _stop();
  const double position = soundChannel->positionMs();
  const auto fadeInProgress = fade;
  _stop();
  chudan_position = position;
  fade = fadeInProgress;
}

void MySound::_rePlay() {
  if (chudan_position) start(*chudan_position);
}

void MySound::setMuted(bool muted) {
  offFlg = muted;
  if (soundChannel) soundChannel->setVolume(muted ? 0 : restingVolume());
}

bool MySound::sound_loop() {
  if (!soundChannel || offFlg || (!fade && envelope.empty())) return false;
  // At 230 ms the slot is 3. Frames that stay in one slot change nothing, so a fade counts slots,
  // not frames.
  const int slot = static_cast<int>(std::ceil(soundChannel->positionMs() / SLOT_MS));
  if (std::exchange(nowPos, slot) == slot) return false;

  if (fade && ++fade->fadeCnt >= fade->fadeLen) {
    if (fade->direction == Fade::Direction::OUT) {
      _stop();
      return true;
    }
    fade.reset();
  }
  soundChannel->setVolume(currentVolume());
  return false;
}

void MySound::_start_vol(double volume) { envelope.anchor(0, volume); }

void MySound::_end_vol(double volume) { envelope.anchor(soundLen(), volume); }

void MySound::_insert_vol(int ms, double volume) {
  envelope.anchor(std::min(std::max(ms / SLOT_MS, 1), soundLen()), volume);
}

void MySound::setLoopFade(int fadeMs) {
  // For 10 seconds of sound and a fade of 500 ms, the anchors lie at slots 0, 5, 95 and 100.
  _start_vol(0);
  _insert_vol(fadeMs, defVol);
  _insert_vol(soundLen() * SLOT_MS - fadeMs, defVol);
  _end_vol(0);
}

void MySound::_reset_vol() {
  _stop();
  envelope = {};
}

void MySound::soundDelete() {
  // A sound that holds no recording is left alone, and so keeps its envelope.
  if (loaded()) _reset_vol();
}

bool MySound::load() {
  if (!sound) sound = mySoundManager.mixer().load(asset);
  return loaded();
}

int MySound::soundLen() { return load() ? static_cast<int>((sound->lengthMs() - startTime) / SLOT_MS) : 0; }

void MySound::start(double positionMs) {
  chudan_position.reset();
  if (!load()) return;
  loop_cnt = 0;
  lastPlayTime = mySoundManager.countStart();
  // The mixer joins the plays itself: starting each from the completion event would leave a gap.
  soundChannel = mySoundManager.mixer().play(
      sound, {.startMs = positionMs, .volume = currentVolume(), .plays = loops, .repeatFromMs = startTime},
      [this] { onPlaybackComplete(); });
}

void MySound::onPlaybackComplete() {
  // The end of the last play keeps the recording and the cache place, so the next start needs no
  // load.
  if (++loop_cnt >= loops) return soundChannel.reset();
  lastPlayTime = mySoundManager.countStart();
  nowPos = 0;
  soundChannel->setVolume(currentVolume());
}

double MySound::restingVolume() const { return envelope.at(nowPos).value_or(defVol); }

double MySound::currentVolume() const {
  if (offFlg) return 0;
  return fade ? fade->volume() : restingVolume();
}

}  // namespace quonta
