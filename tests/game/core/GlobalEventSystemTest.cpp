/*
 * Drives the process-wide event table through listeners that write their labels to one shared log,
 * so the order of calls can be compared as a list. Some handlers bind, unbind or fire while a
 * firing is under way, which is where the ordering rules show. The table outlives each test while
 * the listeners are members of the fixture, so teardown has to take their handlers out again.
 */
#include "game/core/GlobalEventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game::Core {
namespace {

constexpr const char* OUTER = "test.global.outer";
constexpr const char* INNER = "test.global.inner";

// Set log before any handler runs, and other before OnBindOther or OnUnbindOtherFromOuter is
// fired: none of them checks for null.
struct GlobalListener {
    std::string label;
    std::vector<std::string>* log = nullptr;
    GlobalListener* other = nullptr;
    EventObject* lastSender = nullptr;

    void OnRecord(BaseEvent& evt) {
        log->push_back(label);
        lastSender = evt.sender;
    }
    void OnUnbindSelf(BaseEvent&) {
        log->push_back(label);
        // Handlers are matched by object and method together, so this newly built one equals the
        // one that was bound.
        GlobalEventSystem::UnBind(OUTER, EventObjectHandler(this, &GlobalListener::OnUnbindSelf));
    }
    void OnBindOther(BaseEvent&) {
        log->push_back(label);
        GlobalEventSystem::Bind(OUTER, EventObjectHandler(other, &GlobalListener::OnRecord));
    }
    void OnUnbindOtherFromOuter(BaseEvent&) {
        log->push_back(label);
        GlobalEventSystem::UnBind(OUTER, EventObjectHandler(other, &GlobalListener::OnRecord));
    }
    void OnFireInner(BaseEvent&) {
        // The two marks bracket whatever the inner firing logs, which shows that it ran inside
        // this call.
        log->push_back(label + ".begin");
        BaseEvent inner(INNER);
        GlobalEventSystem::Fire(inner);
        log->push_back(label + ".end");
    }
};

using Log = std::vector<std::string>;

class GlobalEventSystemTest : public ::testing::Test {
protected:
    // The global table is never cleared: leave no handler of these listeners
    // behind, whatever a test or its handlers bound.
    void TearDown() override {
        using Operation = void (GlobalListener::*)(BaseEvent&);
        // A handler method missing here could stay bound to a destroyed listener, so add each new
        // one to this list.
        const Operation operations[] = {&GlobalListener::OnRecord, &GlobalListener::OnUnbindSelf,
                                        &GlobalListener::OnBindOther, &GlobalListener::OnUnbindOtherFromOuter,
                                        &GlobalListener::OnFireInner};
        for (const char* eventName : {OUTER, INNER}) {
            for (GlobalListener* listener : {&a, &b, &c, &d}) {
                for (Operation operation : operations) {
                    // For a pair that was not bound, UnBind just returns false.
                    GlobalEventSystem::UnBind(eventName, EventObjectHandler(listener, operation));
                }
            }
        }
    }

    std::vector<std::string> FireOuter() {
        // Clearing first makes the returned copy cover this firing alone, so tests can call this
        // repeatedly and compare each round.
        log.clear();
        BaseEvent evt(OUTER);
        GlobalEventSystem::Fire(evt);
        return log;
    }

