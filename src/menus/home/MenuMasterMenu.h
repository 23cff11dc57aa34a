#pragma once

#include "engine/scene/Routine.h"
#include "menus/framework/MenuMaster.h"

namespace torvane {

/// The menu scene's switcher: it rebuilds the catalogue, starts the music and opens the first view.
class MenuMasterMenu : public MenuMaster {
public:
    /// The view that the scene opens on: `Master.ActiveMenu` when that names a view, then the tutorial offer, then the
    /// start view.
    std::string FirstView() const;

    void OnStart() override;

private:
    /// After an entry that drew a random aircraft, the menus show the player's own choice again.
    static void TakeBackTheOwnAircraft();
    Routine AskForRating();
};

} // namespace torvane
