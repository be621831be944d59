#pragma once

#include "Common.h"

#include <string_view>

namespace runevale {

class GameSave;
class ProgressBarHorizontal;

// What the shop's tabs, its book slots and the character sheet have in common.

GameSave& shopperSave();

/// The inner panel that grids, details and boxes stand on. It takes no touches.
Ref<NineSliceImage> addPanelBackground(Sprite& parent, double width, double height);
/// The slim green bar for purchases, levels and experience.
Ref<ProgressBarHorizontal> addShopBar(Sprite& parent, int maxAmount, int width);
/// Scales a label down when its text is wider than `width`.
void shrinkToFit(Label& label, double width);
/// Grows a dialog from the centre, over a darkened screen.
void showShopDialog(DisplayObject* dialog);

} // namespace runevale
