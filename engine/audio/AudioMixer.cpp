/*
 * Mixes the playing sources into the stereo stream that SDL pulls through DeviceCallback. Each
 * frame Publish rebuilds the voice list from the registered sources, and Fill advances the voices'
 * own positions on the device thread. The two meet only in that list, under voicesLock. A source's
 * id and generation decide whether a rebuilt voice continues where the device stands or starts
 * from the source's time.
 */
#include "engine/audio/AudioMixer.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace Engine {

namespace {

// About 23 ms of sound per callback at 44100 Hz.
constexpr int DEVICE_BUFFER_FRAMES = 1024;

// The sound libraries print every driver they fail to open to stderr; the game says it in one line instead.
class QuietStandardError {
public:
    QuietStandardError() {
        // Text buffered earlier must reach the real stderr before the descriptor is redirected.
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) return;
        saved = ::dup(STDERR_FILENO);
        if (saved >= 0) ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    ~QuietStandardError() {
        if (saved < 0) return;
        // Flushed while still redirected, so buffered library output goes to /dev/null and not to
        // the restored stderr.
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    // Stays -1 when nothing was redirected, and the destructor then restores nothing.
    int saved = -1;
};

// 0 when there is none; SDL_GetError tells why.
SDL_AudioDeviceID OpenDefaultDevice(const SDL_AudioSpec& wanted) {
    QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec obtained{};
    // With no allowed changes SDL converts to the wanted format itself, so the callback can rely
    // on float stereo and the obtained spec is not needed.
    return SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
}

}  // namespace

bool AudioMixer::OpenDevice() {
    if (IsDeviceOpen()) return true;
    SDL_AudioSpec wanted{};
    wanted.freq = OUTPUT_RATE;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = OUTPUT_CHANNELS;
    wanted.samples = DEVICE_BUFFER_FRAMES;
    wanted.callback = &AudioMixer::DeviceCallback;
    device = OpenDefaultDevice(wanted);
    if (device == 0) {
        Log::Warning(std::string("no audio device was found, so the game plays without sound (") + SDL_GetError() +
                     ")");
        return false;
    }
    // SDL opens devices paused; the callback runs only after this.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

// The list does not own its sources: their constructors add them and their destructor takes them
// out.
void AudioMixer::Register(AudioSource* source) { sources.push_back(source); }

void AudioMixer::Unregister(AudioSource* source) { std::erase(sources, source); }

bool AudioMixer::IsAudible(const AudioSource& source) {
    return source.IsPlaying() && source.GetGameObject() && source.IsActiveAndEnabled();
}

void AudioMixer::Advance(float deltaTime) {
    // Published before the time moves, so a new voice starts at the source's current time, not one
    // frame into it.
    Publish();
    for (AudioSource* source : sources) {
        if (IsAudible(*source)) source->Advance(deltaTime);
    }
}

void AudioMixer::Publish() {
    // Held for the whole rebuild: a callback between copying the positions and swapping the list
    // would have its progress undone, and the same frames would be heard twice.
    std::lock_guard<std::mutex> guard(voicesLock);
    std::vector<Voice> next;
    for (const AudioSource* source : sources) {
        if (IsAudible(*source)) next.push_back(MakeVoice(*source, voices));
    }
    voices = std::move(next);
}

// A voice the device is already playing keeps its own position unless the source jumped.
AudioMixer::Voice AudioMixer::MakeVoice(const AudioSource& source, const std::vector<Voice>& previous) {
    // The clip is dereferenced unchecked: a source can play only with a clip. The position turns
    // seconds into clip frames, so 0.5 s at 22050 Hz is frame 11025.
    Voice voice{source.GetInstanceId(),
                source.GetGeneration(),
                source.GetClip(),
                static_cast<double>(source.GetTime()) * source.GetClip()->GetSampleRate(),
                source.GetVolume(),
                source.IsLooping(),
                false};
    auto same = std::find_if(previous.begin(), previous.end(), [&](const Voice& old) {
        return old.sourceId == voice.sourceId && old.generation == voice.generation;
    });
    if (same != previous.end()) {
        voice.position = same->position;
        // Keeps a one-shot that the device ended ahead of the source's clock from starting again.
        voice.finished = same->finished;
    }
    return voice;
}

void AudioMixer::Fill(float* output, int frameCount) {
    // Voices are added onto the buffer, so it must start as silence.
    std::fill(output, output + static_cast<ptrdiff_t>(frameCount) * OUTPUT_CHANNELS, 0.0f);
    std::lock_guard<std::mutex> guard(voicesLock);
    for (Voice& voice : voices) MixVoice(voice, output, frameCount);
    // Clamped after the whole sum, since clamping per voice would spoil voices that cancel: 0.8 +
    // 0.8 - 0.8 must give 0.8, not 0.2.
    for (int i = 0; i < frameCount * OUTPUT_CHANNELS; ++i) output[i] = std::clamp(output[i], -1.0f, 1.0f);
}

void AudioMixer::MixVoice(Voice& voice, float* output, int frameCount) {
    const AudioClip& clip = *voice.clip;
    const auto clipFrames = static_cast<double>(clip.GetFrameCount());
    // Clip frames per output frame: a 22050 Hz clip steps by 0.5, so each of its frames is heard
    // twice.
    const double step = static_cast<double>(clip.GetSampleRate()) / OUTPUT_RATE;
    for (int i = 0; i < frameCount && !voice.finished; ++i) {
        if (voice.position >= clipFrames) {
            // An empty clip finishes even when looping, which also keeps fmod from dividing by
            // zero.
            voice.finished = !voice.loop || clipFrames == 0;
            if (voice.finished) break;
            // Keeps the fraction past the end: 100.5 in a 100-frame clip goes on at 0.5.
            voice.position = std::fmod(voice.position, clipFrames);
        }
        const auto frame = static_cast<int64_t>(voice.position);
        output[2 * i] += voice.volume * clip.Sample(frame, 0);
        output[2 * i + 1] += voice.volume * clip.Sample(frame, 1);
        voice.position += step;
    }
}

void AudioMixer::DeviceCallback(void*, uint8_t* stream, int length) {
    // SDL counts bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    Fill(reinterpret_cast<float*>(stream), length / static_cast<int>(sizeof(float) * OUTPUT_CHANNELS));
}

}  // namespace Engine
