/*
 * Turns the Remote_Banner setting into a picture that can be tapped. OnCreate splits the setting
 * into a target and a picture address, then either hides the object or starts Fetch, which reads
 * the picture from the data folder or downloads it and keeps a copy. Show gives the decoded
 * picture to the widget, and from then on OpenUrl answers a tap. Fetch and OpenUrl both take an
 * empty Source to mean that no picture has come.
 */
#include "menus/start/RemoteIntroAds.h"

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/ui/Picture.h"
#include "game/analytics/KAnalytics.h"

#include <fstream>
#include <sstream>

namespace torvane {

// For "img/pic.jpg?v=2" the query is cut first, then the folder, which leaves "pic.jpg" and gives
// "pic.jpg.png". Without a slash the search yields npos, and adding 1 wraps it to 0, so the whole
// path is kept. A name of nothing but dots is erased entirely and becomes "banner.png".
std::string RemoteIntroAds::CacheName(std::string_view imageAddress) {
    const std::string_view path = imageAddress.substr(0, imageAddress.find_first_of("?#"));
    const std::string_view last = path.substr(path.find_last_of('/') + 1);
    std::string name;
    for (const char c : last)
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_') name += c;
    // No hidden file, no "." or "..", and a name that any file system takes.
    name.erase(0, name.find_first_not_of('.'));
    // With ".png" added, the file name is at most 100 characters long.
    if (name.size() > 96) name.resize(96);
    return (name.empty() ? std::string("banner") : name) + ".png";
}

std::string RemoteIntroAds::BannerId(std::string_view imageAddress) {
    std::string_view id = imageAddress;
    if (const std::size_t slash = id.rfind('/'); slash != std::string_view::npos && slash != 0)
        id = id.substr(slash + 1);
    // A dot in first place is no extension: ".png" stays as it is instead of becoming an empty id.
    if (const std::size_t dot = id.rfind('.'); dot != std::string_view::npos && dot != 0) id = id.substr(0, dot);
    return std::string(id);
}

// An empty path means that there is no data folder; Fetch then downloads the picture and shows it
// without keeping it.
std::filesystem::path RemoteIntroAds::CachePath(std::string_view imageAddress) {
    const std::filesystem::path& folder = Device::DataFolder();
    return folder.empty() ? std::filesystem::path() : folder / CacheName(imageAddress);
}

void RemoteIntroAds::OnCreate() {
    const std::string banner = Settings::GetString("Remote_Banner");
    Log::Info("Remote_Banner: {}", banner);
    const std::size_t semicolon = banner.find(';');
    if (banner.empty() || semicolon == std::string::npos) {
        // Without its two parts a banner shows nothing.
        KAnalytics::DesignEvents("BANNERONE", "View", "text->empty!");
        Object().SetActive(false);
        return;
    }
    // The first semicolon divides the two parts, so any later ones stay in the picture's address.
    const std::string image = banner.substr(semicolon + 1);
    urlTarget = banner.substr(0, semicolon);
    bannerID = BannerId(image);
    if (!Device::IsWebAddress(image)) {
        Log::Info("ERRORE: {} - Err= not a web address", image);
        urlTarget.clear();
        KAnalytics::DesignEvents("BANNERONE", "View", image);
        Object().SetActive(false);
        return;
    }
    StartRoutine(Fetch(image));
}

// The address is taken by value because the routine outlives the call in OnCreate, whose local
// string is gone when the routine resumes.
Routine RemoteIntroAds::Fetch(std::string imageAddress) {
    const std::filesystem::path cache = CachePath(imageAddress);
    Log::Info("{}", CacheName(imageAddress));
    std::error_code error;
    if (!cache.empty() && std::filesystem::is_regular_file(cache, error)) {
        Log::Info("load");
        std::ifstream file(cache, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        if (auto image = Image::Decode(bytes.str(), MaxSide)) Show(std::move(*image));
    } else {
        Log::Info("save");
        WebRequest request(imageAddress, TimeoutSeconds, MaxBytes);
        while (!request.Poll()) co_await WaitFrame();
        if (request.Succeeded())
            if (auto image = Image::Decode(request.Body(), MaxSide)) {
                // Saving has to come before Show, which takes the image by move.
                if (!cache.empty()) {
                    // Written aside and moved into place, so that a cut leaves no half a picture.
                    std::filesystem::path partial = cache;
                    partial += ".partial";
                    try {
                        image->SavePng(partial);
                        std::filesystem::rename(partial, cache);
                    } catch (const std::exception& failure) {
                        Log::Warning("The banner cannot be kept: {}", failure.what());
                        // A failed save costs only the kept copy, and the picture is still shown
                        // below. The overload with an error code keeps the clean-up itself from
                        // throwing on a file error.
                        std::filesystem::remove(partial, error);
                    }
                }
                Show(std::move(*image));
            }
    }
    KAnalytics::DesignEvents("BANNERONE", "View", bannerID);
    if (Texture && Texture->Source) co_return;
    // A picture that did not come shows nothing, and leaves nothing there to click.
    Log::Info("The banner {} has no picture to show", bannerID);
    Object().SetActive(false);
}

void RemoteIntroAds::Show(Image image) {
    if (!Texture) return;
    const Vec2 size(image.Width, image.Height);
    // The member Texture hides the class of that name here, hence the qualified name. The size was
    // read above because the image is moved away on this line. A picture of 600 by 200 in a widget
    // 300 wide ends up 100 high.
    Texture->Source = std::make_shared<torvane::Texture>(std::move(image));
    // As wide as it was laid out, as high as the picture's shape makes it.
    if (size.x > 0) Texture->Size.y = Texture->Size.x * size.y / size.x;
}

void RemoteIntroAds::OpenUrl() {
    // Until its picture is there, the banner is not seen, and a click there is on nothing.
    if (!Texture || !Texture->Source) return;
    Log::Info("Open URL:{}", urlTarget);
    SetEnabled(false);
    // A setting that starts with the semicolon has no target: the banner still shows and its tap
    // is still reported, but nothing opens.
    if (!urlTarget.empty()) Device::OpenUrl(urlTarget);
    KAnalytics::DesignEvents("BANNERONE", "Choose", bannerID);
}

} // namespace torvane
