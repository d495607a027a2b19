/*
 * Forwards a pick-up to the linked pile, ignoring it when none is set.
 */
#include "sales/WorldMoneyMessageReceiver.h"

#include "sales/WorldMoney.h"

namespace gy {

void WorldMoneyMessageReceiver::SetPicked() {
    if (worldMoney) worldMoney->SetPicked();
}

}  // namespace gy
