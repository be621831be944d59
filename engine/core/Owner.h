#pragma once

#include <memory>

namespace engine {

/// Tells whether an `Owner` still lives, without keeping it alive.
class Lifeline {
public:
    Lifeline() = default;
    explicit Lifeline(std::shared_ptr<const bool> alive) : mAlive(std::move(alive)) {}

    /// A lifeline that never ends.
    static Lifeline endless();

    bool isAlive() const { return mAlive && *mAlive; }
    bool operator==(const Lifeline&) const = default;

private:
    std::shared_ptr<const bool> mAlive;
};

/// Something that callbacks, tweens and weak references can belong to: they die with it.
///
/// Derive from `Object` instead whenever one of those callbacks may lead to the owner's own removal.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner();

    Lifeline lifeline() const;

    /// Drops every callback, listener and tween that names this owner so far. Weak references end as well, so this is
    /// meant for a plain `Owner` member that groups what has to be cancelled together.
    void cancelOwned();

protected:
    void endLife();

private:
    mutable std::shared_ptr<bool> mAlive;
    bool mEnded = false;
};

/// A reference that reads as null once its target is disposed or destroyed. `T` is any `Owner`.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* target) : mTarget(target), mLifeline(target ? target->lifeline() : Lifeline{}) {}
    template <class Handle>
    requires std::is_convertible_v<decltype(std::declval<const Handle&>().get()), T*> WeakRef(const Handle& handle)
        : WeakRef(static_cast<T*>(handle.get())) {}

    T* get() const { return mLifeline.isAlive() ? mTarget : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return &**this; }
    T& operator*() const;

private:
    T* mTarget = nullptr;
    Lifeline mLifeline;
};

/// Raises the error of following a null `Ref` or `WeakRef`, which is reported like any other and never crashes.
[[noreturn]] void throwNullReference();

template <class T>
T& WeakRef<T>::operator*() const {
    if (!get()) {
        throwNullReference();
    }
    return *mTarget;
}

} // namespace engine
