#pragma once

#include "menus/framework/MenuView.h"

namespace torvane {

class Label;

/// Makes this device a host, and waits for a controller.
class MenuViewServer : public MenuView {
public:
    Handle<Label> LblText;

    void InitView() override;
    void Back() override;
    void OnFrame(float dt) override;

private:
    std::string ownAddress;
};

/// Makes this device a controller: it searches for a host, and goes to the home screen once it has one.
class MenuViewRemote : public MenuView {
public:
    Handle<Label> LblText;

    void InitView() override;
    void Back() override;
    void OnFrame(float dt) override;

private:
    void Home();

    bool connected = false;
};

} // namespace torvane
