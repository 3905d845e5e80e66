#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/core/Singleton.h"
#include "game/managers/AudioPlayer.h"

namespace Game::Manager {

// Every sound of the game, through sources on the main camera's object: the
// looping music source, a ring of short-sound players and a pool of
// owner-bound players lent to items. Clips are cached by name until Clear.
class AudioManager : public Core::Singleton<AudioManager> {
public:
    static constexpr int SOUNDS_PLAYER_NUM = 14;
    static constexpr int AUDIO_PLAYER_NUM = 15;
    // The same short sound does not start again within this many seconds.
    static constexpr float SOUND_REPEAT_GUARD = 0.1f;
    // Owner-bound 3D players fall silent at this horizontal distance.
    static constexpr float AUDIO_DISTANCE = 20;
    static constexpr const char* MISSING_CLIP_LINE = "无法找到该音频文件：";

    AudioManager();

    void PlaySound(const std::string& name, int priority = 0);
    void PlayMusic(const std::string& name);
    // Null only when there is no main camera to carry a new source.
    Engine::Ref<AudioPlayer> CreateAudioPlayer(Engine::Transform* owner, bool is3DAudio);
    void PlayAudio(const std::string& name, bool isLoop, const Engine::Ref<AudioPlayer>& player);
    void StopAudio(const Engine::Ref<AudioPlayer>& player);
    void RemoveAudio(const Engine::Ref<AudioPlayer>& player);
    void UpdateAudioPlayers(float x);
    void Clear();
    // Cached; a missing clip is cached as null and logged once.
    std::shared_ptr<const Engine::AudioClip> LoadAudioClip(const std::string& name);

    std::string musicName;
    std::string pathName = "Audio/";
    std::map<std::string, std::shared_ptr<const Engine::AudioClip>> clips;
    std::map<std::string, float> playTimes;
    std::vector<std::unique_ptr<AudioPlayer>> audioSources;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<Engine::AudioSource> musicPlayer;
    std::array<AudioPlayer, SOUNDS_PLAYER_NUM> soundsPlayers;
    int curSoundsPlayerIndex = 0;

private:
    // The index of the ring player the sound takes, or -1 when every one plays something more important.
    int FindRingPlayer(int priority) const;
    AudioPlayer* FindOwnerBound(const Engine::Ref<AudioPlayer>& player);
    Engine::Ref<AudioPlayer> AddOwnerBound(Engine::Transform* owner, bool is3DAudio);
    static void Unload(Engine::AudioSource& source);
};

}  // namespace Game::Manager
