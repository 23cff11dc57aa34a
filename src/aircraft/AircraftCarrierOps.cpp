// The aircraft's side of the arresting wire and the catapult, which its carrier work does.
#include "aircraft/Aircraft.h"

namespace torvane {

void Aircraft::AgganciatoCavo(int wireNumber) {
    carrierWork.AgganciatoCavo(wireNumber, ArresterSpring());
}

void Aircraft::SetLancioPronto(int carrierCatapultIndex) {
    if (carrierWork.SetLancioPronto(carrierCatapultIndex)) steering.HoldAttitude();
}

void Aircraft::SetLancioProntoTaxi() {
    if (carrierWork.SetLancioProntoTaxi()) steering.HoldAttitude();
}

void Aircraft::Lancio() {
    carrierWork.Lancio();
}

void Aircraft::UpdateLancio(float dt) {
    if (!carrierWork.UpdateLancio(dt)) UpdateVolo(dt);
}

} // namespace torvane
