#pragma once

#include "controls/scroll/ItemRenderer.h"
#include "controls/scroll/ListBase.h"

namespace controls {

/// A scrolling column of items, each drawn by a renderer of its kind. `Item` is cheap to copy: a pointer, or
/// a variant of pointers. Operations on an index outside the list do nothing.
template <typename Item>
class List : public ListBase {
public:
    using Renderer = ItemRenderer<Item>;
    using RendererFactory = std::function<std::shared_ptr<Renderer>()>;
    using KindRule = std::function<std::string(const Item&)>;

    /// The layout's kind is always taken as vertical.
    explicit List(const LayoutProperties& layout = {}) : ListBase(layout) {}

    /// Without a kind rule, every item is of the kind "". Both calls replace all renderers by new ones.
    void SetRendererFactory(const std::string& kind, RendererFactory factory) {
        _factories[kind] = std::move(factory);
        DropRenderers();
    }
    void SetKindRule(KindRule rule) {
        _kindRule = std::move(rule);
        DropRenderers();
    }

    [[nodiscard]] const std::vector<Item>& Items() const { return _items; }

    void AddItem(Item item) { AddItemAt(std::move(item), ItemCount()); }
    void AddItemAt(Item item, int index) {
        if (index >= 0 && index <= ItemCount()) {
            _items.insert(_items.begin() + index, std::move(item));
            InsertRow(index);
        }
    }
    void SetItemAt(Item item, int index) {
        if (Has(index)) {
            _items[index] = std::move(item);
            ResetRow(index);
        }
    }
    void RemoveItemAt(int index) {
        if (Has(index)) {
            _items.erase(_items.begin() + index);
            RemoveRow(index);
        }
    }
    /// The scroll position survives a refill, as long as the list is not laid out while it is empty.
    void RemoveAllItems() {
        _items.clear();
        RemoveAllRows();
    }

    /// Null while the row is out of view.
    [[nodiscard]] std::shared_ptr<Renderer> RendererAt(int index) {
        return Has(index) ? std::static_pointer_cast<Renderer>(RendererOfRow(index)) : nullptr;
    }

private:
    [[nodiscard]] bool Has(int index) const { return index >= 0 && index < ItemCount(); }

    [[nodiscard]] std::string KindOf(int index) const final {
        return _kindRule ? _kindRule(_items[index]) : "";
    }

    [[nodiscard]] RendererPtr MakeRenderer(const std::string& kind) final {
        const auto factory = _factories.find(kind);
        return factory != _factories.end() ? factory->second() : nullptr;
    }

    void Bind(Control& control, int index) final {
        auto& renderer = static_cast<Renderer&>(control);
        renderer._data = _items[index];
        renderer._index = index;
        renderer.InvalidateData();
    }

    void Unbind(Control& control) final {
        auto& renderer = static_cast<Renderer&>(control);
        renderer._data.reset();
        renderer._index = -1;
        renderer.OnReleased();
    }

    std::vector<Item> _items;
    std::map<std::string, RendererFactory> _factories;
    KindRule _kindRule;
};

} // namespace controls
