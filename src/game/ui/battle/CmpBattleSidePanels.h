#pragma once

#include "Common.h"
#include "engine/display/Sprite.h"

#include <string>
#include <vector>

namespace runevale {

class CmpEnemyInfoPanel;

/// What the desktop layout shows beside the buttons: the recent words and the last one's meaning on the left, and the
/// enemy on the right.
class CmpBattleSidePanels : public Sprite {
public:
    CmpBattleSidePanels();

    void layOut(double top);
    /// The ground under the panels stays.
    void showPanels(bool show) { mPanels->setVisible(show); }
    /// `recentWords` holds the oldest first.
    void updateRecentWords(const std::vector<std::string>& recentWords);
    void updateWordDefinition(const std::string& definition);
    CmpEnemyInfoPanel& enemyPanel() const { return *mRightPanel; }
    const DisplayObject& wordsPanel() const;

private:
    Ref<Sprite> mPanels;
    Ref<Label> mRecentWordsLabel;
    Ref<Label> mWordDefinitionLabel;
    Ref<CmpEnemyInfoPanel> mRightPanel;
    Ref<NineSliceImage> mLeftPanel;
};

} // namespace runevale
