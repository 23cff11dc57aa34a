#pragma once

#include "engine/core/Data.h"
#include "world/sky/Sky.h"

namespace torvane {

/// Gives a sky the parameters of a file at the start.
class LoadSkyFromFile : public Behaviour {
public:
    Handle<Sky> sky; ///< The scene's when not set.
    std::string textAsset;

    void OnStart() override {
        if (!sky) sky = Sky::Instance;
        if (!textAsset.empty()) sky->LoadParameters(Data::Load(textAsset));
    }
};

} // namespace torvane
