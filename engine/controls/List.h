#pragma once

#include "engine/controls/ItemRenderer.h"
#include "engine/controls/ScrollContainer.h"

namespace engine {

/// A scrolling column with one row for each item. Rows are as wide as the list and may differ in height.
///
///     mList = add<List>(2);
///     mList->setItems<AchievementRow>(achievements);
class List : public ScrollContainer {
public:
    explicit List(double rowGap = 0);

    /// Replaces the rows. `Row` derives from `ItemRenderer`.
    template <class Row, class Items>
    void setItems(const Items& items) {
        removeChildren(true);
        for (const auto& item : items) {
            const Ref<Row> row = make<Row>();
            row->setIndex(numChildren());
            row->setData(item);
            addChild(row);
        }
        invalidate();
    }

protected:
    void draw() override;
};

} // namespace engine
