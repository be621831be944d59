#pragma once

#include "engine/core/Owner.h"

#include <array>
#include <cstring>
#include <type_traits>
#include <utility>

namespace engine {

/// The part of a `Callback` that does not depend on its signature: its owner and its identity.
class CallbackBase {
public:
    /// True while there is something to call and its owner lives.
    explicit operator bool() const { return mFunction && mLifeline.isAlive(); }

    /// True for copies of one callback, and for two made from the same method of the same owner.
    bool isSameAs(const CallbackBase& other) const;
    bool belongsTo(const Owner& owner) const { return mLifeline == owner.lifeline(); }

protected:
    using MethodBytes = std::array<char, 2 * sizeof(void*)>;

    Lifeline mLifeline;
    std::shared_ptr<void> mFunction;
    void (*mInvoke)() = nullptr;
    MethodBytes mMethod{};
};

template <class Signature = void()>
class Callback;

/// A stored function that dies with its owner: `{this, &Dialog::closeCB}` or `{this, [this] { close(); }}`.
///
/// The function may leave out all the arguments. Calling an empty or dead callback does nothing and gives a default
/// result, and a callback may be replaced while it runs.
template <class Result, class... Args>
class Callback<Result(Args...)> : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    /// `owner` is a pointer or handle to an `Owner`; `function` is one of its methods or any function object.
    template <class OwnerPointer, class Function>
    requires requires(const OwnerPointer& owner) { owner->lifeline(); }
    Callback(const OwnerPointer& owner, Function function) {
        mLifeline = owner->lifeline();
        if constexpr (std::is_member_function_pointer_v<Function>) {
            static_assert(sizeof(Function) <= sizeof(MethodBytes));
            std::memcpy(mMethod.data(), &function, sizeof(Function));
            store(BoundMethod<std::remove_reference_t<decltype(*owner)>, Function>{&*owner, function});
        } else {
            store(std::move(function));
        }
    }

    /// For a function that refers to nothing that could go away before it.
    template <class Function>
    static Callback unowned(Function function) {
        Callback callback;
        callback.mLifeline = Lifeline::endless();
        callback.store(std::move(function));
        return callback;
    }

    /// Gives a callback its signature back; `erased` must have been a callback of exactly this type.
    static Callback restore(const CallbackBase& erased) {
        Callback callback;
        static_cast<CallbackBase&>(callback) = erased;
        return callback;
    }

    Result operator()(Args... args) const {
        if (!*this) {
            return Result();
        }
        const std::shared_ptr<void> running = mFunction;
        return reinterpret_cast<Result (*)(void*, Args...)>(mInvoke)(running.get(), std::forward<Args>(args)...);
    }

private:
    template <class Target, class Method>
    struct BoundMethod {
        Target* target;
        Method method;

        Result operator()([[maybe_unused]] Args... args) const {
            if constexpr (std::is_invocable_v<Method, Target*, Args...>) {
                return static_cast<Result>((target->*method)(std::forward<Args>(args)...));
            } else {
                return static_cast<Result>((target->*method)());
            }
        }
    };

    template <class Function>
    static Result invoke(void* stored, [[maybe_unused]] Args... args) {
        auto& function = *static_cast<Function*>(stored);
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            return static_cast<Result>(function(std::forward<Args>(args)...));
        } else {
            return static_cast<Result>(function());
        }
    }

    template <class Function>
    void store(Function function) {
        // A deleter of one type for all functions keeps the code made for each of them small.
        void (*destroy)(void*) = [](void* stored) { std::default_delete<Function>()(static_cast<Function*>(stored)); };
        mFunction = std::shared_ptr<void>(static_cast<void*>(new Function(std::move(function))), destroy);
        mInvoke = reinterpret_cast<void (*)()>(&invoke<Function>);
    }
};

} // namespace engine
