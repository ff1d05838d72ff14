/*
 * Passes on the changed signal of each filter as the chain's own, so a listener need only watch
 * the chain.
 */
#include "engine/filters/FilterChain.h"

#include <algorithm>

namespace engine {

void FilterChain::AddFilter(std::shared_ptr<Filter> filter) {
    if (filter) {
        filter->changed.Connect(this, [this] { changed.Emit(); });
        _filters.push_back(std::move(filter));
        changed.Emit();
    }
}

void FilterChain::RemoveFilter(const Filter* filter) {
    const auto found = std::ranges::find_if(_filters, [&](const auto& each) { return each.get() == filter; });
    // A filter that is not in the chain changes nothing, so a frozen chain stays frozen.
    if (found != _filters.end()) {
        (*found)->changed.Disconnect(this);
        _filters.erase(found);
        _frozen = false;
        changed.Emit();
    }
}

void FilterChain::SetFrozen(bool frozen) {
    if (std::exchange(_frozen, frozen) != frozen) {
        changed.Emit();
    }
}

} // namespace engine
