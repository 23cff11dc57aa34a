/*
 * Opens the privacy terms in the browser and loads a picture from the web for the button that
 * leads there.
 */
#include "menus/start/MenuViewKalvexPrivacy.h"

#include "engine/core/Image.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/ui/Picture.h"

namespace torvane {

void MenuViewKalvexPrivacy::LinkClick() const {
    const std::string url = linkUrl.empty() ? Device::Server() + "/privacy.html" : linkUrl;
    Log::Info("{}", url);
    Device::OpenUrl(url);
}

Routine MenuViewKalvexPrivacy::LoadIcon(std::string icon) const {
    if (!Device::IsWebAddress(icon)) co_return;
    WebRequest request(icon, 10, MaxIconBytes);
    while (!request.Poll()) co_await WaitFrame();
    // `BtnTexture` is checked after the wait, which spans frames. On any failure the picture keeps
    // what it showed before.
    if (!request.Succeeded() || !BtnTexture) co_return;
    if (auto image = Image::Decode(request.Body(), MaxIconSide)) {
        BtnTexture->Source = std::make_shared<Texture>(std::move(*image));
        BtnTexture->Tint = Color(1, 1, 1, 1);
    }
}

} // namespace torvane
