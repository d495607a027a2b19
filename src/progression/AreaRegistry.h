#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "ui/IUpgradeUI.h"
#include "ui/UIManager.h"

namespace gy {

class IAreaUpgradePrompt;

// One upgradable thing of the scene and the id its stages are saved under. Each manager keeps its own list
// of these under the field name its scene builders fill, so only the entry and the lookups are shared.
template <typename Target>
struct AreaEntry {
    Target* TargetRef = nullptr;
    std::string id;
};

// Empty when the target is not listed.
template <typename Target>
std::string AreaIdOf(const std::vector<AreaEntry<Target>>& entries, const Target* target) {
    for (const AreaEntry<Target>& entry : entries) {
        if (entry.TargetRef == target) return entry.id;
    }
    return {};
}

// nullptr when no entry has that id.
template <typename Target>
Target* AreaTargetOf(const std::vector<AreaEntry<Target>>& entries, const std::string& id) {
    for (const AreaEntry<Target>& entry : entries) {
        if (entry.id == id) return entry.TargetRef;
    }
    return nullptr;
}

// The manager's panel: the one the scene set, else the UI manager's (kept for the next time). A scene built
// without its upgrade panel still plays; the log names the missing panel instead.
inline IAreaUpgradePrompt* AreaPromptOrLog(IAreaUpgradePrompt*& prompt,
                                           IAreaUpgradePrompt* (IUpgradeUI::*panelOf)(), std::string_view name) {
    if (!prompt) {
        UIManager* ui = UIManager::Instance();
        if (IUpgradeUI* panels = ui ? ui->UpgradeUI() : nullptr) prompt = (panels->*panelOf)();
    }
    if (!prompt) Log::Debug("{} missing !", name);
    return prompt;
}

}  // namespace gy
