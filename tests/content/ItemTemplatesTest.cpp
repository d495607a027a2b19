#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "carrying/Cargo.h"
#include "carrying/CargoType.h"
#include "carrying/ResourceItem.h"
#include "content/CargoMarkBuilder.h"
#include "content/GameLayers.h"
#include "content/ItemTemplates.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

// The item the game spawns, built from its real template: a handful of objects whose colours share the
// stage models and differ only in paint.
class ItemTemplatesTest : public test::EngineTest {
protected:
    ItemTemplatesTest() {
        GameLayers::Define();
        RegisterItemTemplates(engine().templates());
    }
    static ResourceItem* NewItem() { return Templates::Make("ResourceItem")->GetComponent<ResourceItem>(); }
    static int CountObjects(const Transform& root) {
        int count = 1;
        for (const Transform* child : root.children()) count += CountObjects(*child);
        return count;
    }
    static std::vector<const MeshRenderer*> Drawn(const ResourceItem& item) {
        std::vector<MeshRenderer*> all;
        item.gameObject().GetComponentsInChildren(all);
        std::vector<const MeshRenderer*> drawn;
        for (const MeshRenderer* renderer : all) {
            if (renderer->gameObject().activeInHierarchy()) drawn.push_back(renderer);
        }
        return drawn;
    }
    // The display colour nearest to `color`: a dulled box still reads as its colour.
    static CargoType NearestColour(Color color) {
        CargoType nearest = CargoType::BLUE;
        float best = 1e9f;
        for (int type = 0; type < kCargoTypeCount; ++type) {
            const Color c = GetColor(static_cast<CargoType>(type));
            const float d = (c.r - color.r) * (c.r - color.r) + (c.g - color.g) * (c.g - color.g) +
                            (c.b - color.b) * (c.b - color.b);
            if (d < best) {
                best = d;
                nearest = static_cast<CargoType>(type);
            }
        }
        return nearest;
    }
};

TEST_F(ItemTemplatesTest, AnItemIsAHandfulOfObjects) {
    EXPECT_LE(CountObjects(NewItem()->transform()), 10) << "a parking full of cars must stay cheap";
}

TEST_F(ItemTemplatesTest, EveryColourShowsItsOwnPaintAtEveryStage) {
    for (int type = 0; type < kCargoTypeCount; ++type) {
        const auto colour = static_cast<CargoType>(type);
        SCOPED_TRACE(type);
        ResourceItem& item = *NewItem();
        Cargo& cargo = *item.cargo;
        item.SetCargoType(colour == CargoType::RED ? CargoType::BLUE : CargoType::RED);
        item.SetCargoType(colour);  // the colour chosen before leaves no paint behind

        struct Stage {
            const char* name;
            std::function<void()> step;
            std::size_t drawn;  // renderers drawing after the step
            bool inColour;      // the first of them wears the item's colour (else bare metal)
            bool marked;        // one of them is the colour's shape mark
        };
        const Stage stages[] = {
            {"box", [] {}, 2, true, true},
            {"pressed", [&] { cargo.SwitchCargoToAlVehicle(); }, 2, false, false},  // chassis and cabin
            {"wheels", [&] { cargo.OpenWheels(); }, 3, false, false},
            {"painted", [&] { cargo.SwitchAlVehicleToPainted(); }, 3, true, true},  // body, roof mark, wheels
        };
        for (const Stage& stage : stages) {
            SCOPED_TRACE(stage.name);
            stage.step();
            const std::vector<const MeshRenderer*> drawn = Drawn(item);
            ASSERT_EQ(drawn.size(), stage.drawn);
            const Color color = drawn.front()->material()->color;
            if (stage.inColour) {
                EXPECT_EQ(NearestColour(color), colour);
            }
            const std::shared_ptr<Mesh> mark = CargoMarkMesh(colour);
            const auto marks = std::count_if(drawn.begin(), drawn.end(), [&](const MeshRenderer* r) {
                return r->mesh == mark;
            });
            EXPECT_EQ(marks, stage.marked ? 1 : 0);
        }
        EXPECT_EQ(Drawn(item).front()->material()->color, GetColor(colour)) << "a finished car is fully painted";

        item.gameObject().SetActive(false);  // a disabled item is reset: every model hidden
        item.gameObject().SetActive(true);
        EXPECT_TRUE(Drawn(item).empty());
    }
}

}  // namespace
}  // namespace gy
