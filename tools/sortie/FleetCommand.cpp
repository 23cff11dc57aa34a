/*
 * Draws aircraft into the cells of one sheet and saves it as a PNG. For each cell, Run creates a
 * studio scene in which Stage builds one model and one camera for each view, Frame fits the camera
 * to the aircraft, and SetToWork moves the parts where the view asks for it. The game then draws
 * the studio at twice the cell's size, PasteHalved shrinks the picture into its place, and the
 * studio is destroyed before the next one.
 */
#include "sortie/FleetCommand.h"

#include "content/aircraft/model/AircraftModel.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/Master.h"
#include "game/catalogue/AircraftItem.h"
#include "game/scene/Layers.h"
#include "sortie/ThrowawayGame.h"

namespace torvane {

namespace {

using Stance = AircraftModel::Stance;

constexpr Color Backdrop = Color::Hex(0x4f7096);
constexpr int CellWidth = 800, CellHeight = 450;

struct View {
    Rect Place; ///< In fractions of a cell.
    Vec3 From;  ///< The direction of the camera.
    Stance Pose;
    bool AtWork = false;
    Vec3 Up = AxisY;
};

constexpr Rect Whole{{0, 0}, {1, 1}};
// The places tile the cell: 0.42 + 0.58 across and 0.4 + 0.6 upwards. The view from above needs an
// up other than AxisY, which runs along its line of sight and so cannot say which way the picture
// stands.
const std::vector<View> ThreeViews = {
    {{{0, 0}, {0.42f, 1}}, AxisY, Stance::Flying, false, AxisZ},
    {{{0.42f, 0}, {0.58f, 0.4f}}, -AxisX, Stance::Parked},
    {{{0.42f, 0.4f}, {0.58f, 0.6f}}, {-1, 0.5f, 1}, Stance::Flying},
};
const std::vector<View> CloseUps = {
    {Whole, {-1, 0.35f, 1}, Stance::Parked},
    {Whole, {0.45f, 0.35f, -1}, Stance::GearDown, true},
    {Whole, {1, -0.3f, 0.7f}, Stance::GearDown, true},
    {Whole, {0.7f, 1, -0.3f}, Stance::Flying},
};

/// Moves everything that moves, as in a climbing right turn with the brakes out and the burners lit.
void SetToWork(const AircraftModel& model) {
    const auto turn = [](const AircraftModel::Parts& parts, Vec3 degrees) {
        // Null entries are skipped, so the same list of turns serves types that lack some of the
        // parts.
        for (SceneObject* part : parts)
            if (part) part->SetLocalEulerAngles(degrees);
    };
    turn(model.Flaps, {35, 0, 0});
    turn(model.Slats, {-13, 0, 0});
    turn(model.AirBrakes, {-40, 0, 0});
    turn(model.Rudders, {0, -15, 0});
    turn({model.AileronLeft}, {20, 0, 0});
    turn({model.AileronRight, model.TailplaneLeft, model.TailplaneRight}, {-15, 0, 0});
    turn({model.Hook}, {AircraftGeometry::HookAngle, 0, 0});
    turn({model.WingLeft}, {0, -40, 0});
    turn({model.WingRight}, {0, 40, 0});
    turn(model.SwivelNozzles, {90, 0, 0});
    turn(model.DoorsLeft, {0, 0, -90});
    turn(model.DoorsRight, {0, 0, 90});
    // Inactive parts have to be asked for, as they are the very ones to switch on.
    model.Root->Visit(Search::IncludeInactive, [](SceneObject& part) { part.SetActive(true); });
    for (SceneObject* glow : model.EngineGlows) glow->Get<MeshRenderer>()->Surface->Tint.a = 1;
    model.Root->Get<Animation>()->Sample("refuel", 1);
    if (auto* probe = model.Probe ? model.Probe->Get<MeshRenderer>() : nullptr) probe->SetEnabled(true);
}

/// Looks from the view's direction, as close as lets the whole aircraft in.
void Frame(Camera& camera, const View& view, std::string_view id) {
    constexpr float Range = 200, Margin = 1.1f;
    const Quat facing = LookRotation(-view.From, view.Up);
    const Vec3 sink = AxisY * AircraftGeometry::Of(id).ParkedHeight;
    Bounds seen;
    // The inverse of the camera's rotation puts each point in the camera's own axes, so the box
    // measures the width and height as the picture will show them.
    for (Vec3 point : ParkedAircraftMesh(id).Positions) seen.Include(Inverse(facing) * (point - sink));
    camera.Viewport = view.Place;
    camera.Orthographic = true;
    // The orthographic size is half the picture's height, hence Margin / 2. A box 20 wide and 5
    // high at an aspect of 16:9 needs a height of 20 / 1.78 = 11.25, more than its own 5, so the
    // size is 0.55 * 11.25 = 6.19.
    camera.OrthographicSize = Margin / 2 * std::max(seen.Size().y, seen.Size().x / camera.Aspect());
    camera.FarClip = 2 * Range;
    camera.Object().SetRotation(facing);
    // The camera stands Range behind the middle of the box along its own line of sight. With the
    // far plane at twice Range, the aircraft lies midway; in an orthographic picture the distance
    // does not change its size.
    camera.Object().SetPosition(facing * (seen.Center() - AxisZ * Range));
}

/// Each view has a layer to itself, and so its own model.
void Stage(SceneObject& studio, std::string_view id, std::span<const View> views) {
    // Raised before use, so three views take the layers 21, 22 and 23. Each camera's mask names
    // its own layer alone, which keeps the other models of the studio out of its picture.
    int layer = 20;
    for (const View& view : views) {
        const AircraftModel model = AircraftModel::Build(studio, id, view.Pose);
        model.Root->SetLayerRecursively(++layer);
        if (view.AtWork) SetToWork(model);
        auto& camera = studio.AddChild("Camera").Add<Camera>();
        camera.Layers = MaskOf(layer);
        camera.Background = Backdrop;
        camera.UseFog = false;
        Frame(camera, view, id);
    }
}

void AddCaption(SceneObject& studio, std::string_view text) {
    SceneObject& canvas = studio.AddChild("Canvas");
    Canvas::AddTo(canvas, Layers::Interface);
    canvas.AddChild("Caption", {0, 0.45f * Canvas::Height, 0}).Add<Label>(text, 40).Face = Typeface::Bold;
}

/// Cells are drawn at twice their size and halved, which smooths their edges.
void PasteHalved(Image& sheet, const Image& cell, int left, int bottom) {
    // The half puts each sample at the middle of a target pixel. For x = 0 that is 0.5 / 800 of
    // the width, or 1.0 in a source of 1600 pixels: the corner where four source pixels meet, so
    // that filtering weighs them alike.
    for (int y = 0; y < CellHeight; ++y)
        for (int x = 0; x < CellWidth; ++x)
            sheet.At(left + x, bottom + y) =
                Pixel::From(cell.Sample(Vec2((x + 0.5f) / CellWidth, (y + 0.5f) / CellHeight)).WithAlpha(1));
}

} // namespace

void FleetCommand::Describe(OptionList& options) {
    options.Required("--out", out, "The PNG file to write");
    options.Optional("--aircraft", aircraft, "Show only this type, closely, with its parts moved");
}

int FleetCommand::Run() {
    ThrowawayGame game(
        {.Output = RuntimeOptions::Display::Offscreen, .Width = 2 * CellWidth, .Height = 2 * CellHeight});
    Lighting::Current().SunDirection = Normalized(Vec3(-0.5f, 0.8f, 0.35f));

    const bool close = !aircraft.empty();
    const int cells = static_cast<int>(close ? CloseUps.size() : Master::Aircrafts.size());
    // Rounds up, so that a last row that is not full still gets its place: 10 types in 3 columns
    // give (10 + 2) / 3 = 4 rows.
    const int columns = close ? 2 : 3, rows = (cells + columns - 1) / columns;
    Image sheet(columns * CellWidth, rows * CellHeight);
    for (int i = 0; i < cells; ++i) {
        SceneObject& studio = Scene::Create("Studio", [&](SceneObject& root) {
            if (close) return Stage(root, aircraft, {&CloseUps[i], 1});
            Stage(root, Master::Aircrafts[i].ID, ThreeViews);
            AddCaption(root, Master::Aircrafts[i].Name);
        });
        game.Tick(0);
        // Cells fill the sheet from the top, while PasteHalved counts from the bottom. In 3
        // columns and 4 rows, cell 4 goes to left 800 and bottom (4 - 1 - 1) * 450 = 900.
        PasteHalved(sheet, game.Capture(), i % columns * CellWidth, (rows - 1 - i / columns) * CellHeight);
        // The next studio uses the same layers, so this one must be gone before its cameras draw.
        studio.Destroy();
    }
    sheet.SavePng(out);
    return 0;
}

} // namespace torvane
