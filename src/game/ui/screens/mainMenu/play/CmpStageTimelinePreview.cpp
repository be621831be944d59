/*
 * Lays out a bottom-aligned row of icons for a stage's timeline on a themed background.
 * setStageDef() may be called again for another stage: it adds images until there are enough,
 * swaps their textures, hides the surplus and then hands the count to placeIcons(). The images are
 * reused from call to call, so their number does not fall.
 */
#include "game/ui/screens/mainMenu/play/CmpStageTimelinePreview.h"

#include "Globals.h"
#include "Utils.h"
#include "engine/data/Numbers.h"
#include "engine/display/NineSliceImage.h"
#include "framework/ui/UiTheme.h"
#include "game/data/DataStage.h"
#include "game/defs/DefStage.h"
#include "game/ui/Pictures.h"

#include <fmt/format.h>
#include <span>

namespace runevale {
namespace {

constexpr const char* UNKNOWN_ICON = "timeline_unknown";
constexpr int MAX_ICON_GAP = 30;

std::string iconName(const ObstacleTimelineEntry& entry) {
    switch (entry.ObstacleType) {
    case ObstacleType::ENEMY: return fmt::format("timeline_enemy_{}", entry.EnemyDefId);
    case ObstacleType::TREASURE_CHEST: return "timeline_treasure_chest";
    case ObstacleType::MERCHANT: return "timeline_merchant";
    case ObstacleType::BOSS: return fmt::format("timeline_boss_{}", entry.EnemyDefId);
    case ObstacleType::GEM_SACK: return "timeline_gem_sack";
    case ObstacleType::MINIBOSS: return fmt::format("timeline_miniboss_{}", entry.EnemyDefId);
    case ObstacleType::CHALLENGE_ENEMY: return fmt::format("timeline_challenge_enemy_{}", entry.EnemyDefId);
    default:
        Utils::logError(fmt::format("CmpStageTimelinePreview tried to create a preview for obstacle of type {} but "
                                    "there is no case to handle that",
                                    static_cast<int>(entry.ObstacleType)));
    }
}

} // namespace

CmpStageTimelinePreview::CmpStageTimelinePreview(int totalWidth, int totalHeight, const DefStage& stageDef) {
    setTouchable(false);
    setSize(totalWidth, totalHeight);
    addChild(Globals::Theme->createScale9ImageRendererBg2(totalWidth, totalHeight));
    setStageDef(stageDef);
}

void CmpStageTimelinePreview::setStageDef(const DefStage& stageDef) {
    const std::vector<ObstacleTimelineEntry>& timeline = stageDef.timelineData().Timeline;
    // Must come before placeIcons(), which takes the first timeline.size() entries of mIcons and
    // so needs at least that many.
    while (mIcons.size() < timeline.size())
        mIcons.push_back(add<Image>(menuPicture(UNKNOWN_ICON)));

    const bool isKnown = stageDef.stageData().StarFinishedStageEarned;
    for (std::size_t i = 0; i < mIcons.size(); ++i) {
        mIcons[i]->setVisible(i < timeline.size());
        if (i < timeline.size()) {
            mIcons[i]->setTexture(menuPicture(isKnown ? iconName(timeline[i]) : UNKNOWN_ICON));
            // The pictures may differ in size, so each image takes on its new texture's size
            // before placeIcons() measures it.
            mIcons[i]->readjustSize();
        }
    }
    placeIcons(timeline.size());
}

// Shares the width that the icons leave over among the gaps. At width 300, four icons of 40 leave
// 300 - 10 - 160 = 130, about 43 a gap, which is cut to 30; ten such icons leave -110, about -12 a
// gap. A single icon gets gap 0, which also avoids a division by zero.
void CmpStageTimelinePreview::placeIcons(std::size_t count) {
    const auto icons = std::span(mIcons).first(count);
    double spare = ownWidth() - 2 * GAP;
    for (const Image* icon : icons)
        spare -= icon->width();
    // Negative for a long timeline, whose icons then overlap.
    const int gap = count > 1 ? std::min(toInt(spare / static_cast<double>(count - 1)), MAX_ICON_GAP) : 0;

    double x = GAP;
    for (Image* icon : icons) {
        icon->setPosition(x, ownHeight() - icon->height());
        x += icon->width() + gap;
    }
}

} // namespace runevale
