#pragma once

#include "engine/core/Event.h"
#include "menus/framework/MenuView.h"

namespace torvane {

class Button;
class Grid;
class Label;
class UILabelWriter;

/// The paused flight, with the mission's checklist. On the host of a remote flight its buttons do nothing.
class MenuViewPause : public MenuView {
public:
    static constexpr int MaxRows = 10;

    Handle<Button> GoRestart;
    Handle<Label> FullTitleAndNumber;
    Handle<UILabelWriter> briefingText; ///< For a mission with no checklist.
    Handle<torvane::Grid> Grid;
    /// Tells the height that the checklist or the text takes.
    Event<float> Filled;

    void InitView() override;
    void CloseView() override;
    void Back() override { Resume(); }

    void Resume();
    void Map();
    /// Leaving a free flight wins it, and leaving anything else loses.
    void Exit();
    void Restart();
    void Calibrate();

private:
    void ShowChecklist();
    void ClearChecklist();
};

} // namespace torvane
