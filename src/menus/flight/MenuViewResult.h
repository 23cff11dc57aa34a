#pragma once

#include "menus/framework/MenuView.h"

namespace torvane {

class Button;
class Label;
class MenuWeatherManager;
class Panel;
class UILabelWriter;

/// The screen after a flight. It leaves the scene to the player for a moment, and then fades its summary in; after a
/// replay the summary is there at once. On the host of a remote flight its buttons do nothing.
class MenuViewResult : public MenuView {
public:
    Handle<Panel> SummaryPanel; ///< On an object that is built inactive.
    Handle<Label> FullTitleAndNumber;
    Handle<UILabelWriter> briefingText;
    Handle<MenuWeatherManager> menuWeatherManager;

    void InitView() override;
    void Back() override {}
    void OnFrame(float dt) override;

    void Home();
    void Restart();
    void Next();
    void Replay();

protected:
    struct Kind {
        std::string_view Outcome; ///< For the analytics.
        std::string_view Header;
        bool StopsTime; ///< Once the summary is there.
    };
    explicit MenuViewResult(Kind kind) : kind(kind) {}

    virtual void FillSummary() = 0;
    virtual std::string HomeMenu() const { return "Home"; }
    virtual void PrepareNext() {}

private:
    void activate();
    void FinishFade();

    Kind kind;
    float timeElapsed = 0;
    bool fading = false;
};

/// "Win".
class MenuViewWin : public MenuViewResult {
public:
    Handle<Button> BtnNext;
    Handle<Label> missionTitle;

    MenuViewWin() : MenuViewResult({.Outcome = "Win", .Header = "DEBRIEFING", .StopsTime = false}) {}

private:
    void FillSummary() override;
};

/// "WinA": a landing of the competition, with its points.
class MenuViewWinA : public MenuViewResult {
public:
    Handle<Label> LblText1, LblText2; ///< The last scores,
    Handle<Label> LblText3;           ///< and their sum.

    MenuViewWinA() : MenuViewResult({.Outcome = "Win", .Header = "DEBRIEFING", .StopsTime = true}) {}

private:
    void FillSummary() override;
    void PrepareNext() override;
};

/// "End": a failure.
class MenuViewEnd : public MenuViewResult {
public:
    Handle<Label> LblText1, LblText2; ///< The competition's last scores.

    MenuViewEnd() : MenuViewResult({.Outcome = "Fail", .Header = "DEBRIEFING", .StopsTime = true}) {}

private:
    void FillSummary() override;
    std::string HomeMenu() const override;
};

} // namespace torvane
