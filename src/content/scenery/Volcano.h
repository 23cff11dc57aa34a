#pragma once

namespace torvane {

class SceneObject;

/// Makes the floor of a crater, `radius` metres across its lava lake, smoke without end and erupt at random.
void BuildVolcano(SceneObject& crater, float radius);

} // namespace torvane
