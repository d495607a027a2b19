/*
 * Builds the skin store: a 3D stage far below the world that is filmed into a texture, and the UI
 * window that shows it beside the tabs, item cards and buttons. Both halves walk StoreTabs() in
 * the same order and number from 1, so a tab's button, its panel of cards and its row of preview
 * models correspond by position. BuildStore makes the managers first, then the stage, then the
 * panel, whose StoreSystem receives the stage and the widgets. The store screen, the stage, the
 * tab contents and the preview models start inactive.
 */
#include "content/StoreBuilder.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/StoreSkinWearer.h"
#include "content/StoreSkins.h"
#include "content/UiKit.h"
#include "content/WorldKit.h"
#include "platform/core/Quat.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList2D.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "store/Content3DRenderSystem.h"
#include "store/ContentAnimation.h"
#include "store/RenderTextureController.h"
#include "store/RewardManager.h"
#include "store/SpinnerBtn.h"
#include "store/StoreColors.h"
#include "store/StoreSystem.h"
#include "store/Unlockable.h"
#include "store/UnlockableCluster.h"
#include "ui/BetterButton.h"

namespace gy {

using namespace ui_kit;

namespace {

constexpr int kUnlockPrice = 1000;
constexpr int kMoneyReward = 250;
// The preview stage stands on a layer of its own: only its camera draws it, wherever it stands.
constexpr int kPreviewLayer = 20;
constexpr Vec3 kPreviewAt{0.0f, -40.0f, 0.0f};
// 800 by 480 has the same 5:3 shape as the 900 by 540 image in the window, so the vehicle is not
// stretched. Change the two together.
constexpr int kPreviewWidth = 800;
constexpr int kPreviewHeight = 480;
constexpr float kTurnSpeed = 40.0f;  // degrees a second: a full turn in 9 s
constexpr Color kWindow = Color::Hex(0xEEF1F6);
constexpr Color kPreviewBackdrop = Color::Hex(0xCFE3F2);
constexpr Color kTabUnlocked = Color::Hex(0x4A5468);

// Icons are shown at 200 by 134 and 100 by 66, close to this 3:2 shape. SkinIcon's pixel ranges
// are written for this size, so a smaller icon needs new ranges.
constexpr int kIconWidth = 96;
constexpr int kIconHeight = 64;

// Reaches only the children that exist at the time of the call, so it has to run after the whole
// tree is built.
void SetLayerDeep(Transform& t, int layer) {
    t.gameObject().SetLayer(layer);
    for (Transform* child : t.children()) SetLayerDeep(*child, layer);
}

// --- the preview stage ---

// The player's vehicle as the store shows it, in `skin`, on a turning root.
void BuildPreviewVehicle(Transform* tabNode, int number, const VehicleSkin& skin) {
    GameObject* model = GameObject::Create("Model" + std::to_string(number), tabNode);
    // The bumper is at +Z and the camera looks from -Z. A turn of 150 degrees points the front to
    // about (0.5, 0, -0.87): towards the viewer and a little to one side.
    model->transform().SetLocalRotation(Quat::Euler(0.0f, 150.0f, 0.0f));
    model->AddComponent<ContentAnimation>()->rotateSpeed = kTurnSpeed;
    Transform* root = &model->transform();
    auto paint = Material::Create(kPaintMaterial, skin.paint);
    auto trim = Material::Create(kTrimMaterial, skin.trim);
    auto tyre = Material::Create("Player tyre", Color::Hex(0x1B1B1F));
    world_kit::Box("Car base", root, {0, 0.35f, 0}, {1.15f, 0.35f, 1.55f}, paint);
    world_kit::Box("Bumper", root, {0, 0.3f, 0.8f}, {1.2f, 0.2f, 0.12f}, trim);
    world_kit::Box("Seat", root, {0, 0.6f, 0.45f}, {0.6f, 0.3f, 0.4f}, trim);
    for (float z : {0.5f, -0.5f}) {
        for (float x : {0.62f, -0.62f}) {
            GameObject* wheel = world_kit::Box("Tyre", root, {x, 0.28f, z}, {0.55f, 0.3f, 0.55f}, tyre);
            // The box's mesh is swapped for a cylinder, and the 90 degree turn lays its axis along
            // X. The scale then reads as a wheel 0.55 across and 0.3 wide.
            wheel->GetComponent<MeshRenderer>()->mesh = MeshFactory::Cylinder();
            wheel->transform().SetLocalRotation(Quat::Euler(0, 0, 90));
        }
    }
    // Gets only the model's root, so the parts have to hang under it by now.
    ApplyVehicleSkin(*model, skin);
    model->SetActive(false);
}

Content3DRenderSystem* BuildPreviewStage() {
    // The texture is made under its shared name, with its size, before the controllers that use it
    // are added.
    RenderTexture::Named(RenderTextureController::kContentTexture, kPreviewWidth, kPreviewHeight);
    GameObject* root = GameObject::Create("ContentRndSystem");
    root->transform().SetPosition(kPreviewAt);
    auto* system = root->AddComponent<Content3DRenderSystem>();
    GameObject* stage = GameObject::Create("Stage", &root->transform());
    // The camera and the models hang under this node, so one switch turns the whole preview on or
    // off.
    stage->SetActive(false);

    GameObject* cameraObject = GameObject::Create("Preview camera", &stage->transform());
    const Vec3 eye{0.0f, 1.7f, -3.6f}, target{0.0f, 0.35f, 0.0f};
    cameraObject->transform().SetLocalPosition(eye);
    // Aims from the eye at a point just above the turntable: down 1.35 over 3.6 forward, about 21
    // degrees.
    cameraObject->transform().SetLocalRotation(Quat::LookRotation(target - eye));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->fieldOfView = 38.0f;
    camera->backgroundColor = kPreviewBackdrop;
    // Only bit 20 is set, so the camera draws that one layer and none of the world's.
    camera->cullingMask = 1u << kPreviewLayer;
    cameraObject->AddComponent<RenderTextureController>();

    GameObject* tabs = GameObject::Create("Tabs", &stage->transform());
    int tabNumber = 0;
    for (const StoreTab& tab : StoreTabs()) {
        GameObject* node = GameObject::Create("Tab" + std::to_string(++tabNumber), &tabs->transform());
        int number = 0;
        // Each skin gets its own model, all at the same spot on the turntable, so no more than one
        // should be active at a time.
        for (const VehicleSkin& skin : tab.skins) BuildPreviewVehicle(&node->transform(), ++number, skin);
        node->SetActive(false);
    }
    GameObject* turntable = world_kit::Box("Turntable", &stage->transform(), {0, 0.02f, 0}, {2.6f, 0.04f, 2.6f},
                                           Material::Create("Turntable", Color::Hex(0xF7F9FC)));
    turntable->GetComponent<MeshRenderer>()->mesh = MeshFactory::Cylinder();
    // Runs last: a part added after this would stay off the preview layer and not be seen by its
    // camera.
    SetLayerDeep(root->transform(), kPreviewLayer);
    return system;
}

// --- the panel ---

// An opaque icon pixel, converted from its colour once rather than once per pixel painted.
struct Texel {
    std::uint8_t r, g, b;
    // Channels must lie between 0 and 1, as a larger product does not fit a byte. Fractions are
    // cut off: 0.5 gives 127.
    explicit Texel(Color c)
        : r(static_cast<std::uint8_t>(c.r * 255.0f)),
          g(static_cast<std::uint8_t>(c.g * 255.0f)),
          b(static_cast<std::uint8_t>(c.b * 255.0f)) {}
};

// Four bytes a pixel, row after row: x = 6, y = 24 starts at byte (24 * 96 + 6) * 4 = 9240. There
// is no bounds check, so callers must stay within the 96 by 64 icon.
void PutPixel(std::vector<std::uint8_t>& rgba, int x, int y, Texel t) {
    std::uint8_t* at = rgba.data() + (static_cast<std::size_t>(y) * kIconWidth + static_cast<std::size_t>(x)) * 4;
    at[0] = t.r;
    at[1] = t.g;
    at[2] = t.b;
    at[3] = 255;
}

// A side view of the vehicle in `skin`, drawn once per skin: body with its pattern, seat and bumper in the
// trim, two wheels. Its clear background lets a locked item show as a black silhouette.
std::uint32_t SkinIcon(const VehicleSkin& skin) {
    // Kept by skin id for the life of the program. Two skins with one id would share the first
    // one's icon, and later changes to a skin's colours do not redraw it.
    static std::map<std::string, std::uint32_t> made;
    if (auto it = made.find(skin.id); it != made.end()) return it->second;
    // Starts with every byte at zero, so pixels that are not painted keep an alpha of 0.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(kIconWidth) * kIconHeight * 4, 0);
    const Texel paint(skin.paint);
    const Texel pattern(skin.patternColor);
    const Texel trim(skin.trim);
    const Texel tyre(Color::Hex(0x1B1B1F));
    // The parts are painted back to front, and a later one overwrites an earlier one: body, seat,
    // bumper, then wheels.
    for (int y = 24; y < 46; ++y) {
        for (int x = 6; x < 86; ++x) {
            bool patterned = false;
            // Bands of four rows, with the pattern on the odd ones: rows 28 to 31 and 36 to 39.
            // The limit at 40 keeps a cut-off third stripe out of rows 44 and 45.
            if (skin.pattern == MaterialPattern::Stripes) patterned = (y - 24) / 4 % 2 == 1 && y < 40;
            // Squares of 8 pixels counted from the body's corner: x = 6, y = 24 gives 0 and stays
            // paint, x = 14 gives 1 and takes the pattern.
            if (skin.pattern == MaterialPattern::Checker) patterned = ((x - 6) / 8 + (y - 24) / 8) % 2 == 1;
            PutPixel(rgba, x, y, patterned ? pattern : paint);
        }
    }
    for (int y = 10; y < 24; ++y) {
        for (int x = 22; x < 50; ++x) PutPixel(rgba, x, y, trim);
    }
    // Starts at x = 84, two columns inside the body, so no gap shows between them.
    for (int y = 36; y < 48; ++y) {
        for (int x = 84; x < 92; ++x) PutPixel(rgba, x, y, trim);
    }
    constexpr int kWheelY = 48;
    constexpr int kWheelRadius = 10;
    for (int cx : {24, 68}) {
        // Only the wheel's own square can hold its pixels.
        for (int y = kWheelY - kWheelRadius; y <= std::min(kWheelY + kWheelRadius, kIconHeight - 1); ++y) {
            for (int x = cx - kWheelRadius; x <= cx + kWheelRadius; ++x) {
                const int dx = x - cx, dy = y - kWheelY;
                // Compares squared distances, so no root is needed: 6 and 8 away gives 100 and is
                // still tyre, 7 and 8 gives 113 and is not.
                if (dx * dx + dy * dy <= kWheelRadius * kWheelRadius) PutPixel(rgba, x, y, tyre);
            }
        }
    }
    // The pixel buffer is moved into the registry; from here on only the id is used.
    const std::uint32_t id = ImageRegistry::Get().Add(kIconWidth, kIconHeight, std::move(rgba));
    made.emplace(skin.id, id);
    return id;
}

RawImage* IconImage(RectTransform* at, const VehicleSkin& skin) {
    auto* icon = at->gameObject().AddComponent<RawImage>();
    icon->texture = SkinIcon(skin);
    icon->uvRect = {0.0f, 1.0f, 1.0f, -1.0f};  // image rows run top first
    icon->raycastTarget = false;
    return icon;
}

GameObject* BuildSelectedBadge(RectTransform* item) {
    RectTransform* badge = Place("SelectedBadge", item, {1.0f, 1.0f}, {70, 70}, {-20, -20});
    // Takes no raycasts, so a tap on the badge still reaches the card's button.
    Circle(badge, kGood)->raycastTarget = false;
    Label(Fill("Tick", badge), "\u2713", 48);
    return &badge->gameObject();
}

void BuildItem(RectTransform* panel, int number, const VehicleSkin& skin, Vec2 at) {
    RectTransform* card = Place("Item (" + std::to_string(number) + ")", panel, {0.5f, 1.0f}, {290, 190}, at);
    Panel(card, Color::white(), 36);
    card->gameObject().AddComponent<Button>();
    RectTransform* stroke = Place("SelectedStroke", card, {0.5f, 0.0f}, {200, 16}, {0, 20});
    Panel(stroke, kGood, 8)->raycastTarget = false;
    auto* item = card->gameObject().AddComponent<Unlockable>();
    // Both start from the skin's own status: one is the current state, the other keeps the initial
    // one.
    item->status = skin.status;
    item->initStatus = skin.status;
    item->icon = IconImage(Place("Icon", card, {0.5f, 0.5f}, {200, 134}, {0, 10}), skin);
    item->selectedBadge = BuildSelectedBadge(card);
}

UnlockableCluster* BuildTab(RectTransform* tabRow, RectTransform* contents, int number, const StoreTab& tab) {
    const std::string n = std::to_string(number);
    // Tabs are centred on number 2: numbers 1, 2 and 3 stand at x = -340, 0 and 340. Another count
    // of tabs would need a new formula to stay centred.
    RectTransform* button = Place("Tab (" + n + ")", tabRow, {0.5f, 0.5f}, {320, 130}, {(number - 2) * 340.0f, 0});
    Panel(button, Color::white(), 65);
    button->gameObject().AddComponent<Button>();
    // The tab shows its first skin, so every tab must have at least one.
    IconImage(Place("Icon", button, {0.0f, 0.5f}, {100, 66}, {70, 0}), tab.skins.front());
    Label(Place("Label", button, {1.0f, 0.5f}, {190, 90}, {-110, 0}), tab.title, 46);
    RectTransform* lock = Place("Locked", button, {0.5f, 0.0f}, {200, 50}, {0, 10});
    Panel(lock, kInk, 25)->raycastTarget = false;
    PillLabel(lock, "LOCKED", 32);
    RectTransform* badge = Place("Badge", button, {1.0f, 1.0f}, {56, 56}, {-12, -8});
    Circle(badge, kBad)->raycastTarget = false;
    Label(Fill("Mark", badge), "!", 40);

    RectTransform* panel = Fill("Panel (" + n + ")", contents);
    int item = 0;
    for (const VehicleSkin& skin : tab.skins) {
        // Taken before the counter goes up, so places count from 0 while card names count from 1.
        // The fifth skin has item = 4, so column 1, row 1, and sits at x = 0, y = -315. Three rows
        // fit into the 640 high contents.
        const int col = item % 3, row = item / 3;
        BuildItem(panel, ++item, skin, {(col - 1) * 310.0f, -105.0f - row * 210.0f});
    }
    // Every tab's panel fills the same area, so they all start hidden.
    panel->gameObject().SetActive(false);

    auto* cluster = button->gameObject().AddComponent<UnlockableCluster>();
    cluster->type = tab.type;
    cluster->status = ContentStatus::Unlocked;
    cluster->lockedIcon = &lock->gameObject();
    cluster->notificationBadge = &badge->gameObject();
    return cluster;
}

// The video button's wait for a ready video: a turning ring over its play mark.
void BuildSpinner(Button* button) {
    auto* better = button->gameObject().AddComponent<BetterButton>();
    RectTransform* mark = Place("AdIcon", &button->transform(), {1.0f, 0.5f}, {80, 80}, {-60, 0});
    Label(mark, "\u25B6", 54);
    RectTransform* ring = Place("Spinner", &button->transform(), {1.0f, 0.5f}, {80, 80}, {-60, 0});
    Image* image = ring->gameObject().AddComponent<Image>();
    image->shape = Image::Shape::Ring;
    image->ringThickness = 10.0f;
    image->fillMethod = Image::FillMethod::Radial360;
    // A quarter of the ring is left open; a full ring would look the same at every angle.
    image->fillAmount = 0.75f;
    image->raycastTarget = false;
    auto* spinner = ring->gameObject().AddComponent<SpinnerBtn>();
    // The mark and the ring lie on the same spot, and the spinner knows both the button and the
    // mark, so it can swap one for the other.
    spinner->targetBtn = better;
    spinner->adsIcon = &mark->gameObject();
}

void BuildPanel(Transform* canvas, Content3DRenderSystem* preview) {
    RectTransform* screen = Fill("StoreSystem", canvas);
    screen->gameObject().SetActive(false);
    // Catches every touch the window does not, the roulette's included: nothing reaches the world behind.
    Panel(screen, kDim);
    // Clear of the HUD's top row and of the banner strip at the bottom.
    RectTransform* window = Place("Window", screen, {0.5f, 0.5f}, {1060, 1900}, {0, 20});
    Panel(window, kWindow, 70);
    auto* group = window->gameObject().AddComponent<CanvasGroup>();

    Label(Place("Title", window, {0.5f, 1.0f}, {640, 110}, {0, -85}), "SKIN STORE", 80, kInk);
    Button* back = PillButton("Back", window, {1.0f, 1.0f}, {120, 120}, {-90, -85}, "\u2715", kInk);

    RectTransform* frame = Place("PreviewFrame", window, {0.5f, 1.0f}, {940, 580}, {0, -470});
    Panel(frame, Color::white(), 50);
    RectTransform* shown = Place("3DContentRnd Preview", frame, {0.5f, 0.5f}, {900, 540});
    shown->gameObject().AddComponent<RawImage>()->raycastTarget = false;
    // The preview camera carries the same kind of component, so the camera and this image are the
    // two ends of the shared texture; no texture is set on the image here.
    shown->gameObject().AddComponent<RenderTextureController>();

    RectTransform* tabRow = Place("Tabs", window, {0.5f, 1.0f}, {1020, 130}, {0, -840});
    RectTransform* contents = Place("TabContents", window, {0.5f, 1.0f}, {1000, 640}, {0, -1245});
    std::vector<UnlockableCluster*> clusters;
    int number = 0;
    for (const StoreTab& tab : StoreTabs()) clusters.push_back(BuildTab(tabRow, contents, ++number, tab));

    const std::string price = "RANDOM  $" + std::to_string(kUnlockPrice);
    // This button and the next have the same place and size, so only one of them should be visible
    // at a time. The store gets both.
    Button* purchase = PillButton("RandomPurchase", window, {0.5f, 0.0f}, {600, 150}, {-190, 120}, price, kGood);
    Button* rewarded = PillButton("RandomRewarded", window, {0.5f, 0.0f}, {600, 150}, {-190, 120}, "RANDOM  \u25B6 AD",
                                  kAccent);
    // The trailing spaces push the amount to the left, clear of the mark and the ring at the
    // button's right end.
    const std::string reward = "+$" + std::to_string(kMoneyReward) + "     ";
    Button* money = PillButton("MoneyReward", window, {0.5f, 0.0f}, {330, 150}, {325, 120}, reward, kGold);
    BuildSpinner(money);

    auto* store = screen->gameObject().AddComponent<StoreSystem>();
    store->content3DRenderSystem = preview;
    // The same constants make the captions above, so the price and the reward shown match what the
    // store works with.
    store->unlockPrice = kUnlockPrice;
    store->playerMoneyRewardAmount = kMoneyReward;
    store->randomPurchaseUnlockButton = purchase;
    store->randomRewardedUnlockButton = rewarded;
    store->getRewardedMoneyButton = money;
    store->backButton = back;
    store->canvasGroup = group;
    // In the order of StoreTabs(), the same as the tab nodes on the preview stage.
    store->unlockableClusters = clusters;
}

}  // namespace

void BuildStore(Transform* canvas) {
    GameObject* managers = GameObject::Create("StoreManagers");
    auto* colors = managers->AddComponent<StoreColors>();
    colors->clusterSelectedColor = kAccent;
    colors->clusterUnlockedColor = kTabUnlocked;
    managers->AddComponent<RewardManager>();
    managers->AddComponent<StoreSkinWearer>();
    // The stage is built first, as the argument, because the panel's StoreSystem needs its render
    // system.
    BuildPanel(canvas, BuildPreviewStage());
}

}  // namespace gy
