#pragma once

#include "controls/scroll/List.h"
#include "ui/choices/ChoiceButtonObject.h"

namespace wickerlore {

/// A scrolling column of choices and ready-made rows.
class ChoiceList : public controls::List<ChoiceItem> {
public:
    /// The list of a hosted screen, as wide as the screen. Its owner sets its position, its greatest height
    /// and the padding under its last row.
    ChoiceList();

    /// A bare list, for a pop-up.
    ChoiceList(double width, double rowWidth);

    void AddListChoices(ChoiceItems items);

    /// A ready-made row that is replaced is not disposed.
    void ReplaceIndexWith(int index, ChoiceItem newChoice);

    /// Empties the list and disposes its ready-made rows. A refill in the same frame keeps the scroll
    /// position.
    void RemoveChoiceListChoices();

    /// Makes every row anew, in the current theme.
    void ResetFactoryID();

    /// A hidden list keeps its rows and its size, and lets touches through.
    [[nodiscard]] bool ShowChoiceList() const { return IsTouchable(); }
    void SetShowChoiceList(bool show);
};

} // namespace wickerlore
