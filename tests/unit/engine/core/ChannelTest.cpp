/*
 * Checks that handlers may change a channel, or raise it again, in the middle of a raise.
 */
#include "engine/core/Channel.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(Channel, ARaiseCallsTheHandlersItBeganWithExceptThoseOfDestroyedOwners) {
    Channel<> channel;
    const Tracked owner;
    auto doomed = std::make_unique<Tracked>();
    std::string calls;
    // The first raise gives a and b: x is skipped because its owner is gone, while b still runs
    // after Clear. The new handler waits for the second raise, which gives n.
    channel.Add(&owner, [&] {
        calls += 'a';
        doomed.reset();
        channel.Clear();
        channel.Add(&owner, [&calls] { calls += 'n'; });
    });
    channel.Add(doomed.get(), [&calls] { calls += 'x'; });
    channel.Add(&owner, [&calls] { calls += 'b'; });

    channel.Raise();
    channel.Raise();
    EXPECT_EQ(calls, "abn");
}

TEST(Channel, RaisesNestAndRemovalLeavesOtherOwners) {
    Channel<int> channel;
    const Tracked first;
    const Tracked second;
    std::string calls;
    channel.Add(&first, [&channel](int depth) {
        // The inner raises finish before the second handler hears the outer one, so it notes 0, 1,
        // 2.
        if (depth > 0) channel.Raise(depth - 1);
    });
    channel.Add(&second, [&calls](int depth) { calls += std::to_string(depth); });

    channel.Raise(2);
    channel.Remove(&first);
    channel.Raise(7);
    EXPECT_EQ(calls, "0127");
}

}  // namespace
