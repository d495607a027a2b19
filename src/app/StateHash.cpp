/*
 * Turns the running game into text lines and folds them into one 64-bit number. StateLines writes
 * the saved keys and the money, adds the scene's objects only while an engine exists, and sorts
 * the result. StateHash runs over those same lines, so when two hashes differ, comparing the two
 * line lists shows why.
 */
#include "app/StateHash.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <variant>

#include "carrying/Cargo.h"
#include "carrying/ResourceContainer.h"
#include "carrying/ResourceItem.h"
#include "frame/GameEconomy.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Transform.h"
#include "platform/storage/PlayerPrefs.h"
#include "sales/WorldMoney.h"
#include "workers/Forklift.h"

namespace gy {

namespace {

// In tenths of a unit, so a position reads the same on both sides of a rounding step's noise.
std::string Place(Vec3 position) {
    // lround gives an integer, so -0.04 reads as 0 rather than a minus zero, and 1.26 reads as 13.
    const auto tenths = [](float v) { return std::lround(static_cast<double>(v) * 10.0); };
    return fmt::format("{} {} {}", tenths(position.x), tenths(position.y), tenths(position.z));
}

std::string SavedValue(const PrefValue& value) {
    return std::visit(
        [](const auto& v) {
            // Nine significant digits tell any two different floats apart, so a change in the last
            // bit still shows.
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, float>) {
                return fmt::format("{:.9g}", v);
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

// One fixed column per flag, with a dash when it is off: a produced, pickable item with no other
// flag reads P---U. An item without a cargo counts as not produced.
std::string ItemState(const ResourceItem& item) {
    const bool produced = item.Cargo1() && item.Cargo1()->IsProduced();
    return fmt::format("{}{}{}{}{}", produced ? 'P' : '-', item.isBelt ? 'B' : '-', item.IsProcess() ? 'M' : '-',
                       item.IsInPark() ? 'K' : '-', item.IsPickable() ? 'U' : '-');
}

template <typename T>
std::vector<T*> Live() {
    std::vector<T*> found;
    Engine::Current().FindObjectsOfType(found);
    return found;
}

}  // namespace

std::vector<std::string> StateLines() {
    std::vector<std::string> lines;
    for (const PrefEntry& entry : PlayerPrefs::Current().AllEntries()) {
        lines.push_back(fmt::format("saved {} {}", entry.key, SavedValue(entry.value)));
    }
    lines.push_back(fmt::format("money {}", GameEconomy::PlayerMoney()));
    if (Engine::HasCurrent()) {
        for (const ResourceItem* item : Live<ResourceItem>()) {
            lines.push_back(fmt::format("item {} {} {}", static_cast<int>(item->CurrentType()), ItemState(*item),
                                        Place(item->transform().position())));
        }
        for (const ResourceContainer* stack : Live<ResourceContainer>()) {
            std::string colours;
            for (const ResourceItem* item : stack->StackList()) {
                // One digit per item in list order, so blue, blue, red reads 004. A null entry
                // keeps its place as a question mark.
                colours += item ? static_cast<char>('0' + static_cast<int>(item->CurrentType())) : '?';
            }
            lines.push_back(fmt::format("stack {} [{}]", Place(stack->transform().position()), colours));
        }
        for (const WorldMoney* pile : Live<WorldMoney>()) {
            lines.push_back("money-pile " + Place(pile->transform().position()));
        }
        for (const Forklift* worker : Live<Forklift>()) lines.push_back("worker " + Place(worker->transform().position()));
    }
    // Sorting keeps the order in which objects were found out of the hash. Equal lines stay, so
    // two piles on one spot still differ from one.
    std::sort(lines.begin(), lines.end());
    return lines;
}

std::string StateHash() {
    // FNV-1a over the sorted lines, each ended by a newline.
    std::uint64_t hash = 14695981039346656037ull;
    const auto mix = [&hash](unsigned char byte) {
        hash ^= byte;
        hash *= 1099511628211ull;
    };
    for (const std::string& line : StateLines()) {
        for (char c : line) mix(static_cast<unsigned char>(c));
        // Without the end mark, the lines "ab", "c" and "a", "bc" would hash alike.
        mix('\n');
    }
    return fmt::format("{:016x}", hash);
}

}  // namespace gy
