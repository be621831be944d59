#pragma once

#include "engine/core/Owner.h"

#include <concepts>
#include <utility>

namespace engine {

template <class T>
class Ref;

/// The base of everything with shared ownership. Made by `make<T>()` and held by `Ref<T>`.
///
/// Memory is freed only between frames, so `this` and any plain pointer stay usable to the end of the current event,
/// whatever that event disposes. Pass plain pointers; store a `Ref` to own and a `WeakRef` to point back.
class Object : public Owner {
public:
    /// Runs `onDispose`, releases what the engine holds and ends all that this object owns. Acts only once.
    void dispose();
    bool isDisposed() const { return mDisposed; }

    /// Frees the objects that nothing refers to any more. The runtime calls it between frames.
    static void freeUnreferenced();
    /// How many objects made by `make` exist, for finding leaks.
    static std::size_t liveCount();

protected:
    /// The place for a class's own clean-up; children and listeners are still there when it runs.
    virtual void onDispose() {}
    /// The clean-up of the engine's own classes, which chain to their base. It follows `onDispose`.
    virtual void releaseResources() {}

private:
    template <class T>
    friend class Ref;
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    static void adopt(std::unique_ptr<Object> object);
    void retain() const { ++mReferences; }
    void release() const;

    mutable int mReferences = 0;
    mutable bool mAwaitingFree = false;
    bool mAdopted = false;
    bool mDisposed = false;
};

/// A shared handle to an `Object`. It converts to and from a plain pointer, and `T` may be only declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target) {}
    Ref(const Ref& other) : Ref(other.mTarget, other.mObject) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class Handle>
    requires(!std::same_as<Handle, Ref> && std::is_convertible_v<decltype(std::declval<const Handle&>().get()), T*>)
        Ref(const Handle& handle)
        : Ref(static_cast<T*>(handle.get())) {}
    ~Ref() {
        if (mObject) {
            mObject->release();
        }
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return mTarget; }
    operator T*() const { return mTarget; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!mTarget) {
            throwNullReference();
        }
        return *mTarget;
    }

    /// Lets go of the target and disposes it, if there is one.
    void disposeAndReset() {
        const Ref held = std::exchange(*this, nullptr);
        if (held.mObject) {
            const_cast<Object*>(held.mObject)->dispose();
        }
    }

private:
    Ref(T* target, const Object* object) : mTarget(target), mObject(object) {
        if (mObject) {
            mObject->retain();
        }
    }

    void swap(Ref& other) noexcept {
        std::swap(mTarget, other.mTarget);
        std::swap(mObject, other.mObject);
    }

    T* mTarget = nullptr;
    const Object* mObject = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> handle(object.get());
    Object::adopt(std::move(object));
    return handle;
}

} // namespace engine