    std::vector<std::string> log;
    GlobalListener a{"a", &log};
    GlobalListener b{"b", &log};
    GlobalListener c{"c", &log};
    GlobalListener d{"d", &log};
};

// OUTER would not do here: once bound, a name keeps its entry even after its handlers are gone,
// and Fire then returns true.
TEST_F(GlobalEventSystemTest, FireOnANameNeverBoundIsFalse) {
    BaseEvent evt("test.global.never_bound");
    EXPECT_FALSE(GlobalEventSystem::Fire(evt));
}

TEST_F(GlobalEventSystemTest, BindRefusesDuplicatesAndCallsInBindOrderWithoutSender) {
    // Binding b before a tells bind order apart from label order. The refused third bind leaves b
    // with one call, not two.
    EXPECT_TRUE(GlobalEventSystem::Bind(OUTER, EventObjectHandler(&b, &GlobalListener::OnRecord)));
    EXPECT_TRUE(GlobalEventSystem::Bind(OUTER, EventObjectHandler(&a, &GlobalListener::OnRecord)));
    EXPECT_FALSE(GlobalEventSystem::Bind(OUTER, EventObjectHandler(&b, &GlobalListener::OnRecord)));

    BaseEvent evt(OUTER);
    EXPECT_TRUE(GlobalEventSystem::Fire(evt));
    EXPECT_EQ(log, Log({"b", "a"}));
    EXPECT_EQ(evt.sender, nullptr);
    EXPECT_EQ(a.lastSender, nullptr);
}

TEST_F(GlobalEventSystemTest, UnBindRemovesOnlyAnEqualHandlerAndKeepsTheEntry) {
    EXPECT_FALSE(
        GlobalEventSystem::UnBind("test.global.never_bound", EventObjectHandler(&a, &GlobalListener::OnRecord)));

    GlobalEventSystem::Bind(OUTER, EventObjectHandler(&a, &GlobalListener::OnRecord));
    EXPECT_FALSE(GlobalEventSystem::UnBind(OUTER, EventObjectHandler(&b, &GlobalListener::OnRecord)));
    EXPECT_FALSE(GlobalEventSystem::UnBind(OUTER, EventObjectHandler(&a, &GlobalListener::OnFireInner)));
    EXPECT_TRUE(GlobalEventSystem::UnBind(OUTER, EventObjectHandler(&a, &GlobalListener::OnRecord)));
    EXPECT_FALSE(GlobalEventSystem::UnBind(OUTER, EventObjectHandler(&a, &GlobalListener::OnRecord)));

    // True with an empty log: the result of Fire says that the name has an entry, not that a
    // handler ran.
    BaseEvent evt(OUTER);
    EXPECT_TRUE(GlobalEventSystem::Fire(evt));
    EXPECT_TRUE(log.empty());
}

TEST_F(GlobalEventSystemTest, SelfUnbindingHandlerIsFollowedByTheRestOfThatFiring) {
    GlobalEventSystem::Bind(OUTER, EventObjectHandler(&a, &GlobalListener::OnUnbindSelf));
    GlobalEventSystem::Bind(OUTER, EventObjectHandler(&b, &GlobalListener::OnRecord));
    // Removing a in the middle of the firing must not make the loop skip b.
    EXPECT_EQ(FireOuter(), Log({"a", "b"}));
    EXPECT_EQ(FireOuter(), Log({"b"}));
}

TEST_F(GlobalEventSystemTest, HandlerBoundDuringAFiringIsFirstCalledByTheNext) {
    a.other = &b;
    GlobalEventSystem::Bind(OUTER, EventObjectHandler(&a, &GlobalListener::OnBindOther));
    EXPECT_EQ(FireOuter(), Log({"a"}));
    // The second firing calls OnBindOther again, but b is already bound, so that bind is refused
    // and b is logged once.
    EXPECT_EQ(FireOuter(), Log({"a", "b"}));
}

TEST_F(GlobalEventSystemTest, NestedFiringRunsToItsEndBeforeTheOuterGoesOn) {
    GlobalEventSystem::Bind(OUTER, EventObjectHandler(&a, &GlobalListener::OnFireInner));
    GlobalEventSystem::Bind(OUTER, EventObjectHandler(&b, &GlobalListener::OnRecord));
    GlobalEventSystem::Bind(INNER, EventObjectHandler(&c, &GlobalListener::OnRecord));
    GlobalEventSystem::Bind(INNER, EventObjectHandler(&d, &GlobalListener::OnRecord));
    EXPECT_EQ(FireOuter(), Log({"a.begin", "c", "d", "a.end", "b"}));
}

TEST_F(GlobalEventSystemTest, NestedFiringLeavesTheOuterCopyUntouched) {
    // During the outer firing, c removes b from OUTER before b has had its turn. The first round
    // still calls b, and the removal shows only in the second.
    c.other = &b;
    GlobalEventSystem::Bind(OUTER, EventObjectHandler(&a, &GlobalListener::OnFireInner));
    GlobalEventSystem::Bind(OUTER, EventObjectHandler(&b, &GlobalListener::OnRecord));
    GlobalEventSystem::Bind(INNER, EventObjectHandler(&c, &GlobalListener::OnUnbindOtherFromOuter));
    EXPECT_EQ(FireOuter(), Log({"a.begin", "c", "a.end", "b"}));
    EXPECT_EQ(FireOuter(), Log({"a.begin", "c", "a.end"}));
}

}  // namespace
}  // namespace Game::Core
