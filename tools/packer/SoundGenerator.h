#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Packer {

// Soft stand-in clips for every name of the game's audio folder: short
// chimes, glides and noise puffs for the sounds, a slow pentatonic tune for
// the music. The same name always gives the same bytes.
class SoundGenerator {
public:
    static constexpr int SAMPLE_RATE = 22050;
    static constexpr const char* AUDIO_FOLDER = "Audio";
    static constexpr const char* MUSIC_PREFIX = "music_";
    static constexpr float SOUND_PEAK = 0.3f;
    static constexpr float MUSIC_PEAK = 0.2f;
    static constexpr float MUSIC_SECONDS = 3;

    // Mono 16-bit samples at SAMPLE_RATE.
    static std::vector<int16_t> Generate(const std::string& name);
    // A 16-bit mono PCM WAV file.
    static std::vector<uint8_t> ToWav(const std::vector<int16_t>& samples);
    // Writes <folder>/<name>.wav for every clip name of the game.
    static bool WriteAll(const std::filesystem::path& folder, std::string& error);

private:
    static std::vector<float> Sound(uint32_t seed);
    static std::vector<float> Music(uint32_t seed);
    static void AddChime(std::vector<float>& samples, uint32_t& seed);
    static void AddGlide(std::vector<float>& samples, uint32_t& seed);
    static void AddPuff(std::vector<float>& samples, uint32_t& seed);
    static void AddNote(std::vector<float>& samples, size_t start, size_t length, float frequency, float gain);
    static std::vector<int16_t> ToPcm(std::vector<float> samples, float peak);
};

}  // namespace Packer
