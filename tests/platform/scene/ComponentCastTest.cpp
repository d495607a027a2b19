#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"

namespace gy {
namespace {

struct Shape : Component {
    int sides = 0;
};
struct Square : Shape {};
// An interface that is not the first base: a cast to it moves the pointer.
struct Tappable {
    virtual ~Tappable() = default;
    int taps = 0;
};
struct TapPad : Component, Tappable {};

class ComponentCastTest : public test::EngineTest {};

// The answer for each pair of types is remembered after the first cast; asking twice, in either order,
// must give what dynamic_cast gives.
TEST_F(ComponentCastTest, LookupsFindBasesInterfacesAndNothingElseEveryTime) {
    GameObject* square = GameObject::Create("square");
    Square* squareShape = square->AddComponent<Square>();
    GameObject* pad = GameObject::Create("pad");
    TapPad* tapPad = pad->AddComponent<TapPad>();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(square->GetComponent<Shape>(), squareShape);
        EXPECT_EQ(square->GetComponent<Square>(), squareShape);
        EXPECT_EQ(square->GetComponent<Tappable>(), nullptr);
        EXPECT_EQ(square->GetComponent<Transform>(), &square->transform());
        EXPECT_EQ(pad->GetComponent<Tappable>(), static_cast<Tappable*>(tapPad));
        EXPECT_NE(static_cast<void*>(pad->GetComponent<Tappable>()), static_cast<void*>(tapPad));
        EXPECT_EQ(pad->GetComponent<Shape>(), nullptr);
        EXPECT_EQ(pad->GetComponent<const TapPad>(), tapPad);
    }
    std::vector<Shape*> shapes;
    engine().FindObjectsOfType(shapes);
    EXPECT_EQ(shapes, (std::vector<Shape*>{squareShape}));
    EXPECT_EQ(engine().FindFirstObjectOfType<Tappable>(), static_cast<Tappable*>(tapPad));
}

}  // namespace
}  // namespace gy
