#pragma once

namespace torvane {

class SceneObject;

/// Places to take off from and land on. Each is centred on its object and runs along that object's z; its
/// "TakeoffTag" is at the -z end, facing +z.
namespace Airfields {

/// The runway, taxiways, apron and buildings of "scenery/airbase.yaml", with their zones, lights and markers.
void BuildAirbase(SceneObject& base);
/// Makes ahead, on any thread, what `BuildAirbase` keeps: the models of the aircraft parked on its apron.
void PrepareAirbase();
/// A straight piece of road, `length` metres long, that is wide enough to serve as a runway.
void BuildStrip(SceneObject& strip, float length);

} // namespace Airfields

} // namespace torvane
