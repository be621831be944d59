#pragma once

#include "engine/controls/Control.h"

#include <utility>

namespace engine {

/// The base of a `List`'s rows. A row has its item and index before `initialize`, and sets its own height there or in
/// `draw`; the list sets its width.
template <class ItemType>
class ItemRenderer : public Control {
public:
    using Item = ItemType;

    const Item& data() const { return mData; }
    void setData(Item data) {
        mData = std::move(data);
        invalidate();
    }

    int index() const { return mIndex; }
    void setIndex(int index) {
        mIndex = index;
        invalidate();
    }

private:
    Item mData{};
    int mIndex = -1;
};

} // namespace engine
