#include "platform/ui/UISystem.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/ui/CanvasWalk.h"
#include "platform/ui/UiAtlas.h"
#include "platform/ui/UiMeshBuilder.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace gy {

namespace {
// A screen-space root covers the screen: its units are reference units, its world space screen pixels.
// Each setter leaves an unchanged value alone, so this marks the layout only when the screen changed.
void FitToScreen(Canvas& canvas) {
    RectTransform& root = canvas.rectTransform();
    const float scale = canvas.scaleFactor();
    root.SetAnchors(Vec2::zero(), Vec2::zero());
    root.SetPivot(Vec2::zero());
    root.SetSizeDelta({static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale});
    if (root.localPosition() != Vec3::zero()) root.SetLocalPosition(Vec3::zero());
    if (root.localScale() != Vec3{scale, scale, scale}) root.SetLocalScale({scale, scale, scale});
}
}  // namespace

// Made first so that it runs before the UI in the input phase, whoever asks for it later.
UISystem::UISystem() { Engine::Current().System<InputSystem>(); }

void UISystem::Register(Canvas& canvas) {
    canvas.registration_ = nextRegistration_++;
    canvas.enrolledWith_ = this;
    canvases_.push_back(&canvas);
    orderStale_ = true;
    ++hierarchyEpoch_;
}

void UISystem::Unregister(Canvas& canvas) {
    canvas.enrolledWith_ = nullptr;
    std::erase(canvases_, &canvas);
    std::erase(ordered_, &canvas);
    ++hierarchyEpoch_;
}

void UISystem::Register(VerticalLayoutGroup& group) { layoutGroups_.push_back(&group); }

void UISystem::Unregister(VerticalLayoutGroup& group) { std::erase(layoutGroups_, &group); }

bool UISystem::OrderIsStale() const {
    if (orderStale_) return true;
    // While the hierarchy stands, so does every canvas's root, and the check reads it straight; while no
    // order setting was assigned either since the last look, every key is as it was then.
    const bool rootsKnown = sortedEpoch_ == hierarchyEpoch_;
    if (rootsKnown && checkedEdits_ == CanvasOrderEdits::count()) return false;
    for (const Canvas* canvas : ordered_) {
        const std::int64_t key =
            rootsKnown ? Canvas::SortKeyFor(canvas->root_->renderMode, canvas->sortingOrder) : canvas->SortKey();
        if (key != canvas->sortedKey_) return true;
    }
    return false;
}

void UISystem::SortCanvases() {
    orderStale_ = false;
    sortedEpoch_ = hierarchyEpoch_;
    ordered_.assign(canvases_.begin(), canvases_.end());
    for (Canvas* canvas : ordered_) canvas->sortedKey_ = canvas->SortKey();
    // World-space canvases first (the scene's labels), then by sortingOrder; ties keep the order of enabling.
    std::sort(ordered_.begin(), ordered_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortedKey_ != b->sortedKey_) return a->sortedKey_ < b->sortedKey_;
        return a->registration_ < b->registration_;
    });
}

const std::vector<Canvas*>& UISystem::canvases() {
    if (OrderIsStale()) {
        SortCanvases();
    } else {
        sortedEpoch_ = hierarchyEpoch_;  // the check found every root afresh
    }
    checkedEdits_ = CanvasOrderEdits::count();
    return ordered_;
}

void UISystem::LayOut() {
    for (VerticalLayoutGroup* group : layoutGroups_) group->NoticeChangedSettings();
    const bool rootsChanged = rootsEpoch_ != hierarchyEpoch_;
    if (rootsChanged) {
        rootsEpoch_ = hierarchyEpoch_;
        roots_.clear();
        for (Canvas* canvas : canvases_) {
            if (canvas->isRootCanvas()) roots_.push_back(canvas);
        }
    }
    // A render mode is an order setting, so the screen-space roots stand while no such setting was assigned.
    if (rootsChanged || screenRootsEdits_ != CanvasOrderEdits::count()) {
        screenRootsEdits_ = CanvasOrderEdits::count();
        screenRoots_.clear();
        for (Canvas* root : roots_) {
            if (root->renderMode == Canvas::RenderMode::ScreenSpace) screenRoots_.push_back({root, {}});
        }
    }
    for (ScreenRoot& root : screenRoots_) {
        // A fit reads the screen and the reference resolution and leaves the root's rectangle and pose as it
        // wants them; while none of that changed (a change of the rectangle marks the layout, one of the pose
        // moves its stamp), fitting again would change nothing.
        const auto fit = [&root] {
            return FitStamps{Screen::width(), Screen::height(), root.canvas->referenceResolution,
                             root.canvas->transform().poseStamp(), RectTransform::layoutMarks()};
        };
        if (fit() == root.fitted) continue;
        FitToScreen(*root.canvas);
        root.fitted = fit();
    }
    // Every pass leaves its roots unmarked, bar what it marks itself, so with no mark since the last one
    // began there is nothing to walk down to.
    const std::uint64_t marks = RectTransform::layoutMarks();
    if (!rootsChanged && marks == layoutMarksSeen_) return;
    layoutMarksSeen_ = marks;
    for (Canvas* root : roots_) {
        RectTransform& rectTransform = root->rectTransform();
        if (rectTransform.needsLayout()) rectTransform.LayOut();
    }
}

void UISystem::Input() {
    LayOut();
    events_.Process(*this, gy::Input::frameEvents());
}

void UISystem::Render() {
    // Headless runs draw nothing, so the lists are only built when something reads them.
    RenderSystem* renderer = Engine::Current().FindSystem<RenderSystem>();
    if (!renderer || !renderer->window()) {
        listsStale_ = true;
        return;
    }
    BuildDrawLists();
    for (Canvas* canvas : ordered_) renderer->SubmitOverlay(canvas->drawList_);
}

void UISystem::EnsureDrawLists() {
    if (listsStale_) BuildDrawLists();
}

void UISystem::BuildDrawLists() {
    listsStale_ = false;
    LayOut();
    for (Canvas* canvas : canvases()) Build(*canvas);
    UiAtlas::Get().Flush();
}

void UISystem::Build(Canvas& canvas) {
    DrawList2D& list = canvas.drawList_;
    list.Clear();
    list.matrix = canvas.CanvasToClip();
    list.depthTest = canvas.effectiveRenderMode() == Canvas::RenderMode::WorldSpace;
    list.sortingOrder = canvas.sortingOrder;
    UiMeshBuilder builder(list);
    const float ppu = canvas.pixelsPerUnit();
    WalkCanvas(canvas, [&](Graphic& graphic, const CanvasWalkState& state) {
        Color color = graphic.color * graphic.tint;
        color.a *= state.alpha;
        if (color.a <= 0.0f) return;
        builder.Begin(state.localToCanvas, color, state.clipped ? &state.clip : nullptr, ppu);
        graphic.Populate(builder);
    });
}

GameObject* UISystem::Raycast(Vec2 screenPoint) {
    const std::vector<Canvas*>& ordered = canvases();
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        Canvas& canvas = **it;
        if (GameObject* topmost = canvas.raycaster_.Raycast(canvas, hierarchyEpoch_, screenPoint)) return topmost;
    }
    return nullptr;
}

}  // namespace gy
