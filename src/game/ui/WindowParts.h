#pragma once

#include "Common.h"
#include "engine/core/Callback.h"
#include "engine/core/Object.h"
#include "game/ui/Pictures.h"

#include <string_view>

namespace runevale {

// The pieces that dialogs, popups and banners are put together from. Only the buttons take touches, and every position
// is cut to a whole point.

/// Puts a frame beneath everything else in `window`, which takes its size.
void addWindowFrame(Control& window, NineSliceImage* frame);
Ref<Image> addThemePicture(Sprite& parent, std::string_view name);
/// A `wrapWidth` of 0 leaves the lines as they are.
Ref<Label> addLabel(Sprite& parent, std::string_view text, std::string_view styleName = {}, double wrapWidth = 0);
/// Wraps a label into a box, in smaller letters if that is what it takes.
void fitLabel(Label& label, double width, double height);
/// The cross in the top right corner of a window that has its size, `margin` from both edges.
Ref<Button> addCloseButton(Control& window, double margin, const Callback<void(Event&)>& onPressed);

/// Centres `child` across its `parent`, with its top at `y`.
void centerAcross(DisplayObject& child, const Control& parent, double y);
/// Lays `object` over the middle of `sibling`.
void centerOn(DisplayObject& object, const DisplayObject& sibling);
/// Centres `child` between the top and the bottom of its `parent`, with its left edge at `x`.
void centerDown(DisplayObject& child, const Control& parent, double x);

} // namespace runevale
