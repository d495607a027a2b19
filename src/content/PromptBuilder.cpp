/*
 * Builds the upgrade sheets, the full-screen ad panel and the player's upgrade pad, and hands the
 * widgets it makes to the components that use them. For a sheet, BuildSheet makes the dimmed
 * screen and its card, AddPrompt puts the prompt component on that screen, and BuildSlot lays out
 * a row and stores its widgets in one of the prompt's UpgradeSlot members. The prompt must
 * therefore exist before its rows. BuildUpgradePrompts keeps the holder inactive until the panels
 * and factory lookups are in place. The ad panel and the pad do not depend on the sheets.
 */
#include "content/PromptBuilder.h"

#include <string>

#include "carrying/PlayerInsideTrigger.h"
#include "content/FloorPadBuilder.h"
#include "content/UiKit.h"
#include "content/WorldKit.h"
#include "platform/core/Vec3.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/services/HouseAdPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/prompts/ConveyorBeltUpgradePrompt.h"
#include "progression/prompts/NPCFactoryUpgradePrompt.h"
#include "progression/prompts/ParkingAreaUpgradePrompt.h"
#include "progression/prompts/PlayerUpgradePrompt.h"
#include "progression/prompts/PlayerUpgradeZone.h"
#include "progression/prompts/SaleAreaUpgradePrompt.h"
#include "progression/prompts/SaleNPCFactoryUpgradePrompt.h"
#include "progression/prompts/UpgradeUI.h"
#include "services/RWManager.h"
#include "ui/BetterButton.h"
#include "ui/UILevelBar.h"
#include "workers/NPCFactory.h"
#include "workers/NPCManager.h"
#include "workers/SaleNPCFactory.h"
#include "workers/SaleNPCManager.h"

