#pragma once

#include <string>
#include <vector>

#include "carrying/CargoType.h"
#include "platform/scene/Singleton.h"
#include "progression/AreaRegistry.h"

namespace gy {

class IAreaUpgradePrompt;
class SaleArea;
class Transform;

// The scene's showrooms with their saved ids: restores each one's sale speed stage when created, opens the
// sale speed panel, and tells sale workers where the showroom of a colour takes its cars.
class SaleAreaManager : public Singleton<SaleAreaManager> {
public:
    using SaleAreaData = AreaEntry<SaleArea>;  // id saved as "sale_speed" + id

    std::vector<SaleAreaData> saleData;
    // The UI manager's panel when the scene sets none.
    IAreaUpgradePrompt* saleAreaUpgradePrompt = nullptr;

    void OpenPrompt(SaleArea* targetRef);
    void ClosePrompt();
    // Empty when the showroom is not registered.
    std::string GetID(const SaleArea* targetRef) const;
    SaleArea* GetMachineRef(const std::string& id) const;
    // The drop zone of the first registered showroom of that colour; nullptr when there is none.
    Transform* GetSaleAreaDropZoneTransform(CargoType type) const;
    CargoType GetCargoTypeFromSaleArea(const SaleArea& saleArea) const;

    void Awake() override;

private:
    IAreaUpgradePrompt* Prompt();
};

}  // namespace gy
