/*
 * Builds the score window from the battle in Globals::GameSceneInstance. initialize turns the
 * score definitions into a StatsGroup, addRows lays that out as two text columns in a scroll
 * container, and the height it returns decides the size of the frame. Closing hands the event to
 * the ClosedCB in the popup data before the popup is dismissed, and disposal empties that
 * callback.
 */
#include "game/ui/popups/PopupScoreBreakdown.h"

#include "Constants.h"
#include "Globals.h"
#include "LayoutConstants.h"
#include "Localize.h"
#include "Utils.h"
#include "engine/controls/Button.h"
#include "engine/controls/FocusManager.h"
#include "engine/controls/Label.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/data/Numbers.h"
#include "framework/DefDataManager.h"
#include "framework/ui/PopupManager.h"
#include "framework/ui/UiTheme.h"
#include "game/scenes/game/SceneGame.h"
#include "game/ui/StatsGroup.h"
#include "game/ui/WindowParts.h"

#include <algorithm>
#include <fmt/format.h>

namespace runevale {

namespace {

constexpr int HEADER_HEIGHT = 35;
// The rows start below the top gap, the heading and the gap under it: 25 + 35 + 10 = 70.
constexpr int ROWS_Y =
    PopupScoreBreakdown::SIDE_GAP + HEADER_HEIGHT + PopupScoreBreakdown::VERTICAL_GAP_BEFORE_HEADINGS;
constexpr int SCROLL_BAR_ROOM = 10;

StatsGroup collectRows(const SceneGame& battle) {
    struct Row {
        const DefScore* score;
        int value;
    };
    std::vector<Row> rows;
    std::int64_t total = 0;
    for (const auto& [statId, score] : Globals::GameData->getScoreDefs()) {
        if (score.ScoreValue <= 0)
            continue;
        const int value = battle.StatsBeforeGemSack.readValue(static_cast<GameStatType>(statId));
        // This sum goes to the log next to battle.score(), so the two can be compared there. The
        // window's title shows battle.score(), not this sum.
        total += score.calculateScore(value);
        if (value > 0)
            rows.push_back({&score, value});
    }
    Utils::logInfo(fmt::format("Battle score: {} totalScore: {}", battle.score(), total));

    // Rows with an equal DisplayOrder keep the order in which the definitions were walked.
    std::ranges::stable_sort(rows, {}, [](const Row& row) { return row.score->DisplayOrder; });
    StatsGroup group(Localize("summary_title"));
    for (const auto& [score, value] : rows)
        group.addEntry(Localize(fmt::format("summary_stat_{}", score->GameStatId), {{"[value]", value}}),
                       std::to_string(score->calculateScore(value)));
    return group;
}

} // namespace

void PopupScoreBreakdown::initialize() {
    const SceneGame& battle = *Globals::GameSceneInstance;
    const StatsGroup group = collectRows(battle);
    // The rows come before the frame because its height depends on theirs: 70 above them and 25
    // below.
    const double rowsHeight = addRows(group);
    addWindowFrame(*this, Globals::Theme->createScale9ImageWindowFrame3(LayoutConstants::QUEST_WIDTH + 2 * SIDE_GAP,
                                                                        ROWS_Y + rowsHeight + SIDE_GAP));
    centerAcross(*addLabel(*this, fmt::format("{}\n{}", group.title(), battle.score()), "TitleLabelCenterAligned"),
                 *this, SIDE_GAP);

    mCloseButton = addCloseButton(*this, SIDE_GAP, {this, &PopupScoreBreakdown::closeClickedCB});
    // Without a keyboard mFocusManager stays empty.
    if (Constants::ALLOW_KEYBOARD)
        mFocusManager = FocusManager::open(this, {mCloseButton.get()});
}

double PopupScoreBreakdown::addRows(const StatsGroup& group) {
    const Ref<ScrollContainer> rows = add<ScrollContainer>();
    rows->setPosition(SIDE_GAP, ROWS_Y);
    UiTheme::setScrollProperties(*rows);
    const Ref<Label> names = addLabel(*rows, group.statNames(), "DescriptionLabel");
    addLabel(*rows, group.statValues(), "DescriptionLabelRightAligned", LayoutConstants::QUEST_WIDTH);

    // A long battle can earn more rows than the screen has room for.
    const int room = toInt(Constants::STAGE_HEIGHT / LayoutConstants::DESKTOP_SCALE) - ROWS_Y - SIDE_GAP;
    // The two columns share one scroll container, measured by the names alone, so names and values
    // must have the same number of lines. The scroll bar takes its 10 points from the side gap of
    // 25.
    rows->setSize(LayoutConstants::QUEST_WIDTH + SCROLL_BAR_ROOM, std::min<double>(names->height(), room));
    return rows->ownHeight();
}

void PopupScoreBreakdown::closeClickedCB(Event& event) {
    mFocusManager.disposeAndReset();
    popupData<PopupDataScoreBreakdown>().ClosedCB(event);
    PopupManager::getInstance().dismissPopup();
}

void PopupScoreBreakdown::onDispose() {
    // The popup data is shared and may outlive the popup, so the callback is emptied to let go of
    // what it holds.
    popupData<PopupDataScoreBreakdown>().ClosedCB = {};
}

} // namespace runevale
