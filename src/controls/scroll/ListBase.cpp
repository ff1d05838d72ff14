/*
 * Keeps a box for each row but lends renderers only where needed, passing them between rows
 * through a pool of spares sorted by kind. Row changes release or rebind renderers and invalidate
 * the layout; `LayOutContent` then measures and arranges the boxes, and `ShowContentAt` fills the
 * rows in view. The derived class must change its items before it reports a row change, because
 * `Bind` looks them up by index.
 */
#include "controls/scroll/ListBase.h"

#include "controls/layout/Arrangement.h"

namespace controls {

ListBase::ListBase(const LayoutProperties& layout) : ScrollContainer(layout) {}

void ListBase::Dispose() {
    // Detached spares are no longer children, so the base class cannot reach them through the
    // child list.
    DropRenderers();
    ScrollContainer::Dispose();
}

void ListBase::InsertRow(int index) {
    _rows.emplace(_rows.begin() + index);
    // The rows behind the new one have moved up by one, and their renderers must learn the new
    // index.
    RebindFrom(index + 1);
}

void ListBase::RemoveRow(int index) {
    // Must come before the erase, or the renderer would be lost to the pool while still a child.
    Release(_rows[index]);
    _rows.erase(_rows.begin() + index);
    RebindFrom(index);
}

void ListBase::ResetRow(int index) {
    Release(_rows[index]);
    _rows[index].measured = false;
    InvalidateLayout();
}

void ListBase::RemoveAllRows() {
    // Last row first: a refill then gets the same renderers in the same places, and a finger that is down on
    // one still ends its tap on it.
    for (; !_rows.empty(); _rows.pop_back()) {
        Release(_rows.back());
    }
    InvalidateLayout();
}

void ListBase::DropRenderers() {
    for (int index = 0; index < ItemCount(); ++index) {
        ResetRow(index);
    }
    // `ResetRow` has just put the rows' renderers among the spares, so this reaches those too.
    for (const auto& [kind, renderers] : std::exchange(_spares, {})) {
        for (const RendererPtr& renderer : renderers) {
            renderer->Dispose();
        }
    }
}

ListBase::RendererPtr ListBase::RendererOfRow(int index) {
    Validate();
    return _rows[index].renderer;
}

engine::Size ListBase::LayOutContent(const Room& across, const Room& down) {
    MeasureRows(down);
    std::vector<LayoutItem> items;
    items.reserve(_rows.size());
    for (const Row& row : _rows) {
        items.push_back({.box = row.box});
    }
    LayoutProperties column = Layout();
    column.kind = LayoutKind::Vertical;
    column.distributeHeights = false;
    const Arrangement arrangement = Arrange(column, items, across, down);
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        _rows[index].box = arrangement.boxes[index];
    }
    return {arrangement.contentWidth, arrangement.contentHeight};
}

void ListBase::ShowContentAt(engine::Point origin) {
    const auto isInView = [&](const Row& row) {
        const engine::Rect box = row.box.Moved(origin);
        return box.Bottom() >= View().y && box.y <= View().Bottom();
    };
    // Rows leaving the view give up their renderers first, so that rows entering it below can
    // reuse them instead of making more.
    for (Row& row : _rows) {
        if (!isInView(row)) {
            Release(row);
        }
    }
    for (int index = 0; index < ItemCount(); ++index) {
        if (isInView(_rows[index])) {
            Acquire(index);
        }
        if (const Row& row = _rows[index]; row.renderer) {
            PlaceInBox(*row.renderer, row.box.Moved(origin));
        }
    }
    // Comes last, so that a renderer passed from one row to another in this call never loses its
    // parent.
    DetachSpares();
}

void ListBase::Acquire(int index) {
    Row& row = _rows[index];
    if (row.renderer) {
        return;
    }
    row.kind = KindOf(index);
    std::vector<RendererPtr>& spares = _spares[row.kind];
    std::erase_if(spares, [](const RendererPtr& spare) { return spare->IsDisposed(); });
    if (spares.empty()) {
        row.renderer = MakeRenderer(row.kind);
    } else {
        row.renderer = std::move(spares.back());
        spares.pop_back();
    }
    // The copy keeps the renderer alive even if code run by `Bind` or `Validate` changes the rows.
    if (const RendererPtr renderer = row.renderer) {
        if (renderer->Parent() != this) {
            AddChild(renderer);
        }
        Bind(*renderer, index);
        renderer->Validate();
    }
}

void ListBase::Release(Row& row) {
    if (const RendererPtr renderer = std::exchange(row.renderer, nullptr)) {
        // Filed under the kind stored by `Acquire`, since the item at this index may already be
        // another one.
        _spares[row.kind].push_back(renderer);
        Unbind(*renderer);
    }
}

void ListBase::RebindFrom(int index) {
    for (; index < ItemCount(); ++index) {
        if (_rows[index].renderer) {
            Bind(*_rows[index].renderer, index);
        }
    }
    InvalidateLayout();
}

void ListBase::MeasureRows(const Room& down) {
    // Where the row starts relative to the view. With no padding, gap or scrolling, 400 available
    // and rows 50 high, rows 0 to 8 keep their renderers; row 9 starts at 450 and hands its own to
    // row 10.
    double top = Layout().paddingTop - LaidOutScrollPosition();
    for (int index = 0; index < ItemCount(); ++index) {
        if (!_rows[index].measured) {
            Acquire(index);
        }
        Row& row = _rows[index];
        row.measured = true;
        if (row.renderer) {
            row.box = BoxOf(*row.renderer);
        }
        // One renderer measures all the rows that are out of view.
        if (top + row.box.height < 0 || top > down.Available()) {
            Release(row);
        }
        top += row.box.height + Layout().gap;
    }
}

void ListBase::DetachSpares() {
    for (const auto& [kind, renderers] : _spares) {
        for (const RendererPtr& renderer : renderers) {
            RemoveChild(*renderer);
        }
    }
}

bool IsInScrollingList(const engine::DisplayObject& object) {
    // Goes on past a list at rest, since an outer one may be scrolling.
    for (const engine::Sprite* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
        const auto* const list = dynamic_cast<const ListBase*>(ancestor);
        if (list && list->IsScrolling()) {
            return true;
        }
    }
    return false;
}

} // namespace controls
