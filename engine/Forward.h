#pragma once

// Declarations of the engine's classes, for headers that only name them.

namespace engine {

template <class T>
class Ref;
template <class T>
class WeakRef;
template <class Signature>
class Callback;

} // namespace engine
