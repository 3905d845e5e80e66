/*
 * Plays music, short sounds and item-bound sounds through sources added to the main camera's
 * object. Short sounds compete by priority for a fixed ring of players, while item sounds borrow
 * from a pool that grows on demand and shrinks on return. A borrower creates a player, plays on it
 * and removes it; UpdateAudioPlayers has to be called repeatedly for 3D volumes to follow the
 * distance. Without a main camera no sources are made and nothing is heard.
 */
#include "game/managers/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClips.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Game::Manager {

namespace {

std::string Trim(const std::string& text) {
    const char* SPACES = " \t\r\n";
    const size_t first = text.find_first_not_of(SPACES);
    // Blank text must leave here, as substr throws when it starts at npos. For a space, "click"
    // and a newline, first is 1 and the last index is 5, so 5 characters are kept.
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(SPACES) - first + 1);
}

}  // namespace

AudioManager::AudioManager() : camera(Engine::Camera::Main()) {
    if (!camera) return;
    Engine::GameObject* host = camera->GetGameObject();
    musicPlayer = host->AddComponent<Engine::AudioSource>();
    musicPlayer->SetLoop(true);
    for (AudioPlayer& player : soundsPlayers) player.source = host->AddComponent<Engine::AudioSource>();
}

void AudioManager::PlaySound(const std::string& name, int priority) {
    const std::string clipName = Trim(name);
    if (clipName.empty()) return;
    const float now = Engine::Time::GetTime();
    auto started = playTimes.find(clipName);
    if (started != playTimes.end() && now - started->second <= SOUND_REPEAT_GUARD) return;
    // Stamped before a clip and a player are found, so a sound that gets neither also waits out
    // the guard.
    playTimes[clipName] = now;
    std::shared_ptr<const Engine::AudioClip> clip = LoadAudioClip(clipName);
    if (!clip) return;
    const int index = FindRingPlayer(priority);
    if (index < 0) return;
    curSoundsPlayerIndex = index;
    AudioPlayer& player = soundsPlayers[index];
    player.source->SetTime(0);
    player.source->SetClip(clip);
    player.priority = priority;
    player.source->Play();
}

// Starts after the last used player and tries that one last: from 13, step 1 gives 14 % 14 = 0. A
// busy player is taken when its priority is equal or lower, which cuts its sound off.
int AudioManager::FindRingPlayer(int priority) const {
    for (int step = 1; step <= SOUNDS_PLAYER_NUM; ++step) {
        const int index = (curSoundsPlayerIndex + step) % SOUNDS_PLAYER_NUM;
        const AudioPlayer& player = soundsPlayers[index];
        if (!player.source) continue;
        if (!player.source->GetClip() || !player.source->IsPlaying() || player.priority <= priority) return index;
    }
    return -1;
}

void AudioManager::PlayMusic(const std::string& name) {
    musicName = name;
    if (!musicPlayer) return;
    const auto& current = musicPlayer->GetClip();
    // Music that is already set carries on without a restart; if it had stopped, it is started
    // again.
    if (current && current->GetName() == name) {
        if (!musicPlayer->IsPlaying()) musicPlayer->Play();
        return;
    }
    std::shared_ptr<const Engine::AudioClip> clip = LoadAudioClip(name);
    // A missing clip leaves the current music as it is.
    if (!clip) return;
    if (clip != current) {
        musicPlayer->SetTime(0);
        musicPlayer->SetClip(clip);
    }
    musicPlayer->Play();
}

// Reuses the first free player; otherwise the pool grows, with no upper limit here, and
// RemoveAudio brings it back down.
Engine::Ref<AudioPlayer> AudioManager::CreateAudioPlayer(Engine::Transform* owner, bool is3DAudio) {
    for (const auto& player : audioSources) {
        if (player->inUse) continue;
        player->inUse = true;
        player->owner = owner;
        player->is3DAudio = is3DAudio;
        // A returned player keeps the last distance volume; a 2D borrower must not inherit a silent one.
        if (player->source) player->source->SetVolume(1);
        return player.get();
    }
    return AddOwnerBound(owner, is3DAudio);
}

