/*
 * Plays clips through OpenAL, on the speakers or into memory. Clips up to kLongestUnstreamed are
 * decoded whole into a buffer that the device keeps and all their voices share; longer ones get a
 * voice that decodes its own file bit by bit. A voice is silent until its first Update, and needs
 * one in every frame after that to follow the mix and, if streamed, to refill its ring. Voices
 * hold references into the device, so they have to be destroyed before it.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/audio/sound_file.h"

namespace grubbin {
namespace {

// In seconds. A clip of exactly this length is still decoded whole.
constexpr float kLongestUnstreamed = 5;
// Streamed voices count towards this too, but only a buffered one is refused when it is reached.
constexpr int kMostVoices = 48;

// About a second and a half in hand, so that the music plays on through a scene load.
constexpr int kStreamBuffers = 16;
// At 44100 Hz one buffer holds 4096 / 44100, or about 0.09 s.
constexpr int kStreamBufferFrames = 4096;
// Spreads the decoding out: a new voice needs at least eight frames to fill its ring of sixteen.
constexpr int kStreamFillsPerUpdate = 2;

bool IsStreamed(const AudioClip& clip) { return clip.Length() > kLongestUnstreamed; }

class Buffer {
 public:
  Buffer() { alGenBuffers(1, &id_); }
  ~Buffer() { alDeleteBuffers(1, &id_); }
  // A copy would delete the same OpenAL buffer twice.
  Buffer(const Buffer&) = delete;
  Buffer& operator=(const Buffer&) = delete;

  ALuint Id() const { return id_; }

  std::size_t Bytes() const { return bytes_; }

  // False at the end of the file.
  bool Fill(SoundFile& file, std::int64_t frames) {
    const std::vector<std::int16_t> samples = file.Read(frames);
    if (samples.empty()) return false;
    // Counts every channel: 4096 stereo frames are 8192 samples, or 16384 bytes.
    bytes_ = std::span(samples).size_bytes();
    // OpenAL copies the samples, so the vector may go when this returns.
    alBufferData(id_, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(bytes_), file.Rate());
    return true;
  }

 private:
  ALuint id_ = 0;
  std::size_t bytes_ = 0;
};

// The distance roll-off is already in the gain, so a source only ever moves on a unit circle around the ears.
class Source {
 public:
  // The count belongs to the device. The destructor lowers it again, so it is the number of
  // sources that exist now.
  explicit Source(int& liveSources) : liveSources_(liveSources) {
    ++liveSources_;
    alGenSources(1, &id_);
    // The channels of a stereo clip go straight to their own speakers, so the position set in
    // Apply pans mono clips only.
    alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
  ~Source() {
    alDeleteSources(1, &id_);
    --liveSources_;
  }
  Source(const Source&) = delete;
  Source& operator=(const Source&) = delete;

  ALuint Id() const { return id_; }

  int Get(ALenum property) const {
    ALint value = 0;
    alGetSourcei(id_, property, &value);
    return value;
  }

  bool IsPlaying() const { return Get(AL_SOURCE_STATE) == AL_PLAYING; }

  void Apply(const VoiceMix& mix) const {
    alSourcef(id_, AL_GAIN, mix.gain);
    alSourcef(id_, AL_PITCH, mix.pitch);
    // The depth makes up the rest of the unit length: a pan of 0.6 gives (0.6, 0, -0.8), ahead and
    // to the right. A pan beyond -1 or 1 would take the root of a negative number.
    alSource3f(id_, AL_POSITION, mix.pan, 0, -std::sqrt(1 - mix.pan * mix.pan));
  }

 private:
  int& liveSources_;
  ALuint id_ = 0;
};

class BufferedVoice final : public Voice {
 public:
  // The buffer must outlive the voice, as OpenAL does not delete one that is attached to a source.
  BufferedVoice(int& liveSources, const Buffer& buffer, float startTime) : source_(liveSources) {
    alSourcei(source_.Id(), AL_BUFFER, static_cast<ALint>(buffer.Id()));
    alSourcef(source_.Id(), AL_SEC_OFFSET, startTime);
  }

  void Update(const VoiceMix& mix) override {
    source_.Apply(mix);
    alSourcei(source_.Id(), AL_LOOPING, mix.loop);
    // Only a source that was never played is in this state. One that has reached its end is
    // stopped instead, so it does not start over.
    if (source_.Get(AL_SOURCE_STATE) == AL_INITIAL) alSourcePlay(source_.Id());
  }

  bool IsSounding() const override { return source_.IsPlaying(); }

 private:
  Source source_;
};

// Decodes a little in every frame into a ring of buffers.
class StreamedVoice final : public Voice {
 public:
  StreamedVoice(int& liveSources, SoundFile file, float startTime) : file_(std::move(file)), source_(liveSources) {
    if (startTime > 0) file_.Seek(startTime);
  }

  void Update(const VoiceMix& mix) override {
    source_.Apply(mix);
    // Read before the buffers are taken back: a source that runs dry after this is restarted in the next frame.
    const bool playing = source_.IsPlaying();
    TakeBackPlayedBuffers();
    for (int i = 0; i < kStreamFillsPerUpdate && queued_ < kStreamBuffers; ++i) QueueBuffer(mix.loop);
    if (!playing && queued_ > 0) alSourcePlay(source_.Id());
  }

  bool IsSounding() const override { return source_.IsPlaying(); }

 private:
  // Buffers finish in the order in which they were queued, so the one at next_ is free whenever
  // queued_ is below kStreamBuffers.
  void TakeBackPlayedBuffers() {
    std::array<ALuint, kStreamBuffers> played{};
    const int count = source_.Get(AL_BUFFERS_PROCESSED);
    if (count > 0) alSourceUnqueueBuffers(source_.Id(), count, played.data());
    queued_ -= count;
  }

  void QueueBuffer(bool loop) {
    Buffer& buffer = buffers_[next_];
    // At the end of the file a looping clip rewinds and fills the same buffer from the start; if
    // even that gives nothing, it gives up for now. Without a loop nothing more is queued, and the
    // source plays out what it holds.
    if (!buffer.Fill(file_, kStreamBufferFrames)) {
      if (loop) file_.Seek(0);
      if (!loop || !buffer.Fill(file_, kStreamBufferFrames)) return;
    }
    const ALuint id = buffer.Id();
    alSourceQueueBuffers(source_.Id(), 1, &id);
    next_ = (next_ + 1) % kStreamBuffers;
    ++queued_;
  }

  SoundFile file_;
  std::array<Buffer, kStreamBuffers> buffers_;
  Source source_;  // After the buffers, which cannot be deleted while it holds them.
  int next_ = 0;
  int queued_ = 0;
};

// The system's sound libraries print a page of errors when they find no device, and the game has its own line for that.
class MutedErrorOutput {
 public:
  // Redirects standard error for the whole process while the object lives.
  MutedErrorOutput() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    // Without a saved copy there would be no way back, so the output is then left as it is.
    if (saved_ >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  ~MutedErrorOutput() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  MutedErrorOutput(const MutedErrorOutput&) = delete;
  MutedErrorOutput& operator=(const MutedErrorOutput&) = delete;

 private:
  int saved_;
};

struct CloseDevice {
  void operator()(ALCdevice* device) const { alcCloseDevice(device); }
};

struct DestroyContext {
  void operator()(ALCcontext* context) const {
    // A context must not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
  }
};

using DeviceHandle = std::unique_ptr<ALCdevice, CloseDevice>;
using ContextHandle = std::unique_ptr<ALCcontext, DestroyContext>;

class OpenAlDevice final : public AudioDevice {
 public:
  // Takes the device over. On failure the handles destroy the context, if there is one, and then
  // close the device.
  static std::unique_ptr<AudioDevice> Open(DeviceHandle device, std::span<const ALCint> attributes) {
    if (!device) return nullptr;
    ContextHandle context(alcCreateContext(device.get(), attributes.data()));
    if (!context || !alcMakeContextCurrent(context.get())) return nullptr;
    alDistanceModel(AL_NONE);
    return std::make_unique<OpenAlDevice>(std::move(device), std::move(context));
  }

  OpenAlDevice(DeviceHandle device, ContextHandle context) : device_(std::move(device)), context_(std::move(context)) {}

  void Prepare(const AudioClip& clip) override {
    if (!IsStreamed(clip)) Decoded(clip);
  }

  std::unique_ptr<Voice> LendVoice(const AudioClip& clip, float startTime) override {
    if (IsStreamed(clip)) {
      std::optional<SoundFile> file = SoundFile::Open(clip.File());
      return file ? std::make_unique<StreamedVoice>(liveSources_, std::move(*file), startTime) : nullptr;
    }
    // After a refusal the playback asks again in its next update, with its time moved on, so a
    // sound may come in late but in step.
    if (liveSources_ >= kMostVoices) return nullptr;
    return std::make_unique<BufferedVoice>(liveSources_, Decoded(clip), startTime);
  }

  void SetSuspended(bool suspended) override { (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_.get()); }

  std::size_t DecodedBytes() const override {
    std::size_t bytes = 0;
    for (const auto& [name, buffer] : decoded_) bytes += buffer.Bytes();
    return bytes;
  }

  std::vector<Vec2> Record(int samples) override {
    std::vector<Vec2> recording(samples);
    alcRenderSamplesSOFT(device_.get(), recording.data(), samples);
    return recording;
  }

 private:
  // Decodes a clip at its first use and keeps it until the device goes. A file that does not open
  // leaves an empty buffer under its name, and is not tried again here.
  const Buffer& Decoded(const AudioClip& clip) {
    const auto [entry, isNew] = decoded_.try_emplace(clip.Name());
    if (!isNew) return entry->second;
    if (std::optional<SoundFile> file = SoundFile::Open(clip.File())) entry->second.Fill(*file, file->Frames());
    return entry->second;
  }

  // Destroyed from the last to the first: the buffers go while the context is still current, then
  // the context, then the device.
  DeviceHandle device_;
  ContextHandle context_;
  std::unordered_map<std::string, Buffer> decoded_;
  int liveSources_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  // Headphone filtering would colour the sounds of a flat world for no gain.
  constexpr std::array kAttributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
  // Lives until the function returns, and so covers creating the context too.
  const MutedErrorOutput muted;
  return OpenAlDevice::Open(DeviceHandle(alcOpenDevice(nullptr)), kAttributes);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  // Pairs of key and value, ended by a 0. Stereo floats let Record render straight into Vec2s, one
  // for each sample.
  constexpr std::array kAttributes{
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  return OpenAlDevice::Open(DeviceHandle(alcLoopbackOpenDeviceSOFT(nullptr)), kAttributes);
}

}  // namespace grubbin
