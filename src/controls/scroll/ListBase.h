#pragma once

#include "controls/scroll/ScrollContainer.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace controls {

/// The part of `List` that does not depend on the type of its items: a vertical column of rows of differing
/// heights. A row is measured when it is added; from then on it has a renderer only while it is in view.
class ListBase : public ScrollContainer {
public:
    void Dispose() override;

    [[nodiscard]] int ItemCount() const { return static_cast<int>(_rows.size()); }

protected:
    using RendererPtr = std::shared_ptr<Control>;

    explicit ListBase(const LayoutProperties& layout);

    [[nodiscard]] virtual std::string KindOf(int index) const = 0;
    /// Null for an unknown kind, whose rows stay empty.
    [[nodiscard]] virtual RendererPtr MakeRenderer(const std::string& kind) = 0;
    virtual void Bind(Control& renderer, int index) = 0;
    virtual void Unbind(Control& renderer) = 0;

    void InsertRow(int index);
    void RemoveRow(int index);
    /// The row shows another item now.
    void ResetRow(int index);
    void RemoveAllRows();
    /// Disposes every renderer, so that all rows get new ones.
    void DropRenderers();
    /// Null while the row is out of view.
    [[nodiscard]] RendererPtr RendererOfRow(int index);

    engine::Size LayOutContent(const Room& across, const Room& down) override;
    void ShowContentAt(engine::Point origin) override;

private:
    struct Row {
        /// Where the row lies in the content; of no size until it is measured.
        engine::Rect box;
        bool measured = false;
        RendererPtr renderer;
        std::string kind;
    };

    void Acquire(int index);
    void Release(Row& row);
    void RebindFrom(int index);
    void MeasureRows(const Room& down);
    void DetachSpares();

    std::vector<Row> _rows;
    /// Renderers without a row, by kind.
    std::map<std::string, std::vector<RendererPtr>> _spares;
};

/// Whether `object` lies inside a list that is scrolling, where a touch is no tap.
[[nodiscard]] bool IsInScrollingList(const engine::DisplayObject& object);

} // namespace controls
