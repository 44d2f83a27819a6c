#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace rt {

/// Every library sound is recorded at this rate, and the mixer delivers it, in stereo.
inline constexpr int SAMPLE_RATE = 44100;

struct StereoSample {
  float left = 0;
  float right = 0;
};

/// An Ogg Vorbis recording, held compressed: a minute of music takes under 1 MB this way and 20 MB
/// decoded. It never changes, so any thread may read it.
class Sound {
 public:
  /// Throws Error, naming the file, unless it is mono or stereo Vorbis at SAMPLE_RATE.
  explicit Sound(const std::string& file);

  std::int64_t sampleCount() const { return sampleCount_; }
  double lengthMs() const { return static_cast<double>(sampleCount_) * 1000 / SAMPLE_RATE; }

 private:
  friend class SoundStream;

  std::string bytes_;
  std::int64_t sampleCount_ = 0;
};

/// Decodes a sound piece by piece, without touching the disk. The sound must outlive the stream.
class SoundStream {
 public:
  explicit SoundStream(const Sound& sound);
  ~SoundStream();

  /// Fills `out` from the sample at `position` on. What lies past the end or is damaged is silence.
  void read(std::int64_t position, std::span<StereoSample> out);

 private:
  friend class Sound;
  class Decoder;

  std::unique_ptr<Decoder> decoder_;
};

}  // namespace rt
