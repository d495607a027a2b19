/*
 * Finds tweens by int id, string id or target object, then kills, completes or tests them. Each
 * public call wraps its key in a match object and hands it to one of three templates, which walk
 * the current engine's tweens through ForEachMatching. A tween placed in a sequence is passed
 * over, so its own id or target does not find it.
 */
#include "platform/tween/Tweens.h"

#include "platform/tween/TweenSystem.h"

namespace gy {

namespace {

// Each match also says whether any tween could match at all, so a look-up that must find nothing skips the walk.
struct MatchInt {
    int id;
    bool Possible(const TweenSystem&) const { return true; }
    // intId defaults to 0, so hasIntId keeps id 0 from matching tweens that were given none.
    bool operator()(const TweenRecord& r) const { return r.hasIntId && r.intId == id; }
};

struct MatchString {
    std::string_view id;
    bool Possible(const TweenSystem&) const { return true; }
    bool operator()(const TweenRecord& r) const { return !r.stringId.empty() && r.stringId == id; }
};

struct MatchTarget {
    const Object* target;
    bool Possible(const TweenSystem& system) const { return system.MayBeAimedAt(target); }
    // The last test rejects a freed target whose address a new object now has.
    bool operator()(const TweenRecord& r) const {
        // Most records aim elsewhere: the addresses rule them out before a live one's target is asked.
        return target && (r.targetObject == target || r.targetOwner == target) && r.target.get();
    }
};

template <typename Match>
int Kill(Match match, bool complete) {
    TweenSystem& system = TweenSystem::Get();
    int count = 0;
    system.ForEachMatching(match, [&](Tween, TweenRecord& record) {
        // With auto-kill on, completing already kills the tween and the next Kill does nothing; a
        // tween kept with auto-kill off needs that Kill to end.
        if (complete) system.Complete(record);
        system.Kill(record);
        ++count;
    });
    return count;
}

template <typename Match>
int Complete(Match match) {
    TweenSystem& system = TweenSystem::Get();
    int count = 0;
    system.ForEachMatching(match, [&](Tween, TweenRecord& record) {
        system.Complete(record);
        ++count;
    });
    return count;
}

template <typename Match>
bool Tweening(Match match) {
    bool found = false;
    // A paused or delayed tween counts; a finished one kept with auto-kill off does not.
    TweenSystem::Get().ForEachMatching(match, [&](Tween, TweenRecord& record) { found = found || !record.complete; });
    return found;
}

}  // namespace

int KillTweens(int id, bool complete) { return Kill(MatchInt{id}, complete); }
int KillTweens(std::string_view id, bool complete) { return Kill(MatchString{id}, complete); }
int KillTweens(const Object* target, bool complete) { return Kill(MatchTarget{target}, complete); }
int CompleteTweens(int id) { return Complete(MatchInt{id}); }
int CompleteTweens(std::string_view id) { return Complete(MatchString{id}); }
int CompleteTweens(const Object* target) { return Complete(MatchTarget{target}); }
bool IsTweening(int id) { return Tweening(MatchInt{id}); }
bool IsTweening(std::string_view id) { return Tweening(MatchString{id}); }
bool IsTweening(const Object* target) { return Tweening(MatchTarget{target}); }
int ActiveTweenCount() { return TweenSystem::Get().ActiveCount(); }

}  // namespace gy
