/*
 * Paints the scene's player at the start, then listens for store selections, saving a chosen
 * vehicle skin's id and repainting.
 */
#include "content/StoreSkinWearer.h"

#include "carrying/Player.h"
#include "content/StoreSkins.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/storage/PlayerPrefs.h"
#include "store/Unlockable.h"

namespace gy {

void StoreSkinWearer::Start() {
    Wear();
    selections_ = ScopedConnection<Unlockable&>(Unlockable::OnSelected, [this](Unlockable& item) {
        if (!FindVehicleSkin(item.id)) return;
        // Must be saved before Wear, which reads the skin back from this key.
        PlayerPrefs::SetString(kWornSkinKey, item.id);
        Wear();
    });
}

void StoreSkinWearer::Wear() {
    if (Player* player = Engine::Current().FindFirstObjectOfType<Player>()) WearSelectedVehicleSkin(player->gameObject());
}

}  // namespace gy
