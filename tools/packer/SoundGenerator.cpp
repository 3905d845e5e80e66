/*
 * Synthesises a WAV clip for each name in the game's audio list. A hash of the name seeds a small
 * random generator, and that state is passed by reference through the synthesis steps, so a name
 * keeps its clip from run to run as long as the order of the random draws stays the same. Sound
 * and Music mix float samples of any loudness by adding to a buffer; ToPcm then scales them to a
 * peak and fades the ends, and ToWav adds the header. WriteAll runs this chain and stores the
 * files.
 */
#include "tools/packer/SoundGenerator.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

#include "game/core/const/AudioConst.h"

namespace Packer {

namespace {

constexpr float TWO_PI = 2 * std::numbers::pi_v<float>;
// Frequency ratios to a base note, ending on its octave: a base of 440 Hz gives 440, 495, 550,
// 660, about 733 and 880 Hz.
constexpr float PENTATONIC[] = {1.0f, 9.0f / 8, 5.0f / 4, 3.0f / 2, 5.0f / 3, 2.0f};
// Must match the number of ratios above, as it bounds the index into them.
constexpr int PENTATONIC_STEPS = 6;
// Short fades at both ends keep every clip free of clicks.
constexpr float EDGE_SECONDS = 0.01f;
constexpr float MUSIC_NOTE_SECONDS = 0.25f;

// 32-bit FNV-1a. A hash of 0 is replaced, because xorshift never leaves the state 0 and every draw
// would then be 0.
uint32_t NameSeed(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return hash == 0 ? 1 : hash;
}

// xorshift32: deterministic on every platform, unlike the std distributions.
float NextUnit(uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    // The upper 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    // Dividing all 32 bits could round up to 1, and Music would then read past the end of
    // PENTATONIC.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}

size_t Frames(float seconds) { return static_cast<size_t>(seconds * SoundGenerator::SAMPLE_RATE); }

float Seconds(size_t frame) { return static_cast<float>(frame) / SoundGenerator::SAMPLE_RATE; }

// Lowest byte first, as RIFF requires: 0x01020304 becomes 04 03 02 01.
void PutU32(std::vector<uint8_t>& bytes, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void PutU16(std::vector<uint8_t>& bytes, uint16_t value) {
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

// Copies four characters without a terminator, which is why "fmt " carries a trailing space.
void PutTag(std::vector<uint8_t>& bytes, const char* tag) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<int16_t> SoundGenerator::Generate(const std::string& name) {
    const uint32_t seed = NameSeed(name);
    if (name.starts_with(MUSIC_PREFIX)) return ToPcm(Music(seed), MUSIC_PEAK);
    return ToPcm(Sound(seed), SOUND_PEAK);
}

std::vector<float> SoundGenerator::Sound(uint32_t seed) {
    // Lasts from 0.15 to just under 0.55 seconds. The draw also advances the seed, so the choice
    // of sound below uses the new state.
    std::vector<float> samples(Frames(0.15f + 0.4f * NextUnit(seed)));
    switch (seed % 3) {
        case 0:
            AddChime(samples, seed);
            break;
        case 1:
            AddGlide(samples, seed);
            break;
        default:
            AddPuff(samples, seed);
            break;
    }
    return samples;
}

// One to three rising notes of the pentatonic scale.
void SoundGenerator::AddChime(std::vector<float>& samples, uint32_t& seed) {
    const float base = 440 + 440 * NextUnit(seed);
    const size_t notes = 1 + seed % 3;
    // Rounds down; with three notes, 10001 frames give 3333 each and the last 2 stay silent.
    const size_t length = samples.size() / notes;
    for (size_t note = 0; note < notes; ++note) {
        // Takes each note's step from different bits of the same state, shifted by 0, 4 and 8,
        // without a further draw.
        const float step = PENTATONIC[(seed >> (4 * note)) % PENTATONIC_STEPS];
        AddNote(samples, note * length, length, base * step, 1);
    }
}

// A sine sliding between two pitches under a soft hump.
void SoundGenerator::AddGlide(std::vector<float>& samples, uint32_t& seed) {
    const float from = 300 + 400 * NextUnit(seed);
    // The end pitch is 0.6 to 1.6 times the start: from 500 Hz it lands between 300 and 800 Hz.
    const float to = from * (0.6f + NextUnit(seed));
    const float duration = Seconds(samples.size());
    float phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const float progress = Seconds(i) / duration;
        // The phase is summed up frame by frame because the pitch changes. Computing it as the
        // current pitch times the elapsed time would make the slide go twice as far.
        phase += TWO_PI * (from + (to - from) * progress) / SAMPLE_RATE;
        samples[i] += std::sin(phase) * std::sin(std::numbers::pi_v<float> * progress);
    }
}

// Low-passed noise with a faint tone under it.
void SoundGenerator::AddPuff(std::vector<float>& samples, uint32_t& seed) {
    const float smoothing = 0.05f + 0.2f * NextUnit(seed);
    const float tone = 200 + 300 * NextUnit(seed);
    const float duration = Seconds(samples.size());
    float filtered = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // Moves a fraction of the way towards a new noise value between -1 and 1; the smaller the
        // fraction, the duller the noise.
        filtered += smoothing * ((2 * NextUnit(seed) - 1) - filtered);
        const float t = Seconds(i);
        // Rises over 30 ms, then decays to about 2 percent (e to the power -4) by the end.
        const float envelope = std::min(1.0f, t / 0.03f) * std::exp(-4 * t / duration);
        samples[i] += envelope * (filtered + 0.3f * std::sin(TWO_PI * tone * t));
    }
}

// A tune of quarter-second notes over a quiet drone that changes every four notes.
std::vector<float> SoundGenerator::Music(uint32_t seed) {
    std::vector<float> samples(Frames(MUSIC_SECONDS));
    const float base = 262 + 130 * NextUnit(seed);
    const size_t noteLength = Frames(MUSIC_NOTE_SECONDS);
    for (size_t start = 0; start + noteLength <= samples.size(); start += noteLength) {
        // The draw is below 1, so the index runs from 0 to 5.
        AddNote(samples, start, noteLength, base * PENTATONIC[static_cast<int>(NextUnit(seed) * PENTATONIC_STEPS)], 1);
        // Notes 0, 4, 8 and so on also start a drone an octave below the base; the last one is cut
        // where the buffer ends.
        if ((start / noteLength) % 4 == 0) {
            const size_t droneLength = std::min(4 * noteLength, samples.size() - start);
            AddNote(samples, start, droneLength, base / 2, 0.4f);
        }
    }
    return samples;
}

// A sine with a little second harmonic, a quick attack and a gentle decay.
void SoundGenerator::AddNote(std::vector<float>& samples, size_t start, size_t length, float frequency, float gain) {
    const float duration = Seconds(length);
    for (size_t i = 0; i < length && start + i < samples.size(); ++i) {
        const float t = Seconds(i);
        // The last factor brings the note down to zero at its end, so the next one can start
        // without a jump.
        const float envelope = std::min(1.0f, t / 0.02f) * std::exp(-3 * t / duration) * (1 - t / duration);
        const float wave = std::sin(TWO_PI * frequency * t) + 0.25f * std::sin(2 * TWO_PI * frequency * t);
        samples[start + i] += gain * envelope * wave;
    }
}

std::vector<int16_t> SoundGenerator::ToPcm(std::vector<float> samples, float peak) {
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // An empty or entirely silent clip has no loudest sample to divide by and stays silent.
    const float scale = loudest > 0 ? peak / loudest : 0;
    // Capped at half the clip so that the two fades cannot overlap. With an edge of 0 the test
    // below fails for every sample, which avoids a division by zero.
    const size_t edge = std::min(Frames(EDGE_SECONDS), samples.size() / 2);
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        const size_t fromEdge = std::min(i, samples.size() - 1 - i);
        const float fade = fromEdge < edge ? static_cast<float>(fromEdge) / static_cast<float>(edge) : 1;
        // With a peak of at most 1 the product stays within 16 bits, since no scaled sample
        // exceeds the peak.
        pcm[i] = static_cast<int16_t>(std::lround(samples[i] * scale * fade * 32767));
    }
    return pcm;
}

std::vector<uint8_t> SoundGenerator::ToWav(const std::vector<int16_t>& samples) {
    const auto dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + dataBytes);
    PutTag(bytes, "RIFF");
    // Counts everything after this field: the 44 header bytes less the first 8, plus the samples.
    PutU32(bytes, 36 + dataBytes);
    PutTag(bytes, "WAVE");
    PutTag(bytes, "fmt ");
    PutU32(bytes, 16);
    // Format 1 is uncompressed PCM; the next 1 is the channel count, mono.
    PutU16(bytes, 1);
    PutU16(bytes, 1);
    PutU32(bytes, SAMPLE_RATE);
    // Bytes per second: one channel of two bytes per frame, which is also the block size of 2
    // below.
    PutU32(bytes, SAMPLE_RATE * 2);
    PutU16(bytes, 2);
    PutU16(bytes, 16);
    PutTag(bytes, "data");
    PutU32(bytes, dataBytes);
    // The cast keeps the two's complement bits, so -2 is stored as FE FF.
    for (int16_t sample : samples) PutU16(bytes, static_cast<uint16_t>(sample));
    return bytes;
}

// An existing folder is no error, and files of the same name are overwritten. The first failure
// ends the run and leaves the clips written before it in place.
bool SoundGenerator::WriteAll(const std::filesystem::path& folder, std::string& error) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        error = "cannot create " + folder.string() + ": " + failure.message();
        return false;
    }
    for (const char* name : Game::Const::AudioConst::ALL) {
        const std::filesystem::path file = folder / (std::string(name) + ".wav");
        const std::vector<uint8_t> bytes = ToWav(Generate(name));
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            error = "cannot write " + file.string();
            return false;
        }
    }
    return true;
}

}  // namespace Packer
