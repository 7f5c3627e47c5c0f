/*
 * Pins down what happens when a handler subscribes, unsubscribes or throws while its event is
 * being raised.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using engine::Event;
using engine::EventToken;

TEST(Event, HandlersChangingTheListWhileRaisedTakeEffectAsDocumented) {
    Event<int> event;
    std::vector<int> calls;
    EventToken second = 0;
    event.Subscribe([&](int v) {
        calls.push_back(v);
        // In the first raise this removes the next handler in line, so 11 is missing although that
        // handler was subscribed when the raise began.
        event.Unsubscribe(second);
        event.Subscribe([&](int w) { calls.push_back(100 + w); });
    });
    second = event.Subscribe([&](int v) { calls.push_back(10 + v); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // The handler added in raise 1 now gives 100 + 2 = 102. The one added during raise 2 waits, or
    // 102 would appear twice.
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 102}));
}

TEST(Event, AThrowingHandlerLeavesTheEventUsable) {
    Event<> event;
    int calls = 0;
    EventToken thrower = event.Subscribe([] { throw std::runtime_error("boom"); });
    auto captured = std::make_shared<int>(0);
    EventToken holder = event.Subscribe([captured, &calls] { ++calls; });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    event.Unsubscribe(thrower);
    event.Invoke();
    EXPECT_EQ(calls, 1);
    // Removed outside a raise, a handler is let go at once with what it holds.
    event.Unsubscribe(holder);
    EXPECT_EQ(captured.use_count(), 1);
}
