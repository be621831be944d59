#pragma once

#include "Common.h"
#include "engine/controls/Control.h"

#include <string>

namespace runevale {

class ObstacleEnemy;

/// An enemy's name, description, figures and special rule in a column, as the callout and the side panel show them.
class CmpEnemyFacts : public Control {
public:
    struct Style {
        int width;
        int margin;
        /// Empty for the heading font.
        const char* titleStyle;
        /// Where room is short, a special rule takes the description's place.
        bool compact;
    };

    explicit CmpEnemyFacts(const Style& style);

    // Each replaces what was shown, and fits the height to it.
    void showEnemy(const ObstacleEnemy& enemy);
    void showText(const std::string& title, const std::string& description);
    /// Only after `showEnemy`.
    void updateHp(const ObstacleEnemy& enemy);

private:
    void appendBox(NineSliceImage* box);
    void addFigures(const ObstacleEnemy& enemy);
    Ref<Label> addFigure(std::string_view picture, const std::string& text, Point position);
    void addModifier(const std::string& text);

    Style mStyle;
    Ref<Label> mHpLabel;
};

} // namespace runevale
