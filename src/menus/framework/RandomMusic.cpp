/*
 * Picks an index at random and passes it on to be loaded and started on the object's own sound
 * source.
 */
#include "menus/framework/RandomMusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

namespace torvane {

void RandomMusic::Play() {
    audioSource = Object().Get<AudioSource>();
    if (!ClipResources.empty()) PlayClip(Random::Range(0, static_cast<int>(ClipResources.size())));
}

void RandomMusic::PlayClip(int clip) {
    // With three clips, 0 to 2 pass; -1 or 3 leaves `index` and the sound as they were.
    if (clip < 0 || clip >= static_cast<int>(ClipResources.size())) return;
    index = clip;
    if (!audioSource) audioSource = Object().Get<AudioSource>();
    if (!audioSource) return;
    audioSource->Clip = AudioClip::Load(ClipResources[static_cast<std::size_t>(clip)]);
    audioSource->Play();
}

} // namespace torvane
