#pragma once

#include "controls/Control.h"

#include <optional>

namespace controls {

template <typename Item>
class List;

/// Draws one row of a `List<Item>`, and is used again for other rows as the list scrolls or changes.
template <typename Item>
class ItemRenderer : public Control {
public:
    /// Null while the renderer has no row. Copy the item before doing anything that may change the list.
    [[nodiscard]] const Item* Data() const { return _data ? &*_data : nullptr; }
    /// The row's position; -1 while there is none.
    [[nodiscard]] int Index() const { return _index; }

    /// Asks for `commitData` before the next frame, for an item that changed in place.
    void InvalidateData() {
        _dataChanged = true;
        InvalidateLayout();
    }

protected:
    /// Draws `*Data()`. The row is as high as the renderer sets itself here, or else as its children reach.
    virtual void commitData() = 0;
    /// The renderer has lost its row and waits for another.
    virtual void OnReleased() {}

    engine::Size LayOut() override {
        if (std::exchange(_dataChanged, false) && _data) {
            commitData();
        }
        return Control::LayOut();
    }

private:
    friend class List<Item>;

    std::optional<Item> _data;
    int _index = -1;
    bool _dataChanged = false;
};

} // namespace controls
