/*
 * Checks that signals and guarded callbacks respect the lifetime of their owners, even when a
 * callback ends that lifetime itself.
 */
#include "engine/Signal.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Listener : Object {
    // The guard is made before any shared pointer owns the object, so it cannot take hold of its
    // owner here.
    Listener(Signal<int>& signal, int& total) : add(Guard([&total](int amount) { total += amount; })) {
        signal.Connect(this, add);
        add(1);
    }

    std::function<void(int)> add;
};

TEST(Signal, CallbacksMadeInAConstructorWorkUntilTheOwnerIsDisposedOrGone) {
    for (const bool dispose : {true, false}) {
        Signal<int> signal;
        int total = 0;
        auto listener = std::make_shared<Listener>(signal, total);
        // A copy, because the listener and its member may be gone when it is called. The total is
        // 1 from the constructor plus 10; the later 100 and 1000 are dropped.
        const auto add = listener->add;
        signal.Emit(10);
        dispose ? listener->Dispose() : listener.reset();
        signal.Emit(100);
        add(1000);
        EXPECT_EQ(total, 11);
    }
}

TEST(Signal, GuardKeepsItsOwnerAliveDuringTheCall) {
    auto owner = std::make_shared<Object>();
    const std::weak_ptr<Object> watch = owner;
    const auto survives = owner->Guard([&] {
        owner.reset();
        return !watch.expired();
    });
    EXPECT_TRUE(survives());
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(survives());
}

TEST(Signal, ListenersMayChangeOrDestroyItWhileItEmits) {
    auto signal = std::make_unique<Signal<>>();
    const auto owner = std::make_shared<Object>();
    std::string heard;
    Connection second;
    // The first emit gives "ac": b is cut off before its turn, and d and e wait. The second gives
    // "cd", as d destroys the signal before e.
    signal->ConnectOnce(owner, [&] {
        heard += "a";
        second.Disconnect();
        signal->Connect([&] {
            heard += "d";
            signal.reset();
        });
        signal->Connect([&] { heard += "e"; });
    });
    second = signal->Connect([&] { heard += "b"; });
    signal->Connect([&] { heard += "c"; });
    signal->Emit();
    signal->Emit();
    EXPECT_EQ(heard, "accd");
}

} // namespace
} // namespace engine
