#pragma once

#include "menus/framework/MenuView.h"

namespace torvane {

class Button;

/// A controller's twin of one of the host's flight screens, shown when the host shows that one. Its buttons are
/// requests to the host. The flight's controls rest while it is up.
class RemoteFlightView : public MenuView {
public:
    void InitView() override;
    void Back() override {}

    /// Loading the controller's scene again starts the flight again on both devices.
    void Restart();
};

class MenuViewLoadingRemote : public RemoteFlightView {};

class MenuViewStartRemote : public RemoteFlightView {
public:
    /// Takes the present tilt as neutral.
    void StartLevel();

private:
    bool started = false;
};

class MenuViewPauseRemote : public RemoteFlightView {
public:
    Handle<Button> GoRestart;

    void InitView() override;
    void Back() override { Resume(); }

    void Resume();
    void Exit();
    void Calibrate();
};

class MenuViewEndRemote : public RemoteFlightView {
public:
    /// Both devices go back to their menus and stay connected.
    void Home();
    void Replay();

private:
    virtual std::string HomeMenu() const { return "Home"; }
};

class MenuViewWinRemote : public MenuViewEndRemote {
    std::string HomeMenu() const override { return {}; }
};

class MenuViewReplayRemote : public RemoteFlightView {
public:
    void Back() override;

    void RestartReplay();
    void PlayPause();
    void View();
};

} // namespace torvane