namespace gy {

using namespace ui_kit;

namespace {
// Reference units (1125 × 2436). At 450 × 975 px a unit is 0.4 px, so a 170-unit button is 68 px: about
// 10 mm on a 6-inch phone.
constexpr float kButtonHeight = 170.0f;
constexpr float kButtonWidth = 430.0f;
constexpr float kSlotHeight = 400.0f;
constexpr float kCardWidth = 1000.0f;
constexpr float kCardTop = 230.0f;  // title and close button
constexpr float kTitleSize = 72.0f;
constexpr float kSlotTitleSize = 60.0f;
constexpr Color kAdsColor = Color::Hex(0x7A5CFF);
constexpr Color kPip = Color::Hex(0xFFC83D);
constexpr Color kPipEmpty = Color::Hex(0xDDE1EA);

// A panel the size of the screen, darkening the world and taking the touches meant for it, with a card in
// its lower half (above the bottom strip the banner takes).
RectTransform* BuildSheet(Transform* canvas, const std::string& name, const std::string& title, int slots,
                          BetterButton*& closeBtn) {
    RectTransform* screen = Fill(name, canvas);
    Panel(screen, kDim);
    const float height = kCardTop + kSlotHeight * static_cast<float>(slots) + 40.0f;
    RectTransform* card = Place("Card", screen, {0.5f, 0.42f}, {kCardWidth, height});
    Panel(card, kPanel, 70);
    Label(Place("Title", card, {0.5f, 1.0f}, {760, 120}, {-60, -110}), title, kTitleSize, kInk);
    Button* close = PillButton("Close", card, {1.0f, 1.0f}, {150, 150}, {-100, -110}, "X", kBad);
    closeBtn = close->gameObject().AddComponent<BetterButton>();
    return card;
}

// Returns the button's BetterButton, already holding the shade image in its overlay list. The
// centre lies at 170 / 2 + 20 = 105 above the row's foot, so the lower edge stays 20 above it even
// if the button height changes. `x` counts from the middle of the row.
BetterButton* BuildSlotButton(const std::string& name, RectTransform* row, float x, const std::string& label,
                              Color color) {
    Button* button = PillButton(name, row, {0.5f, 0.0f}, {kButtonWidth, kButtonHeight},
                                {x, kButtonHeight * 0.5f + 20}, label, color);
    auto* better = button->gameObject().AddComponent<BetterButton>();
    // Over the button while it cannot be used; never in the way of a touch.
    RectTransform* overlay = Fill("Overlay", &button->transform());
    Image* shade = Panel(overlay, Color::Hex(0x1F2433, 0.55f), kButtonHeight * 0.5f);
    shade->raycastTarget = false;
    overlay->gameObject().SetActive(false);
    better->interactableOverlayImage.push_back(shade);
    return better;
}

UILevelBar* BuildLevelBar(RectTransform* row) {
    RectTransform* bar = Place("LevelBar", row, {1.0f, 1.0f}, {330, 60}, {-215, -55});
    auto* levels = bar->gameObject().AddComponent<UILevelBar>();
    // These are the addresses of the three fields, not their values, so writing through pips[i] in
    // the loop sets level1Image, level2Image and level3Image in turn. The order here decides which
    // pip, from the left, belongs to which field.
    Image** pips[] = {&levels->level1Image, &levels->level2Image, &levels->level3Image};
    for (int i = 0; i < 3; ++i) {
        // Centres fall at -110, 0 and 110. With pips 95 wide the gaps are 15 and the outer edges
        // reach 157.5, inside the bar's half width of 165.
        RectTransform* at =
            Place("Pip" + std::to_string(i + 1), bar, {0.5f, 0.5f}, {95, 44}, {(i - 1) * 110.0f, 0});
        Panel(at, kPipEmpty, 22);
        Image* fill = Panel(Fill("Fill", at), kPip, 22);
        fill->fillMethod = Image::FillMethod::Horizontal;
        *pips[i] = fill;
    }
    return levels;
}

// One upgrade's row: its name, its stage pips or what the next stage gives, and the two ways to pay.
void BuildSlot(UpgradeSlot& slot, RectTransform* card, int index, const std::string& title, bool playerSlot) {
    // The row hangs from the card's top edge, below the 230 of the header, and the half slot
    // centres it: row 0 lies at -430 and row 1 at -830. The lower edge of row 1 is then at -1030,
    // which leaves 40 of a two-slot card's 1070.
    RectTransform* row = Place(title, card, {0.5f, 1.0f}, {kCardWidth - 80, kSlotHeight},
                               {0, -kCardTop - kSlotHeight * (static_cast<float>(index) + 0.5f)});
    Panel(row, Color::Hex(0xF1F3F8), 40);
    Label(Place("Name", row, {0.0f, 1.0f}, {420, 90}, {230, -55}), title, kSlotTitleSize, kInk);
    // Only one of the two fields is set here: a player slot gets valueText, any other slot gets
    // levelBar. Code that fills a slot has to respect which kind it is.
    if (playerSlot) {
        slot.valueText =
            Label(Place("Value", row, {1.0f, 1.0f}, {440, 90}, {-240, -55}), "", kSlotTitleSize, kAccent);
    } else {
        slot.levelBar = BuildLevelBar(row);
    }
    // Centres at -230 and 230 leave 30 between the two buttons and 15 at each side of the 920-wide
    // row, so wider buttons soon need a wider card.
    slot.moneyBtn = BuildSlotButton("MoneyButton", row, -(kButtonWidth * 0.5f + 15), "", kGood);
    // The text is looked up among the button's children because BuildSlotButton returns only the
    // button. It is kept because it starts empty, while the ad button's label is fixed.
    slot.moneyText = slot.moneyBtn->gameObject().GetComponentInChildren<Text>(true);
    slot.adsBtn = BuildSlotButton("AdsButton", row, kButtonWidth * 0.5f + 15, "WATCH AD", kAdsColor);
}

template <typename Prompt>
Prompt* AddPrompt(RectTransform* card) {
    // The sheet is the card's parent: the whole screen shows and hides with the prompt.
    return card->transform().parent()->gameObject().AddComponent<Prompt>();
}

// Slots are chosen by pointer to member, so one template serves prompts whose slots have different
// names: with &PlayerUpgradePrompt::capacity as `second`, prompt->*second is that prompt's
// capacity slot and becomes row 1. `playerSlots` applies to both rows.
template <typename Prompt>
Prompt* BuildTwoSlotPrompt(Transform* canvas, const char* name, const std::string& title,
                           UpgradeSlot Prompt::*first, const std::string& firstTitle,
                           UpgradeSlot Prompt::*second, const std::string& secondTitle, bool playerSlots) {
    BetterButton* close = nullptr;
    RectTransform* card = BuildSheet(canvas, name, title, 2, close);
    Prompt* prompt = AddPrompt<Prompt>(card);
    prompt->closeBtn = close;
    BuildSlot(prompt->*first, card, 0, firstTitle, playerSlots);
    BuildSlot(prompt->*second, card, 1, secondTitle, playerSlots);
    return prompt;
}

template <typename Prompt>
Prompt* BuildOneSlotPrompt(Transform* canvas, const char* name, const std::string& title,
                           UpgradeSlot Prompt::*slot, const std::string& slotTitle) {
    BetterButton* close = nullptr;
    RectTransform* card = BuildSheet(canvas, name, title, 1, close);
    Prompt* prompt = AddPrompt<Prompt>(card);
    prompt->closeBtn = close;
    BuildSlot(prompt->*slot, card, 0, slotTitle, false);
    return prompt;
}
}  // namespace

// The sheets are children of the holder, so the last SetActive call wakes them as a set. A new
// panel belongs between the two SetActive calls, with its pointer stored in UpgradeUI.
void BuildUpgradePrompts(Transform* canvas) {
    // The holder is built inactive and wakes last, so it hides its panels before any of them wakes.
    GameObject* holder = &Fill("UpgradeUI", canvas)->gameObject();
    holder->SetActive(false);
    auto* ui = holder->AddComponent<UpgradeUI>();
    ui->conveyorBeltUpgradePrompt = BuildTwoSlotPrompt<ConveyorBeltUpgradePrompt>(
        &holder->transform(), "ConveyorBeltUpgradePrompt", "PRODUCTION LINE",
        &ConveyorBeltUpgradePrompt::speed, "SPEED", &ConveyorBeltUpgradePrompt::income, "INCOME", false);
    ui->npcFactoryUpgradePrompt = BuildTwoSlotPrompt<NPCFactoryUpgradePrompt>(
        &holder->transform(), "NPCFactoryUpgradePrompt", "FORKLIFT WORKERS", &NPCFactoryUpgradePrompt::speed,
        "SPEED", &NPCFactoryUpgradePrompt::count, "WORKERS", false);
    ui->saleNpcFactoryUpgradePrompt = BuildTwoSlotPrompt<SaleNPCFactoryUpgradePrompt>(
        &holder->transform(), "SaleNPCFactoryUpgradePrompt", "SALE WORKERS",
        &SaleNPCFactoryUpgradePrompt::speed, "SPEED", &SaleNPCFactoryUpgradePrompt::count, "WORKERS", false);
    ui->playerUpgradePrompt = BuildTwoSlotPrompt<PlayerUpgradePrompt>(
        &holder->transform(), "PlayerUpgradePrompt", "YOUR TRUCK", &PlayerUpgradePrompt::speed, "SPEED",
        &PlayerUpgradePrompt::capacity, "CAPACITY", true);
    ui->parkingAreaUpgradePrompt = BuildOneSlotPrompt<ParkingAreaUpgradePrompt>(
        &holder->transform(), "ParkingAreaUpgradePrompt", "PARKING", &ParkingAreaUpgradePrompt::capacity,
        "CAPACITY");
    ui->saleAreaUpgradePrompt =
        BuildOneSlotPrompt<SaleAreaUpgradePrompt>(&holder->transform(), "SaleAreaUpgradePrompt", "SHOWROOM",
                                                  &SaleAreaUpgradePrompt::speed, "SALE SPEED");
    // The worker panels reach their factory through the scene's registries, by the id the station opened.
    ui->npcFactoryUpgradePrompt->findFactory = [](const std::string& id) -> IWorkerFactory* {
        // The registry is looked up on each call, not when the lambda is made, so the panel can be
        // built before the manager exists. With no manager the result is null, and the caller has
        // to expect that.
        NPCManager* workers = NPCManager::Instance();
        return workers ? workers->GetFactoryRef(id) : nullptr;
    };
    ui->saleNpcFactoryUpgradePrompt->findFactory = [](const std::string& id) -> IWorkerFactory* {
        SaleNPCManager* workers = SaleNPCManager::Instance();
        return workers ? workers->GetFactoryRef(id) : nullptr;
    };
    holder->SetActive(true);
}

void BuildAds() {
    GameObject::Create("RWManager")->AddComponent<RWManager>();

    // Above the HUD, the prompts and the banner strip.
    Canvas* canvas = MakeCanvas("HouseAds", 2000);
    auto* panel = canvas->gameObject().AddComponent<HouseAdPanel>();
    RectTransform* screen = Fill("Screen", &canvas->transform());
    Panel(screen, Color::Hex(0x141826));
    // The panel component sits on the canvas object and gets the screen as a separate child, so
    // hiding the screen does not switch off the component itself.
    panel->screen = &screen->gameObject();
    panel->titleText = Label(Place("Title", screen, {0.5f, 0.75f}, {1000, 140}), "", 64, kGold);
    Label(Place("Brand", screen, {0.5f, 0.62f}, {1000, 220}), "GEARYARD MOTORS", 110, Color::white());
    RectTransform* clock = Place("Clock", screen, {0.5f, 0.45f}, {320, 320});
    Circle(clock, kAdsColor);
    panel->countdownText = Label(Fill("Seconds", clock), "", 150, Color::white());
    Label(Place("Hint", screen, {0.5f, 0.3f}, {1000, 100}), "Closing early forfeits the reward", 48, kMuted,
          false);
    panel->closeButton = PillButton("Close", screen, {0.5f, 0.18f}, {480, kButtonHeight}, {}, "CLOSE", kBad);
}

// The pieces hang from one root at `origin`, so the station moves as a whole. The trigger, the
// drawn pad and the arm spacing all derive from kPadSide and stay in step when it changes.
PlayerUpgradeZone* BuildPlayerUpgradeZone(Vec3 origin) {
    constexpr float kPadSide = 3.6f;
    GameObject* root = GameObject::Create("PlayerUpgradeZone");
    root->transform().SetPosition(origin);
    auto* area = root->AddComponent<BoxCollider>();
    area->SetSize({kPadSide, 1.0f, kPadSide});
    area->SetTrigger(true);
    // The pad is sized at 100 units to one world unit: 3.6 becomes 360, and the drawing matches
    // the collider's square.
    const FloorPad pad =
        FloorPad::Build("Pad", root->transform(), {kPadSide * 100.0f, kPadSide * 100.0f}, kAccent);
    pad.AddLabel("UPGRADE TRUCK", FloorPad::Edge::Near);
    auto* trigger = root->AddComponent<PlayerInsideTrigger>();
    trigger->fillerImage = pad.fill;

    auto* zone = root->AddComponent<PlayerUpgradeZone>();
    zone->playerInsideTrigger = trigger;
    // A spanner floating over the pad while the player is away.
    auto steel = Material::Create("Spanner steel", Color::Hex(0xC9D1DE));
    GameObject* spanner = GameObject::Create("Spanner", &root->transform());
    spanner->transform().SetLocalPosition({0.0f, 2.2f, 0.0f});
    spanner->transform().SetLocalRotation(Quat::Euler(0.0f, 0.0f, 45.0f));
    // The handle reaches 0.8 above the pivot and the jaw starts at 0.75, so the boxes overlap and
    // show no gap. The tilt is on their parent, which turns them as one piece.
    world_kit::Box("Handle", &spanner->transform(), {}, {0.3f, 1.6f, 0.2f}, steel);
    world_kit::Box("Jaw", &spanner->transform(), {0.0f, 0.9f, 0.0f}, {0.8f, 0.3f, 0.2f}, steel);
    zone->spanner = spanner;

    auto paint = Material::Create("Arm paint", kAccent);
    for (float side : {-1.0f, 1.0f}) {
        GameObject* arm = GameObject::Create(side < 0 ? "Left arm" : "Right arm", &root->transform());
        // 1.8 + 0.6 puts each arm 2.4 from the centre. Its base is 0.8 wide, so the inner face
        // stands at 2.0, clear of the pad's edge at 1.8.
        arm->transform().SetLocalPosition({side * (kPadSide * 0.5f + 0.6f), 0.0f, 0.0f});
        world_kit::Box("Base", &arm->transform(), {0.0f, 0.4f, 0.0f}, {0.8f, 0.8f, 0.8f}, paint);
        // The boom's pivot is on top of the base and the segment's centre is half its length above
        // that, so turning the boom swings the segment about its foot while the base stands still.
        GameObject* boom = GameObject::Create("Boom", &arm->transform());
        boom->transform().SetLocalPosition({0.0f, 0.8f, 0.0f});
        world_kit::Box("Segment", &boom->transform(), {0.0f, 0.8f, 0.0f}, {0.3f, 1.6f, 0.3f}, paint);
        auto* animator = boom->AddComponent<Animator>();
        animator->cullingMode = Animator::CullingMode::CullUpdateTransforms;
        animator->AddState("Idle");
        // The angle takes the sign of `side`, -35 on the left and 35 on the right, so the arms
        // mirror each other. The first and last keys hold the same pose, so a repeat does not
        // jump.
        animator->AddState(
            "Swing",
            AnimationClip::Keyed({{0.0f, {}, {}}, {0.5f, {}, {0.0f, 0.0f, side * 35.0f}}, {1.0f, {}, {}}},
                                 0.5f, true));
        // Code that plays these animators must use the same trigger names: "Anim" leads to Swing,
        // and "Stop" leads from Swing back to Idle.
        animator->AddTransition("", "Swing").OnTrigger("Anim");
        animator->AddTransition("Swing", "Idle").OnTrigger("Stop");
        zone->animators.push_back(animator);
    }
    return zone;
}

}  // namespace gy
