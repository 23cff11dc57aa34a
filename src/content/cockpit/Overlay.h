#pragma once

namespace torvane {

class ControlPanelManager;
class Manager;
class SceneObject;

/// The flight's instruments over the picture: the head-up display, the tapes and readouts, and the radar with the
/// approach lamps, in the groups of a control panel that the level shows by view.
void BuildOverlay(ControlPanelManager& panel);

/// The head-up ladder's frame under `parent`, which turns with the bank; its rungs, returned, slide with the pitch at
/// `unitsPerDegree` of the frame.
SceneObject& AddLadderFrame(SceneObject& parent, float unitsPerDegree);

/// The marks of the navigation targets and the small camera of a reconnaissance, over the whole flight.
void BuildTargetMarks(SceneObject& canvas, Manager& manager);

/// The template of one mark.
void RegisterTargetMark();

} // namespace torvane
