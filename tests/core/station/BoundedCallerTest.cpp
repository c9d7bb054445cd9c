#include "station/BoundedCaller.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

using namespace oribel;
using namespace std::chrono_literals;

namespace {

struct ReturningCase {
    const char* name;
    std::function<void(int&)> call;
    int effect; // what the call left in its result
};

} // namespace

TEST(BoundedCaller, ACallThatReturnsIsWaitedForAndTheNextOneRuns) {
    const ReturningCase cases[] = {
        {"returns", [](int& result) { result = 7; }, 7},
        {"takes its time",
         [](int& result) {
             std::this_thread::sleep_for(20ms);
             result = 8;
         },
         8},
        {"throws", [](int&) { throw std::runtime_error("serveur"); }, 0},
    };
    for (const ReturningCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoundedCaller caller(1h);
        auto result = std::make_shared<int>(0);
        EXPECT_TRUE(caller.run([result, call = c.call] { call(*result); }));
        EXPECT_EQ(*result, c.effect);
        EXPECT_FALSE(caller.waiting());
        // Nothing of the call is left on its thread once it has returned.
        EXPECT_EQ(result.use_count(), 1);
        bool ran = false;
        EXPECT_TRUE(caller.run([&ran] { ran = true; }));
        EXPECT_TRUE(ran);
    }
}

TEST(BoundedCaller, ACallThatHangsIsLeftAndLaterCallsGiveUpUntilItReturns) {
    BoundedCaller caller(10ms);
    std::promise<void> answer;
    std::shared_future<void> answered = answer.get_future().share();
    auto owned = std::make_shared<int>(1);
    const std::weak_ptr<int> ownedByTheCall = owned;
    EXPECT_FALSE(caller.run([answered, owned = std::move(owned)] { answered.wait(); }));
    EXPECT_TRUE(caller.waiting());

    // The first question is still unanswered: the next call is not even started.
    std::atomic<bool> secondStarted = false;
    EXPECT_FALSE(caller.run([&secondStarted] { secondStarted = true; }));
    EXPECT_TRUE(caller.waiting());

    // Once the service answers, the hung call finishes on its own thread and releases what it holds.
    answer.set_value();
    while (caller.waiting())
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(ownedByTheCall.expired());

    // Calls run again (whether this one beats the short deadline does not matter here).
    std::atomic<bool> thirdStarted = false;
    caller.run([&thirdStarted] { thirdStarted = true; });
    while (caller.waiting())
        std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(thirdStarted);
    EXPECT_FALSE(secondStarted);
}

// A call started in the background: the caller goes on at once, can tell where the call stands, and waits
// for it later only up to the deadline counted from the start.
TEST(BoundedCaller, ACallStartedInTheBackgroundIsWaitedForLaterWithinItsDeadline) {
    using Progress = BoundedCaller::Progress;
    for (const bool answers : {true, false}) {
        SCOPED_TRACE(answers ? "answers" : "never answers in time");
        BoundedCaller caller(answers ? 1h : 20ms);
        EXPECT_EQ(caller.progress(), Progress::Returned);
        std::promise<void> answer;
        std::shared_future<void> answered = answer.get_future().share();
        auto result = std::make_shared<int>(0);
        ASSERT_TRUE(caller.start([answered, result] {
            answered.wait();
            *result = 5;
        }));
        if (answers) {
            EXPECT_EQ(caller.progress(), Progress::Running);
            EXPECT_FALSE(caller.start([] {})) << "one call at a time";
            answer.set_value();
            EXPECT_TRUE(caller.wait());
            EXPECT_EQ(*result, 5);
        } else {
            EXPECT_FALSE(caller.wait());
            EXPECT_EQ(caller.progress(), Progress::Overdue);
            EXPECT_FALSE(caller.wait());
            answer.set_value();
            while (caller.waiting())
                std::this_thread::sleep_for(1ms);
            EXPECT_TRUE(caller.wait());
        }
        EXPECT_EQ(caller.progress(), Progress::Returned);
    }
}
