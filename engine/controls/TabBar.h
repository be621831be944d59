#pragma once

#include "engine/controls/Control.h"
#include "engine/controls/ToggleButton.h"
#include "engine/controls/ToggleGroup.h"

#include <string>

namespace engine {

/// A row of tabs of which one is selected. It sends `Event::CHANGE` when the selection moves, by a tap or a call.
///
///     mTabBar = add<TabBar>("ShopTabButton", 2);
///     mTabBar->addTab<ShopTab>(ShopType::BOOKS);
///
/// A tab refuses a tap by calling `preventDefault` on its own `Event::TRIGGERED`.
class TabBar : public Control {
public:
    TabBar(std::string_view tabStyleName, double gap);

    /// Makes a tab of a class derived from `ToggleButton`, styles it and places it at once. The first starts selected.
    template <class Tab = ToggleButton, class... Args>
    Ref<Tab> addTab(Args&&... args) {
        Ref<Tab> tab = make<Tab>(std::forward<Args>(args)...);
        appendTab(tab);
        return tab;
    }
    int numTabs() const { return mGroup->numItems(); }
    ToggleButton* tabAt(int index) const { return mGroup->itemAt(index); }
    /// Has every tab drawn again.
    void invalidateTabs();

    int selectedIndex() const { return mGroup->selectedIndex(); }
    void setSelectedIndex(int index) { mGroup->setSelectedIndex(index); }
    void setSelectedIndexSilently(int index) { mGroup->setSelectedIndexSilently(index); }

protected:
    void draw() override;

private:
    void appendTab(ToggleButton* tab);
    void placeTabs();

    std::string mTabStyleName;
    double mGap;
    Ref<ToggleGroup> mGroup;
};

} // namespace engine
