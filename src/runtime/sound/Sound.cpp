/*
 * Keeps an Ogg Vorbis file in memory and decodes it on demand into stereo floats. Sound reads the
 * file and opens a short-lived Decoder just to check the format and count the samples. Each
 * SoundStream then has a Decoder of its own, with its own cursor over the shared bytes, so several
 * streams can play one Sound.
 */
#include "runtime/sound/Sound.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <string_view>

#include "runtime/Error.h"
#include "runtime/Files.h"

namespace rt {

/// libvorbisfile reading from memory.
class SoundStream::Decoder {
 public:
  explicit Decoder(std::string_view bytes) : bytes_(bytes) {
    const ov_callbacks callbacks{readBytes, seekBytes, nullptr, tellBytes};
    open_ = ov_open_callbacks(this, &file_, nullptr, 0, callbacks) == 0;
  }
  ~Decoder() {
    if (open_) ov_clear(&file_);
  }
  // file_ holds a pointer to this object as its data source, so a copy would read through the
  // original.
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  bool playable() {
    // open_ comes first because the other calls need an opened file. An empty recording is
    // refused, as a start position is clamped to sampleCount - 1.
    return open_ && ov_streams(&file_) == 1 && ov_info(&file_, 0)->rate == SAMPLE_RATE && channels() <= 2 &&
           sampleCount() > 0;
  }
  std::int64_t sampleCount() { return ov_pcm_total(&file_, -1); }
  bool seek(std::int64_t position) {
    // Successive reads find the decoder already in place and avoid a costly seek.
    return ov_pcm_tell(&file_) == position || ov_pcm_seek(&file_, position) == 0;
  }

  /// Decodes into the front of `out` and says how many samples that gave: 0 at the end or on damage.
  std::size_t decodeSome(std::span<StereoSample> out) {
    float** planes = nullptr;
    // May give fewer samples than asked for, which is why read loops.
    const long count = ov_read_float(&file_, &planes, static_cast<int>(out.size()), nullptr);
    if (count <= 0) return 0;
    // The last plane serves as the right one: plane 1 in stereo, and in mono plane 0 again, which
    // puts the one channel on both sides.
    std::transform(planes[0], planes[0] + count, planes[channels() - 1], out.begin(),
                   [](float left, float right) {
                     return StereoSample{left, right};
                   });
    return static_cast<std::size_t>(count);
  }

 private:
  int channels() { return ov_info(&file_, 0)->channels; }

  static std::size_t readBytes(void* into, std::size_t size, std::size_t count, void* source) {
    auto& self = *static_cast<Decoder*>(source);
    const std::size_t copied = self.bytes_.copy(static_cast<char*>(into), size * count, self.cursor_);
    self.cursor_ += copied;
    return copied / size;
  }
  static int seekBytes(void* source, ogg_int64_t offset, int whence) {
    auto& self = *static_cast<Decoder*>(source);
    if (whence == SEEK_CUR) offset += tellBytes(source);
    if (whence == SEEK_END) offset += std::ssize(self.bytes_);
    // The end itself is a valid position; beyond it, string_view::copy in readBytes would throw.
    if (offset < 0 || offset > std::ssize(self.bytes_)) return -1;
    self.cursor_ = static_cast<std::size_t>(offset);
    return 0;
  }
  static long tellBytes(void* source) { return static_cast<long>(static_cast<Decoder*>(source)->cursor_); }

  std::string_view bytes_;
  std::size_t cursor_ = 0;
  OggVorbis_File file_{};
  bool open_ = false;
};

Sound::Sound(const std::string& file) {
  auto content = readFile(file);
  if (!content) throw Error("cannot read the sound " + file);
  bytes_ = std::move(*content);

  SoundStream::Decoder decoder(bytes_);
  if (!decoder.playable()) throw Error(file + " is not mono or stereo Ogg Vorbis at 44100 Hz");
  sampleCount_ = decoder.sampleCount();
}

SoundStream::SoundStream(const Sound& sound) : decoder_(std::make_unique<Decoder>(sound.bytes_)) {}

SoundStream::~SoundStream() = default;

void SoundStream::read(std::int64_t position, std::span<StereoSample> out) {
  // Silence first, so that both early returns leave the undecoded rest quiet.
  std::ranges::fill(out, StereoSample{});
  if (!decoder_->seek(position)) return;
  while (!out.empty()) {
    const std::size_t count = decoder_->decodeSome(out);
    if (count == 0) return;
    out = out.subspan(count);
  }
}

}  // namespace rt
