#pragma once

#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>

namespace torvane {

struct Image;
class Picture;

/// The banner that the game's configuration names: a picture, kept in the data folder once fetched, that opens an
/// address when tapped. Only http and https are fetched or opened, and a picture has bounded bytes and pixels.
class RemoteIntroAds : public Behaviour {
public:
    static constexpr std::size_t MaxBytes = 1 << 20;
    static constexpr int MaxSide = 1024;
    static constexpr float TimeoutSeconds = 10;

    Handle<Picture> Texture;
    std::string urlTarget, bannerID;

    /// The picture's address's last part, reduced to letters, digits, ".", "-" and "_", with ".png" after it.
    static std::string CacheName(std::string_view imageAddress);
    /// "pic" for ".../pic.jpg".
    static std::string BannerId(std::string_view imageAddress);
    static std::filesystem::path CachePath(std::string_view imageAddress);

    void OpenUrl();
    void OnCreate() override;

private:
    Routine Fetch(std::string imageAddress);
    void Show(Image image);
};

} // namespace torvane
