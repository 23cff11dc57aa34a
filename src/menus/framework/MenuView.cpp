#include "menus/framework/MenuView.h"

#include "engine/core/Log.h"
#include "engine/ui/Control.h"
#include "engine/ui/Focus.h"
#include "game/Master.h"
#include "menus/framework/MenuMaster.h"

namespace torvane {

void MenuView::InitView() {
    Object().SetActive(true);
    if (Main) Main->SetActive(true);
    // A view that is opened again while it is shown gets no enable hook.
    if (!Focus::Selected()) FocusOn(FirstControlFocus);
}

void MenuView::PreCloseView() {
    if (Main) Main->SetActive(false);
}

void MenuView::CloseView() {
    if (Main) Main->SetActive(false);
    Object().SetActive(false);
}

void MenuView::Back() {
    MenuMaster::instance->Back();
}

void MenuView::OnEnable() {
    for (Control* control : Object().GetAllInChildren<Control>(Search::IncludeInactive)) control->ShowState();
    FocusOn(FirstControlFocus);
}

void MenuView::FocusOn(SceneObject* control) {
    if (!control || !Master::InputKeyboard) return;
    Focus::Select(control);
    // A control that is still hidden takes the focus only when it shows.
    if (Focus::Selected() == control) Log::Info("Menu view {} takes keys", Object().Name);
}

} // namespace torvane
