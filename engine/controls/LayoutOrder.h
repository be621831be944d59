#pragma once

/// Priorities on `Stage::layoutDue`: each step relies on what the ones above it have placed.
namespace engine::LayoutOrder {

inline constexpr int CONTROLS = 0;
inline constexpr int SCROLL_CONTENT = -1;
inline constexpr int CALLOUTS = -2;
/// What gives way to a callout where it stands.
inline constexpr int AROUND_CALLOUTS = -3;
inline constexpr int FOCUS = -4;

} // namespace engine::LayoutOrder
