/*
 * Builds the level-select screen: a title over a scroll view whose content stacks its children
 * from the top down. The scroll rect moves the content inside the viewport, and LevelUIController
 * gets that same content. No level rows are made here.
 */
#include "content/LevelSelectScene.h"

#include "content/UiKit.h"
#include "frame/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "ui/LevelUIController.h"

namespace gy {

using namespace ui_kit;

void BuildLevelSelectScene() {
    // Opened straight away (GEARYARD_SCENE) there is no game manager from the splash, and PLAY loads
    // its level through one.
    if (!GameManager::Instance()) GameObject::Create("GameManager")->AddComponent<GameManager>();
    Canvas* canvas = MakeCanvas("LevelSelect");
    Transform* root = &canvas->transform();
    Panel(Fill("Background", root), kInk);
    Label(Place("Title", root, {0.5f, 1.0f}, {1000, 180}, {0, -260}), "SELECT LEVEL", 110);

    RectTransform* viewport = Place("Viewport", root, {0.5f, 0.45f}, {1000, 1750});
    Panel(viewport, Color::white().WithAlpha(0.06f), 60);
    auto* scroll = viewport->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = Place("Content", viewport, {0.5f, 1.0f}, {1000, 0});
    // With the pivot on the top edge, the content grows downwards from the top of the viewport as
    // rows are added. A centred pivot would push the first rows up out of view.
    content->SetPivot({0.5f, 1.0f});
    auto* layout = content->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->padding = {50, 50, 50, 50};
    layout->spacing = 40;
    layout->childAlignment = Alignment::UpperCenter;
    // The content starts with height 0 and takes its height from the rows plus padding and
    // spacing, which gives the scroll rect its range.
    layout->fitHeightToChildren = true;
    scroll->content = content;
    scroll->viewport = viewport;

    auto* controller = canvas->gameObject().AddComponent<LevelUIController>();
    controller->content = content;
}

}  // namespace gy
