#pragma once

namespace gy {

class Transform;

// Hears when the world pose or scale of a transform it watches may have changed: once, on the first change
// (its own or up its parent chain) after the transform's change stamps were last read. A system that follows
// many transforms can then look at the few that moved instead of comparing the stamps of all of them every
// step; reading the stamps of one it was told about makes it tell again on the next change.
class TransformWatcher {
public:
    virtual void TransformMayHaveChanged() = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr;  // the transform's watchers form a list through them
};

}  // namespace gy
