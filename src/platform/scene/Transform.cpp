/*
 * Maintains the transform hierarchy and derives world values from local ones. Each local change
 * takes a new serial as its stamp and marks the subtree stale. A later read refreshes the newest
 * stamps from the parent chain and recomputes a cached world value only if its stamp differs.
 * Changes of parent or sibling order also keep the scene's root list in step, since a transform is
 * listed either in its parent's children or among the roots.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace gy {

namespace {
// A scale near zero inverts to 0 instead of infinity, so dividing (6, 5, 3) by (2, 0, 1) gives (3,
// 0, 3).
float SafeInverse(float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; }
Vec3 DivideSafe(Vec3 a, Vec3 b) { return {a.x * SafeInverse(b.x), a.y * SafeInverse(b.y), a.z * SafeInverse(b.z)}; }
}  // namespace

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform itself, so a transform counts as its own child; SetParent relies on
    // that to refuse parenting to itself.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Cannot parent \"{}\" under its own descendant \"{}\"", gameObject().name(),
                   parent->gameObject().name());
        return;
    }
    // Read while parent_ is still the old parent, because the world values are derived through it.
    Vec3 worldPosition = position();
    Quat worldRotation = rotation();
    Vec3 worldScale = lossyScale();

    GameObject& go = gameObject();
    OnPlacementChanged();
    if (parent_) {
        parent_->RemoveChild(this);
    } else {
        go.scene().RemoveRoot(&go);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        // A child belongs to its parent's scene. The old scene's root list was already updated
        // above, while go.scene() still named that scene.
        if (&parent_->gameObject().scene() != &go.scene()) go.MoveToScene(&parent_->gameObject().scene());
    } else {
        go.scene().AddRoot(&go);
    }

    if (worldPositionStays) {
        // A child at world x 5 under an unrotated parent at x 2 with scale 2 gets local x (5 - 2)
        // / 2 = 1.5.
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
        localRotation_ = parent_ ? Quat::Inverse(parent_->rotation()) * worldRotation : worldRotation;
        localScale_ = parent_ ? DivideSafe(worldScale, parent_->lossyScale()) : worldScale;
    }
    // Needed even when the local values are kept: the new chain may carry older stamps, and a
    // fresh serial here keeps cached world values from matching by chance.
    Rescaled();
    go.RefreshActiveInHierarchy();
    OnPlacementChanged();
}

void Transform::RemoveChild(Transform* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

// SetParent takes each child out of children_, which ends the loop. Working from the back,
// children A, B, C join the end of the root list as C, B, A.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

// For "a/b" the first child named "a" is entered and "b" is sought among its children. There is no
// backtracking to a second "a", and an empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name() == segment) {
                next = child;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* child : children_) {
        if (child->gameObject().name() == name) return child;
        if (Transform* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

int Transform::GetSiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    return gameObject().scene().RootIndex(&gameObject());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        // The index counts places with this transform already taken out: moving A to 2 in A, B, C
        // gives B, C, A.
        index = std::clamp(index, 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, this);
    } else {
        Scene& scene = gameObject().scene();
        scene.RemoveRoot(&gameObject());
        // Negative values are raised to 0 because AddRoot reads them as a request to append; too
        // large an index appends there as well.
        scene.AddRoot(&gameObject(), std::max(0, index));
    }
    OnPlacementChanged();
}

void Transform::MarkChainChanged() {
    chainChanged_ = true;
    // The next link is read after the call, so a watcher must stay in the list while it is being
    // told.
    for (TransformWatcher* watcher = watchers_; watcher; watcher = watcher->nextWatcher_) {
        watcher->TransformMayHaveChanged();
    }
    for (Transform* child : children_) {
        if (!child->chainChanged_) child->MarkChainChanged();
    }
}

// The link lives inside the watcher, so a watcher can be in only one transform's list at a time.
void Transform::AddWatcher(TransformWatcher& watcher) {
    watcher.nextWatcher_ = watchers_;
    watchers_ = &watcher;
    changeStamps();  // a stale chain tells no one until it is read
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    // Walking the links rather than the watchers lets the head be removed like any other; an
    // unknown watcher changes nothing.
    for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_) {
        if (*link == &watcher) {
            *link = watcher.nextWatcher_;
            watcher.nextWatcher_ = nullptr;
            return;
        }
    }
}

void Transform::RefreshChainStamps() const {
    chainStamps_ = {movedAt_, rescaledAt_};
    chainTurnStamp_ = turnedAt_;
    if (parent_) {
        const ChangeStamps above = parent_->changeStamps();  // refreshes the parent's turn stamp too
        // Serials only grow, so the larger one is the newer change: with an own move at 7 and the
        // parent's pose at 12 the stamp is 12, and a later own move at 13 makes it 13.
        chainStamps_.pose = std::max(chainStamps_.pose, above.pose);
        chainStamps_.scale = std::max(chainStamps_.scale, above.scale);
        chainTurnStamp_ = std::max(chainTurnStamp_, parent_->chainTurnStamp_);
    }
    chainChanged_ = false;
}

// Called from position() only when there is a parent, so parent_ is used unchecked.
Vec3 Transform::DerivePosition() const {
    const std::uint64_t stamp = poseStamp();
    if (worldPositionAt_ != stamp) {
        // Through the parent's TransformPoint rather than its own world pose: the same float steps as always.
        worldPosition_ = parent_->TransformPoint(localPosition_);
        worldPositionAt_ = stamp;
    }
    return worldPosition_;
}

Quat Transform::DeriveRotation() const {
    // Must come before the turn stamp is read. Moves leave that stamp alone, so a moving chain
    // keeps its cached rotations.
    if (chainChanged_) RefreshChainStamps();
    const std::uint64_t stamp = chainTurnStamp_;
    if (worldRotationAt_ != stamp) {
        worldRotation_ = parent_->rotation() * localRotation_;
        worldRotationAt_ = stamp;
    }
    return worldRotation_;
}

void Transform::SetPositionAndRotation(Vec3 p, const Quat& q) {
    // The same local values as SetPosition then SetRotation (the parent's pose does not depend on them),
    // told as one change.
    if (parent_) {
        localPosition_ = parent_->InverseTransformPoint(p);
        localRotation_ = Quat::Inverse(parent_->rotation()) * q;
    } else {
        localPosition_ = p;
        localRotation_ = q;
    }
    Turned();
}

Vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    const std::uint64_t stamp = changeStamps().scale;
    if (worldScaleAt_ != stamp) {
        worldScale_ = Vec3::Scale(parent_->lossyScale(), localScale_);
        worldScaleAt_ = stamp;
    }
    return worldScale_;
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    // Scale, then rotation, then offset: with scale 2 and offset 1, an unrotated x of 3 becomes 7.
    Vec3 inParent = localRotation_ * Vec3::Scale(localScale_, p) + localPosition_;
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    // Undoes TransformPoint from the outermost parent inward, each level in reverse order: x 7
    // becomes (7 - 1) / 2 = 3.
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    return DivideSafe(Quat::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

// Leaves out the positions but keeps the scales, unlike TransformDirection, which only rotates.
Vec3 Transform::TransformVector(Vec3 v) const {
    Vec3 inParent = localRotation_ * Vec3::Scale(localScale_, v);
    return parent_ ? parent_->TransformVector(inParent) : inParent;
}

void Transform::Translate(Vec3 delta, Space space) {
    SetPosition(position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vec3 eulers, Space space) {
    // Multiplying on the right turns about the transform's own axes, on the left about the
    // world's.
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * Quat::Euler(eulers));
    } else {
        SetRotation(Quat::Euler(eulers) * rotation());
    }
}

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) {
    Vec3 direction = worldPoint - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is kept.
    if (direction.sqrMagnitude() > 1e-12f) SetRotation(Quat::LookRotation(direction, worldUp));
}

Mat4 Transform::localToWorldMatrix() const {
    // The pose stamp covers turns and scale changes as well as moves, so one comparison is enough
    // for the whole matrix.
    const std::uint64_t stamp = poseStamp();
    if (worldMatrixAt_ != stamp) {
        Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
        worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        worldMatrixAt_ = stamp;
    }
    return worldMatrix_;
}

}  // namespace gy
