#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Mat4.h"
#include "platform/core/Quat.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Component.h"
#include "platform/scene/TransformWatcher.h"

namespace gy {

enum class Space { World, Self };

// Position, rotation and scale in a hierarchy. World values are derived from the parent chain on demand and
// kept until something up the chain changes.
class Transform : public Component {
public:
    Transform() = default;

    Transform* parent() const { return parent_; }
    Transform* root();
    // Keeps the world pose when worldPositionStays, otherwise keeps the local values under the new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& other) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    // Room for `count` children, for a parent that takes many pooled objects in a burst.
    void ReserveChildren(int count) { children_.reserve(static_cast<std::size_t>(std::max(count, 0))); }
    // A direct child by name; "a/b" walks down the path.
    Transform* Find(std::string_view path) const;
    // The first descendant with this name, depth first, inactive ones included.
    Transform* FindDeep(std::string_view name) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void DetachChildren();

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        Moved();
    }
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q) {
        localRotation_ = q;
        Turned();
    }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        Rescaled();
    }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }

    // Inline where nothing needs deriving: a top-level transform, or a world value still current.
    Vec3 position() const {
        if (!parent_) return localPosition_;
        if (!chainChanged_ && worldPositionAt_ == chainStamps_.pose) return worldPosition_;
        return DerivePosition();
    }
    void SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }
    Quat rotation() const {
        if (!parent_) return localRotation_;
        if (!chainChanged_ && worldRotationAt_ == chainTurnStamp_) return worldRotation_;
        return DeriveRotation();
    }
    void SetRotation(const Quat& q) { SetLocalRotation(parent_ ? Quat::Inverse(parent_->rotation()) * q : q); }
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    void SetPositionAndRotation(Vec3 p, const Quat& q);
    // Product of the scales up the chain; exact unless a parent is both rotated and unevenly scaled.
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 right() const { return rotation() * Vec3::right(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    void SetForward(Vec3 f) { SetRotation(Quat::LookRotation(f)); }

    Vec3 TransformPoint(Vec3 p) const;
    Vec3 InverseTransformPoint(Vec3 p) const;
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 InverseTransformDirection(Vec3 d) const { return Quat::Inverse(rotation()) * d; }
    Vec3 TransformVector(Vec3 v) const;

    void Translate(Vec3 delta, Space space = Space::Self);
    void Rotate(Vec3 eulers, Space space = Space::Self);
    void LookAt(Vec3 worldPoint, Vec3 worldUp = Vec3::up());

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

    // Change stamps: serials from one counter that every transform draws from on each local change. The world
    // pose (or the world scale) of a transform can have changed since a stamp was read only if the stamp read
    // now differs, so a system that follows many transforms compares one number instead of a world pose.
    // The pose stamp also moves with every change of scale or parent.
    struct ChangeStamps {
        std::uint64_t pose = 0;
        std::uint64_t scale = 0;
    };
    ChangeStamps changeStamps() const {
        if (chainChanged_) RefreshChainStamps();
        return chainStamps_;
    }
    std::uint64_t poseStamp() const { return changeStamps().pose; }
    // Told of the first change from now on (the stamps are read here), and after each read of them again.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);
    // An identity a derived kind stamps on itself, so code that needs the kind checks it without RTTI.
    const void* kind() const { return kind_; }

protected:
    const void* kind_ = nullptr;

private:
    friend class GameObject;
    friend class Engine;
    void RemoveChild(Transform* child);
    // Called when this transform's parent, its place among its siblings or its object's active flag has
    // changed; on a change of parent also just before, while the old parent still holds it. For a derived
    // kind whose state depends on those (the UI's layout).
    virtual void OnPlacementChanged() {}

    void Moved() {
        movedAt_ = ++changeSerial_;
        if (!chainChanged_) MarkChainChanged();
    }
    void Turned() {
        movedAt_ = turnedAt_ = ++changeSerial_;
        if (!chainChanged_) MarkChainChanged();
    }
    // A change of parent goes through here too: it may change everything derived.
    void Rescaled() {
        movedAt_ = turnedAt_ = rescaledAt_ = ++changeSerial_;
        if (!chainChanged_) MarkChainChanged();
    }
    // The newest stamps up the chain are kept and marked stale down the subtree on a change. A stale
    // transform's descendants are all stale too (a refresh refreshes the parent first), so marking stops
    // at the first one already marked, and a read between changes costs no walk.
    void MarkChainChanged();
    void RefreshChainStamps() const;
    // The world values of a transform with a parent, derived again when the stamp read now differs.
    Vec3 DerivePosition() const;
    Quat DeriveRotation() const;

    static inline std::uint64_t changeSerial_ = 0;
    static constexpr std::uint64_t kNeverRead = ~std::uint64_t{0};

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
    std::uint64_t movedAt_ = 0;
    std::uint64_t turnedAt_ = 0;
    std::uint64_t rescaledAt_ = 0;
    mutable ChangeStamps chainStamps_;
    // The newest turn up the chain, among the pose changes: the world rotation depends on no position.
    mutable std::uint64_t chainTurnStamp_ = 0;
    mutable bool chainChanged_ = true;
    TransformWatcher* watchers_ = nullptr;

    // World values as last derived, each with the stamp it was derived at: while the stamp read now is the
    // same, nothing up the chain has changed and the value is exactly what the walk would give again.
    mutable Vec3 worldPosition_;
    mutable Quat worldRotation_;
    mutable Vec3 worldScale_;
    mutable Mat4 worldMatrix_;
    mutable std::uint64_t worldPositionAt_ = kNeverRead;
    mutable std::uint64_t worldRotationAt_ = kNeverRead;
    mutable std::uint64_t worldScaleAt_ = kNeverRead;
    mutable std::uint64_t worldMatrixAt_ = kNeverRead;
};

}  // namespace gy
