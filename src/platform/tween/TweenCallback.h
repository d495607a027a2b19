#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace gy {

// A parameterless callback held like std::function<void()>, with room inside for the captures a tween's
// callbacks carry (a few pointers and weak references), so setting one in play allocates nothing. Bigger
// captures are kept on the heap. Move-only: a tween's callbacks are never copied.
class TweenCallback {
public:
    static constexpr std::size_t kInlineSize = 48;

    TweenCallback() = default;
    TweenCallback(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    template <typename F>
        requires(!std::is_same_v<std::decay_t<F>, TweenCallback> && std::is_invocable_v<std::decay_t<F>&>)
    TweenCallback(F&& callback) {  // NOLINT(google-explicit-constructor)
        using Stored = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Stored> || std::is_same_v<Stored, std::function<void()>>) {
            if (!static_cast<bool>(callback)) return;  // an empty std::function or a null pointer stays empty
        }
        if constexpr (sizeof(Stored) <= kInlineSize && alignof(Stored) <= alignof(std::max_align_t) &&
                      std::is_nothrow_move_constructible_v<Stored>) {
            new (storage_) Stored(std::forward<F>(callback));
            ops_ = &kInlineOps<Stored>;
        } else {
            new (storage_) Stored*(new Stored(std::forward<F>(callback)));
            ops_ = &kHeapOps<Stored>;
        }
    }
    TweenCallback(TweenCallback&& other) noexcept { MoveFrom(other); }
    TweenCallback& operator=(TweenCallback&& other) noexcept {
        if (this != &other) {
            Reset();
            MoveFrom(other);
        }
        return *this;
    }
    TweenCallback(const TweenCallback&) = delete;
    TweenCallback& operator=(const TweenCallback&) = delete;
    ~TweenCallback() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    void operator()() { ops_->invoke(storage_); }

private:
    struct Ops {
        void (*invoke)(void* storage);
        void (*move)(void* from, void* to);  // leaves `from` destroyed
        void (*destroy)(void* storage);
    };
    template <typename F>
    static constexpr Ops kInlineOps{
        [](void* s) { (*std::launder(static_cast<F*>(s)))(); },
        [](void* from, void* to) {
            F* source = std::launder(static_cast<F*>(from));
            new (to) F(std::move(*source));
            source->~F();
        },
        [](void* s) { std::launder(static_cast<F*>(s))->~F(); }};
    template <typename F>
    static constexpr Ops kHeapOps{
        [](void* s) { (**std::launder(static_cast<F**>(s)))(); },
        [](void* from, void* to) { new (to) F*(*std::launder(static_cast<F**>(from))); },
        [](void* s) { delete *std::launder(static_cast<F**>(s)); }};

    void Reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }
    void MoveFrom(TweenCallback& other) {
        if (!other.ops_) return;
        other.ops_->move(other.storage_, storage_);
        ops_ = std::exchange(other.ops_, nullptr);
    }

    alignas(std::max_align_t) unsigned char storage_[kInlineSize];
    const Ops* ops_ = nullptr;
};

}  // namespace gy
