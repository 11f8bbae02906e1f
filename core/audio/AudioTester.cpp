/*
 * Passes `audioName` to the audio manager, as an effect or as music fading in over one second.
 */
#include "core/audio/AudioTester.h"

#include "core/audio/AudioManager.h"

void AudioTester::PlaySFXAudio() {
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlaySound(audioName);
}

void AudioTester::PlayMusicAudio() {
  if (auto* audio = Managers::AudioManager::Instance()) audio->PlayMusic(audioName, 1);
}
