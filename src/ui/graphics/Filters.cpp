/*
 * Records each filter twice: in its target's chain, which the object is drawn with, and in one
 * list that removal and counting search. Adding goes through `Apply`, which writes both, and
 * removal through `RemoveWhere`, which clears the list first and the chains after. Going round
 * either would let the two records drift apart. The list refers to targets weakly, so a filter
 * does not keep its object alive.
 */
#include "ui/graphics/Filters.h"

#include "core/RunLocal.h"
#include "core/display/Scale.h"
#include "engine/filters/FilterChain.h"
#include "ui/graphics/EffectRegistry.h"

#include <algorithm>
#include <vector>

namespace wickerlore::Filters {

namespace {

using engine::DisplayObject;

// One row for each filter, so an object with a blur and a glow has two.
struct AppliedFilter {
    engine::WeakRef<DisplayObject> target;
    std::shared_ptr<engine::Filter> filter;
    FilterType type;
};

std::vector<AppliedFilter>& Applied() {
    auto& applied = RunLocal<std::vector<AppliedFilter>>();
    // Drops the rows of dead targets on every access. A call may therefore shift the rows, so
    // don't keep an iterator from one call across the next.
    std::erase_if(applied, [](const AppliedFilter& row) { return !row.target.IsAlive(); });
    return applied;
}

/// The chain owns the listeners, so they end when it is dropped.
engine::FilterChain& ChainOf(DisplayObject& target) {
    // The listeners are connected only along with a new chain, so a second filter on the same
    // object does not connect them again. `Remove` drops the chain with its last filter, and the
    // next filter starts afresh.
    if (!target.Filters()) {
        const auto chain = std::make_shared<engine::FilterChain>();
        const auto removeThis = [&target] { RemoveFilters(&target); };
        target.removed.Connect(chain, removeThis);
        target.removedFromStage.Connect(chain, removeThis);
        target.SetFilters(chain);
    }
    return *target.Filters();
}

template <typename Filter>
std::shared_ptr<Filter> Apply(DisplayObject& target, std::shared_ptr<Filter> filter, FilterType type) {
    ChainOf(target).AddFilter(filter);
    Applied().push_back({target, filter, type});
    return filter;
}

void Remove(const AppliedFilter& row) {
    const auto target = row.target.Lock();
    // The target may have died or lost its chain by now; then only the filter itself is left to
    // dispose.
    if (const auto chain = target ? target->Filters() : nullptr) {
        chain->RemoveFilter(row.filter.get());
        if (chain->Filters().empty()) {
            target->SetFilters(nullptr);
            chain->Dispose();
        }
    }
    row.filter->Dispose();
}

template <typename Predicate>
void RemoveWhere(Predicate matches) {
    // Takes the rows out before disposing anything, so a removal that is triggered meanwhile finds
    // them gone and the list is not changed under a running loop. The copies also keep the filter
    // alive while `RemoveFilter` still compares its address.
    std::vector<AppliedFilter> taken;
    std::ranges::copy_if(Applied(), std::back_inserter(taken), matches);
    std::erase_if(Applied(), matches);
    std::ranges::for_each(taken, Remove);
}

} // namespace

std::shared_ptr<engine::BlurFilter> ApplyFilter(DisplayObject& target, const Blur& blur) {
    auto filter = std::make_shared<engine::BlurFilter>(Scale::GetRescaledValue(blur.blurX),
                                                       Scale::GetRescaledValue(blur.blurY));
    Apply(target, filter, FilterType::Blur);
    // Must follow `Apply`, which creates the chain if there is none. Freezing is set on the chain,
    // so it covers the object's other filters as well.
    if (blur.frozen) {
        target.Filters()->SetFrozen(true);
    }
    return filter;
}

std::shared_ptr<engine::GlowFilter> ApplyFilter(DisplayObject& target, const Glow& glow) {
    return Apply(target,
                 std::make_shared<engine::GlowFilter>(glow.color, Scale::GetRescaledValue(glow.strength),
                                                      Scale::GetRescaledValue(glow.blur)),
                 FilterType::Glow);
}

std::shared_ptr<engine::ColorMatrixFilter> ApplyFilter(DisplayObject& target, const Tint& tint) {
    auto filter = std::make_shared<engine::ColorMatrixFilter>();
    filter->Tint(tint.color, tint.amount);
    return Apply(target, std::move(filter), FilterType::ColorMatrix);
}

std::shared_ptr<engine::Filter> ApplyFilter(DisplayObject& target, Fragment /*unchanged*/) {
    return Apply(target, std::make_shared<engine::Filter>(), FilterType::Fragment);
}

void RemoveFilters(const DisplayObject* target, std::optional<FilterType> type) {
    RemoveWhere([&](const AppliedFilter& row) {
        // With no target and `Blur`, this clears the blurs of every object; with a target and no
        // type, all filters of that one.
        return (target == nullptr || row.target.Is(target)) && type.value_or(row.type) == row.type;
    });
}

void RemoveFilter(const engine::Filter& filter) {
    RemoveWhere([&](const AppliedFilter& row) { return row.filter.get() == &filter; });
}

std::string GetFiltersDebugDisplay() {
    return DescribeCounts<FilterType>(
        [](FilterType type) { return std::ranges::count(Applied(), type, &AppliedFilter::type); });
}

} // namespace wickerlore::Filters