Engine::Ref<AudioPlayer> AudioManager::AddOwnerBound(Engine::Transform* owner, bool is3DAudio) {
    if (!camera) return nullptr;
    auto player = std::make_unique<AudioPlayer>();
    player->source = camera->GetGameObject()->AddComponent<Engine::AudioSource>();
    player->inUse = true;
    player->owner = owner;
    player->is3DAudio = is3DAudio;
    // A 3D player is silent until the first distance update places it.
    player->source->SetVolume(is3DAudio ? 0 : 1);
    // The pool holds pointers, so its growth does not move the players that borrowers' handles
    // refer to.
    audioSources.push_back(std::move(player));
    return audioSources.back().get();
}

void AudioManager::PlayAudio(const std::string& name, bool isLoop, const Engine::Ref<AudioPlayer>& player) {
    const std::string clipName = Trim(name);
    if (clipName.empty()) return;
    std::shared_ptr<const Engine::AudioClip> clip = LoadAudioClip(clipName);
    if (!clip) return;
    // Only a pool player that is lent out may play, so a late call after RemoveAudio is ignored
    // while the player lies free.
    AudioPlayer* lent = FindOwnerBound(player);
    if (!lent || !lent->source || !lent->inUse) return;
    lent->source->SetTime(0);
    lent->source->SetClip(clip);
    lent->source->SetLoop(isLoop);
    lent->source->Play();
}

AudioPlayer* AudioManager::FindOwnerBound(const Engine::Ref<AudioPlayer>& player) {
    auto found = std::find_if(audioSources.begin(), audioSources.end(),
                              [&player](const auto& candidate) { return player == candidate.get(); });
    return player && found != audioSources.end() ? found->get() : nullptr;
}

void AudioManager::StopAudio(const Engine::Ref<AudioPlayer>& player) {
    if (player && player->source) player->source->Stop();
}

void AudioManager::RemoveAudio(const Engine::Ref<AudioPlayer>& player) {
    if (!player || !player->source) return;
    player->inUse = false;
    Unload(*player->source);
    player->owner.Reset();
    // Up to 15 players stay for reuse; with 16 in the pool, this one is destroyed and 15 remain.
    if (static_cast<int>(audioSources.size()) <= AUDIO_PLAYER_NUM) return;
    AudioPlayer* ownerBound = FindOwnerBound(player);
    if (!ownerBound) return;
    // The source sits on the camera's object, so dropping the player alone would leave it there.
    Engine::Destroy(ownerBound->source.Get());
    std::erase_if(audioSources, [ownerBound](const auto& candidate) { return candidate.get() == ownerBound; });
}

void AudioManager::UpdateAudioPlayers(float x) {
    for (const auto& player : audioSources) {
        const bool audible = player->is3DAudio && player->inUse && player->source && player->source->IsPlaying();
        if (!audible || !player->owner) continue;
        float volume = 0;
        // An inactive owner mutes the sound without stopping it, so it can be heard again once the
        // owner is active.
        if (player->owner->GetGameObject()->IsActiveInHierarchy()) {
            const float distance = std::abs(x - player->owner->GetPosition().x);
            const float ratio = distance / AUDIO_DISTANCE;
            // The fall-off is quadratic: at distance 10 the ratio is 0.5 and the volume 0.75; at
            // 20 the volume is 0.
            if (distance <= AUDIO_DISTANCE) volume = 1 - ratio * ratio;
        }
        player->source->SetVolume(volume);
    }
}

// The music and ring sources are emptied but kept, while the pool's sources are destroyed.
void AudioManager::Clear() {
    if (musicPlayer) Unload(*musicPlayer);
    for (AudioPlayer& player : soundsPlayers) {
        if (player.source) Unload(*player.source);
    }
    // This also forgets missing clips, so they are looked for and logged again.
    clips.clear();
    while (!audioSources.empty()) {
        AudioPlayer& player = *audioSources.back();
        if (player.source) {
            Unload(*player.source);
            Engine::Destroy(player.source.Get());
        }
        // Borrowers hold handles, which turn null here.
        audioSources.pop_back();
    }
}

std::shared_ptr<const Engine::AudioClip> AudioManager::LoadAudioClip(const std::string& name) {
    // The key is the bare name, so changing pathName does not affect clips already cached.
    auto cached = clips.find(name);
    if (cached != clips.end()) return cached->second;
    std::shared_ptr<const Engine::AudioClip> clip = Engine::AudioClips::Load(pathName + name);
    clips[name] = clip;
    if (!clip) Engine::Log::Error(MISSING_CLIP_LINE + name);
    return clip;
}

void AudioManager::Unload(Engine::AudioSource& source) {
    source.SetTime(0);
    source.SetClip(nullptr);
}

}  // namespace Game::Manager
