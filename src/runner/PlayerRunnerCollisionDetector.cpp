#include "runner/PlayerRunnerCollisionDetector.h"

namespace gy {

void PlayerRunnerCollisionDetector::OnTriggerEnter(Collider& /*other*/) {}

void PlayerRunnerCollisionDetector::EndRun() {}

}  // namespace gy
