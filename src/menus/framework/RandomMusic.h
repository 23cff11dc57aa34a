#pragma once

#include "engine/scene/Behaviour.h"

#include <string>
#include <vector>

namespace torvane {

class AudioSource;

/// Plays one piece, picked at random, on its object's sound source.
class RandomMusic : public Behaviour {
public:
    /// The pieces, by their paths.
    std::vector<std::string> ClipResources;
    int index = -1; ///< The piece playing.

    void Play();
    void PlayClip(int clip);

private:
    Handle<AudioSource> audioSource;
};

} // namespace torvane
