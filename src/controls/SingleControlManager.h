#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TouchArea.h"

#include <string>
#include <string_view>

namespace torvane {

class Sprite;
class Widget;

/// The base of every on-screen control of a flight; its kinds are in `controls/widgets/`. It places the control on the
/// virtual screen, dims it while untouched, locks it for a lesson, and points at it with a pulsing highlight, its
/// "evidence", whose verb says what to point at. Lengths are layout units, from the screen's centre with y up.
class SingleControlManager : public Behaviour, public PointerListener {
public:
    enum class Side {
        BottomLeft,
        Left,
        TopLeft,
        Top,
        TopRight,
        Right,
        BottomRight,
        Bottom,
        Center,
        BetweenOrizontal,
        BetweenVertical,
    };
    enum class ShowState {
        Dynamics, ///< Fading towards its target.
        Evidence,
        Solid,   ///< Held visible by `ForceShow`.
        Sustain, ///< Visible for a moment after a release.
    };

    static constexpr float UI_CAMERA_HEIGHT = 768;

    // Placement.

    bool manageSizeAndPos = true;
    bool managePos = true; ///< The bound widget lands on the target point, rather than the control's origin.
    Side side = Side::BottomLeft;
    Handle<SingleControlManager> relativeTo;         ///< `side` is of this control's box instead of the screen.
    Vec2 phonePosition, tabletPosition;              ///< From the anchor, before scaling.
    float phoneHeight = 0.3f, tabletHeight = 0.5f;   ///< Fractions of the screen's height.
    Handle<SingleControlManager> ProportionalHeight; ///< Takes this control's scale instead.
    bool isPanel = false;                            ///< Never scaled.

    // Visibility. Times are seconds.

    bool ForceShow = false;
    bool startDisabled = false;
    float alphaOffAmount = 0.3f;
    float timeForAlphaIn = 0.1f, timeForAlphaOut = 0.4f;
    float sustainTime = 0.5f;
    bool evidenceNeverEnd = true;
    float timeDurationOfEvidence = 2;
    float timeForPulseOnEvidence = 0.25f;

    bool Inizialized = false;

    void OnCreate() override;
    void OnFrame(float dt) override;
    void OnPress(bool isPressed) override;

    void Evidence(std::string_view verb);
    void StopEvidence();
    bool ControlsDisabled() const { return controlsDisabled; }
    void SetControlsDisabled(bool disabled);

    ShowState showState() const { return state; }
    float Alpha() const { return currentAlpha; }
    /// 0 while untouched, 1 while fully visible.
    float getVisibilityRatio() const;

    /// The widget whose size is the control's: that of the child "Background", or else the first.
    virtual Widget* getBoundWidget() const;
    virtual Vec2 getTargetSize() const;
    float getScaleRatio() const;
    Vec2 getSizeForLocalcoordinate() const;
    Vec2 getTargetPos() const;
    virtual void SetupPositionAndScale();

protected:
    /// The base highlight lights the child that is named like the verb; as a tapping finger if that begins "click".
    virtual void showEvidenceVerb(std::string_view verb);
    /// `evidence` ramps from 0 to 1 in each pulse.
    virtual void setEvidence(float evidence, std::string_view verb);
    virtual void hideEvidenceVerb(std::string_view verb);
    virtual void setAlpha(float /*alpha*/) {}
    virtual void setIsControlEnabled(bool enabled);

    /// From red to white.
    static constexpr Color Pulse(float evidence) { return {1, evidence, evidence, 1}; }
    /// The `T` of a child, or of a descendant by its path; null if there is none.
    template <class T = Widget>
    T* Part(std::string_view path) const {
        const SceneObject* child = Object().FindChild(path);
        return child ? child->Get<T>() : nullptr;
    }
    /// These three pass over a missing part.
    static void Show(Widget* part, bool shown);
    static void Tint(Widget* part, Color color);
    static void Fade(Widget* part, float alpha) { Tint(part, Color{}.WithAlpha(alpha)); }
    static void setSpriteForClickSimulation(Sprite& sprite, bool isUp);

    bool isCurrentlyPressed = false;

private:
    Vec2 Anchor() const;
    void SetupShowState();
    void ManageShowState(float dt);
    void HoldVisible();
    void FadeTowards(float alpha);
    void StepFade(float dt);
    void StepPulse();

    ShowState state = ShowState::Dynamics;
    bool controlsDisabled = false;
    float currentAlpha = 0, currentAlphaTarget = 0;
    float sustainEndTime = 0;
    std::string evidenceVerb;
    float timeOfLastEvidenceStart = 0;
    Handle<Sprite> evidenceSpriteTarget;
};

} // namespace torvane
