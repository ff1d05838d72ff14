/*
 * Keeps a list of named rows beside the juggler, so that timed items can be found and stopped by
 * name. Add puts an item in both and RemoveContent takes it out of both; the other functions that
 * start or stop registered items lead to these two. The list is tidied on each access through
 * Rows, so an item that has finished by itself needs no separate removal.
 */
#include "core/timing/GameJuggler.h"

#include "core/App.h"
#include "core/Debug.h"
#include "core/RunLocal.h"
#include "engine/animation/DelayedCall.h"
#include "engine/animation/Juggler.h"
#include "utils/Maths.h"

#include <algorithm>
#include <vector>

namespace wickerlore::GameJuggler {
namespace {

constexpr double largestRandomID = 1'000'000'000;

struct GameJugglerEntry {
    std::shared_ptr<engine::Animatable> item;
    std::string identifier;
    bool removeOnScreenChange = true;
};

/// The rows in the order of their registration, less those whose item has finished.
std::vector<GameJugglerEntry>& Rows() {
    auto& rows = RunLocal<std::vector<GameJugglerEntry>>();
    // An iterator into the list is good only until the next call of Rows, which may erase.
    std::erase_if(rows, [](const GameJugglerEntry& row) { return row.item->IsFinished(); });
    return rows;
}

std::string WithRandomSuffix(const engine::Animatable& content, const std::string& ID) {
    const auto* call = dynamic_cast<const engine::DelayedCall*>(&content);
    if (call != nullptr && call->IsEndless()) {
        Debug::Trace(
            "[GameJuggler] Warning: Cannot append random ID for ({}) - delayed call has an unlimited "
            "repeat count - please give it an actual unique ID!",
            ID);
        return ID;
    }
    // For example, "spark" may become "spark-48213", so the caller needs the returned identifier
    // to find the item again.
    return ID + "-" + Maths::NumberText(Maths::RandomNumberBetween(App::Random(), 1, largestRandomID));
}

} // namespace

std::string Add(std::shared_ptr<engine::Animatable> content, std::string ID, AddOptions options) {
    if (options.appendRandomID) {
        ID = WithRandomSuffix(*content, ID);
    }
    // A duplicate is accepted in every mode, and a lookup then gives the oldest row. The test
    // comes before the new row goes in, or it would find that row itself.
    if (App::CurrentMode() == Mode::Debug && GetContentByID(ID)) {
        Debug::Trace("[GameJuggler] Warning: A duplicate ID exists for ({}) - try to use UNIQUE names!", ID);
    }
    // The list takes a copy of the pointer and the juggler gets the moved one, so this line must
    // come first.
    Rows().push_back({content, ID, options.removeOnScreenChange});
    App::Juggler().Add(std::move(content));
    return ID;
}

std::shared_ptr<engine::DelayedCall> DelayCall(std::string ID, double seconds, std::function<void()> function,
                                               AddOptions options) {
    auto call = std::make_shared<engine::DelayedCall>(std::move(function), seconds);
    Add(call, std::move(ID), options);
    return call;
}

std::shared_ptr<engine::DelayedCall> RepeatCall(std::string ID, double period, std::function<void()> function,
                                                AddOptions options) {
    auto call =
        std::make_shared<engine::DelayedCall>(std::move(function), period, engine::DelayedCall::endless);
    Add(call, std::move(ID), options);
    return call;
}

std::shared_ptr<engine::Animatable> GetContentByID(std::string_view ID) {
    const auto& rows = Rows();
    const auto row = std::ranges::find(rows, ID, &GameJugglerEntry::identifier);
    // An empty ID finds nothing, even if a row was registered without a name.
    return ID.empty() || row == rows.end() ? nullptr : row->item;
}

void RemoveContentByID(std::string_view ID) {
    // The shared pointer keeps the item alive while RemoveContent compares its address.
    if (const auto content = GetContentByID(ID)) {
        RemoveContent(content.get());
    }
}

void RemoveContent(const engine::Animatable* content) {
    App::Juggler().Remove(content);
    auto& rows = Rows();
    const auto row = std::ranges::find(rows, content, [](const auto& entry) { return entry.item.get(); });
    if (row != rows.end()) {
        // Held until the list is whole again, since an item's destructor may use the registry.
        const auto item = row->item;
        rows.erase(row);
    }
}

void RemoveAll() {
    // A copy, because RemoveContent erases from the list itself. It also keeps the items alive
    // until the loop ends.
    const auto rows = Rows();
    // Newest first. The reversing view that the check proposes does not build with this standard library.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->removeOnScreenChange) {
            RemoveContent(row->item.get());
        }
    }
}

void RemoveTweensFromTarget(const engine::Object* target) {
    App::Juggler().RemoveTweens(target);
}

std::string GetGameJugglerContentsDebugDisplay() {
    std::string display;
    for (const GameJugglerEntry& row : Rows()) {
        display += (display.empty() ? "" : ", ") + row.identifier;
    }
    return display;
}

} // namespace wickerlore::GameJuggler
