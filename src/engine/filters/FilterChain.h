#pragma once

#include "engine/filters/Filter.h"

#include <vector>

namespace engine {

/// The filters of one display object, applied in order. The result is cached until something in it changes.
class FilterChain : public Object {
public:
    Signal<> changed;

    void AddFilter(std::shared_ptr<Filter> filter);
    void RemoveFilter(const Filter* filter);
    [[nodiscard]] const std::vector<std::shared_ptr<Filter>>& Filters() const { return _filters; }

    /// A frozen chain keeps showing its first result while the object changes, as behind a pop-up. It
    /// thaws when it loses a filter. Never freeze a text that may change.
    void SetFrozen(bool frozen);
    [[nodiscard]] bool IsFrozen() const { return _frozen; }

private:
    std::vector<std::shared_ptr<Filter>> _filters;
    bool _frozen = false;
};

} // namespace engine
