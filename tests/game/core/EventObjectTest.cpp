/*
 * Checks how EventObject binds, fires and unbinds handlers, when two EventObjectHandlers count as
 * equal, and what an EventParameter holds. Listeners write their label to a shared log when
 * called, so comparing the log shows who was called and in which order. Some of them change the
 * source's bindings while it is firing, which shows that a firing keeps to the handlers bound when
 * it began. Equality matters throughout, because Bind refuses duplicates and UnBind finds its
 * target by comparing handlers.
 */
#include "game/core/EventObject.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace Game::Core {
namespace {

constexpr const char* EVENT = "test.event";

// A target for handlers, with one method for each thing a handler may do during a firing. The
// pointers are not owned. The methods write through log, so it must be set before any of them is
// called; source and other are needed only by the methods that use them.
struct Listener {
    std::string label;
    std::vector<std::string>* log = nullptr;
    EventObject* source = nullptr;
    // The listener that OnUnbindOther and OnBindOther act on; a test sets it before firing.
    Listener* other = nullptr;
    EventObject* lastSender = nullptr;
    EventParameter lastParameters{};

    void OnRecord(BaseEvent& evt) {
        log->push_back(label);
        // Sender and parameters are copied, so they can be checked after the event itself is gone.
        lastSender = evt.sender;
        lastParameters = evt.parameters;
    }
    void OnUnbindSelf(BaseEvent&) {
        log->push_back(label);
        // A new handler is built here rather than kept from Bind; it matches because it names the
        // same object and method.
        source->UnBind(EVENT, EventObjectHandler(this, &Listener::OnUnbindSelf));
    }
    void OnUnbindOther(BaseEvent&) {
        log->push_back(label);
        source->UnBind(EVENT, EventObjectHandler(other, &Listener::OnRecord));
    }
    void OnBindOther(BaseEvent&) {
        log->push_back(label);
        source->Bind(EVENT, EventObjectHandler(other, &Listener::OnRecord));
    }
    void OnDestroySource(BaseEvent&) {
        log->push_back(label);
        source->Destroy();
    }
};

class EventObjectTest : public ::testing::Test {
protected:
    // Clears the log first, so the result lists only the calls of this one firing, in order.
    std::vector<std::string> FireOnce() {
        log.clear();
        BaseEvent evt(EVENT);
        source.Fire(evt);
        return log;
    }

    std::vector<std::string> log;
    EventObject source;
    // The listeners share the fixture's log and source; other stays null until a test sets it.
    Listener a{"a", &log, &source};
    Listener b{"b", &log, &source};
    Listener c{"c", &log, &source};
};

using Log = std::vector<std::string>;

// The two handlers are separate objects but equal, so the second Bind returns false and the
// listener is called once. Under another event name the same handler is accepted, so duplicates
// are judged per event.
TEST_F(EventObjectTest, DuplicateBindThroughSeparateHandlersIsRefused) {
    EXPECT_TRUE(source.Bind(EVENT, EventObjectHandler(&a, &Listener::OnRecord)));
    EXPECT_FALSE(source.Bind(EVENT, EventObjectHandler(&a, &Listener::OnRecord)));
    EXPECT_EQ(FireOnce(), Log({"a"}));
    EXPECT_TRUE(source.Bind("test.other_event", EventObjectHandler(&a, &Listener::OnRecord)));
}

// Binding in the order c, a, b rules out an order by label or by address.
TEST_F(EventObjectTest, HandlersAreCalledInBindOrder) {
    source.Bind(EVENT, EventObjectHandler(&c, &Listener::OnRecord));
    source.Bind(EVENT, EventObjectHandler(&a, &Listener::OnRecord));
    source.Bind(EVENT, EventObjectHandler(&b, &Listener::OnRecord));
    EXPECT_EQ(FireOnce(), Log({"c", "a", "b"}));
}

// A handler that differs in the object or in the method removes nothing. The right one is removed
// once, and a second attempt returns false.
TEST_F(EventObjectTest, UnBindRemovesOnlyAnEqualHandler) {
    EXPECT_FALSE(source.UnBind(EVENT, EventObjectHandler(&a, &Listener::OnRecord)));

    source.Bind(EVENT, EventObjectHandler(&a, &Listener::OnRecord));
    EXPECT_FALSE(source.UnBind(EVENT, EventObjectHandler(&b, &Listener::OnRecord)));
    EXPECT_FALSE(source.UnBind(EVENT, EventObjectHandler(&a, &Listener::OnBindOther)));
    EXPECT_EQ(FireOnce(), Log({"a"}));

    EXPECT_TRUE(source.UnBind(EVENT, EventObjectHandler(&a, &Listener::OnRecord)));
    EXPECT_FALSE(source.UnBind(EVENT, EventObjectHandler(&a, &Listener::OnRecord)));
    EXPECT_EQ(FireOnce(), Log());
}

// Removing the running handler must not make the firing skip the next one: b is still called, and
// a is missing only from the second firing.
TEST_F(EventObjectTest, SelfUnbindingHandlerIsFollowedByTheRestOfThatFiring) {
    source.Bind(EVENT, EventObjectHandler(&a, &Listener::OnUnbindSelf));
    source.Bind(EVENT, EventObjectHandler(&b, &Listener::OnRecord));
    EXPECT_EQ(FireOnce(), Log({"a", "b"}));
    EXPECT_EQ(FireOnce(), Log({"b"}));
}

// The firing works on the handlers as they were when it began, so b is called although a has just
// unbound it. Code that unbinds a handler must therefore expect one more call from a firing in
// progress.
TEST_F(EventObjectTest, HandlerUnboundDuringAFiringIsStillCalledByIt) {
    a.other = &b;
    source.Bind(EVENT, EventObjectHandler(&a, &Listener::OnUnbindOther));
    source.Bind(EVENT, EventObjectHandler(&b, &Listener::OnRecord));
    EXPECT_EQ(FireOnce(), Log({"a", "b"}));
    EXPECT_EQ(FireOnce(), Log({"a"}));
}

TEST_F(EventObjectTest, HandlerBoundDuringAFiringIsFirstCalledByTheNext) {
    a.other = &b;
    source.Bind(EVENT, EventObjectHandler(&a, &Listener::OnBindOther));
    EXPECT_EQ(FireOnce(), Log({"a"}));
    // During this firing a binds b again, which is refused as a duplicate, so b appears only once.
    EXPECT_EQ(FireOnce(), Log({"a", "b"}));
}

TEST_F(EventObjectTest, FireResultAndSenderStamp) {
    // An event that was never bound has no entry. One whose last handler was unbound keeps its
    // entry with an empty list, and Fire treats the two differently.
    enum class Setup { NoEntry, EmptyList, BoundHandler };
    struct Case {
        const char* description;
        Setup setup;
        bool expectedResult;
        bool expectStamped;
    };
    const Case cases[] = {
        {"no entry", Setup::NoEntry, false, false},
        {"entry whose list became empty", Setup::EmptyList, true, true},
        {"bound handler", Setup::BoundHandler, true, true},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        // Each case uses its own object, so an entry left by one case cannot affect the next.
        EventObject object;
        Listener listener{"l", &log, &object};
        EventObjectHandler handler(&listener, &Listener::OnRecord);
        if (testCase.setup != Setup::NoEntry) {
            object.Bind(EVENT, handler);
        }
        if (testCase.setup == Setup::EmptyList) {
            object.UnBind(EVENT, handler);
        }

        BaseEvent evt(EVENT);
        EXPECT_EQ(object.Fire(evt), testCase.expectedResult);
        EXPECT_EQ(evt.sender, testCase.expectStamped ? &object : nullptr);
        if (testCase.setup == Setup::BoundHandler) {
            EXPECT_EQ(listener.lastSender, &object);
        }
    }
}

// After Destroy the bound handler is not called, the event's sender stays null, and further
// binding and unbinding are refused.
TEST_F(EventObjectTest, DestroyedObjectRefusesEverything) {
    EventObjectHandler handler(&a, &Listener::OnRecord);
    source.Bind(EVENT, handler);
    source.Destroy();

    BaseEvent evt(EVENT);
    EXPECT_FALSE(source.Fire(evt));
    EXPECT_EQ(evt.sender, nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(source.Bind(EVENT, handler));
    EXPECT_FALSE(source.UnBind(EVENT, handler));
}

// Destroying the source from a handler takes effect for later firings only: b still gets its call
// and Fire returns true, while the next Fire returns false.
TEST_F(EventObjectTest, HandlerDestroyingTheSourceLetsTheFiringFinish) {
    source.Bind(EVENT, EventObjectHandler(&a, &Listener::OnDestroySource));
    source.Bind(EVENT, EventObjectHandler(&b, &Listener::OnRecord));
    BaseEvent evt(EVENT);
    EXPECT_TRUE(source.Fire(evt));
    EXPECT_EQ(log, Log({"a", "b"}));
    EXPECT_FALSE(source.Fire(evt));
}

TEST_F(EventObjectTest, HandlerReceivesTheFiredParameters) {
    source.Bind(EVENT, EventObjectHandler(&a, &Listener::OnRecord));
    // The element types matter, because reading is strict: 42 is stored as unsigned and must be
    // read with AsUInt.
    BaseEvent evt(EVENT, EventParameter::Array({std::uint32_t{42}, true, 0.75f}));
    ASSERT_TRUE(source.Fire(evt));
    ASSERT_EQ(a.lastParameters.Count(), 3u);
    EXPECT_EQ(a.lastParameters.At(0).AsUInt(), 42u);
    EXPECT_TRUE(a.lastParameters.At(1).AsBool());
    EXPECT_FLOAT_EQ(a.lastParameters.At(2).AsFloat(), 0.75f);
}

// Gives the equality tests two virtual methods and a plain one. The calls list lies in the base,
// so an override records in the same place.
struct Base {
    virtual ~Base() = default;
    virtual void OnFirst(BaseEvent&) { calls.push_back("base.first"); }
    virtual void OnSecond(BaseEvent&) { calls.push_back("base.second"); }
    void OnPlain(BaseEvent&) { calls.push_back("base.plain"); }
    std::vector<std::string> calls;
};

struct Derived : Base {
    void OnFirst(BaseEvent&) override { calls.push_back("derived.first"); }
    // Hides the base operation of that name: another operation.
    void OnPlain(BaseEvent&) { calls.push_back("derived.plain"); }
};

// A pair of handlers with the expected answer; the description appears in the message when a case
// fails.
struct EqualityCase {
    const char* description;
    EventObjectHandler left;
    EventObjectHandler right;
    bool equal;
};

// Equality both ways round.
void ExpectEquality(std::span<const EqualityCase> cases) {
    for (const EqualityCase& testCase : cases) {
        SCOPED_TRACE(testCase.description);
        EXPECT_EQ(testCase.left == testCase.right, testCase.equal);
        EXPECT_EQ(testCase.right == testCase.left, testCase.equal);
    }
}

TEST(EventObjectHandlerTest, EqualityMeansSameOperationOnSameObject) {
    // These listeners have no log, so their handlers may be compared but not called.
    Listener one{"one"};
    Listener two{"two"};
    const EqualityCase cases[] = {
        {"same operation, same object", EventObjectHandler(&one, &Listener::OnRecord),
         EventObjectHandler(&one, &Listener::OnRecord), true},
        {"same operation, other object", EventObjectHandler(&one, &Listener::OnRecord),
         EventObjectHandler(&two, &Listener::OnRecord), false},
        {"other operation, same object", EventObjectHandler(&one, &Listener::OnRecord),
         EventObjectHandler(&one, &Listener::OnUnbindSelf), false},
    };
    ExpectEquality(cases);
}

// Naming a virtual method through the base or the derived class gives the same operation, whereas
// a plain method hidden by one of the same name is a different one. The object must match as well.
TEST(EventObjectHandlerTest, VirtualOperationsCompareByOperationAndCallTheOverride) {
    Derived derived;
    Derived other;
    Base* asBase = &derived;
    const EqualityCase cases[] = {
        {"base operation through both pointers", EventObjectHandler(&derived, &Base::OnFirst),
         EventObjectHandler(asBase, &Base::OnFirst), true},
        {"override named through the base and the derived class", EventObjectHandler(&derived, &Base::OnFirst),
         EventObjectHandler(&derived, &Derived::OnFirst), true},
        {"the same through the base pointer", EventObjectHandler(asBase, &Base::OnFirst),
         EventObjectHandler(&derived, &Derived::OnFirst), true},
        {"override on another object", EventObjectHandler(&derived, &Base::OnFirst),
         EventObjectHandler(&other, &Derived::OnFirst), false},
        {"two virtual operations", EventObjectHandler(&derived, &Base::OnFirst),
         EventObjectHandler(&derived, &Base::OnSecond), false},
        {"a hidden operation of the same name", EventObjectHandler(&derived, &Base::OnPlain),
         EventObjectHandler(&derived, &Derived::OnPlain), false},
    };
    ExpectEquality(cases);

    BaseEvent evt(EVENT);
    // Called through the base pointer, OnFirst reaches the override, while OnSecond, which Derived
    // does not override, runs the base version.
    EventObjectHandler(asBase, &Base::OnFirst)(evt);
    EventObjectHandler(asBase, &Base::OnSecond)(evt);
    EXPECT_EQ(derived.calls, Log({"derived.first", "base.second"}));
}

// The equality of overrides carries over to binding: the second Bind is a duplicate, and a handler
// bound through the base can be unbound through the derived class. The last check shows that only
// one entry existed.
TEST_F(EventObjectTest, AnOverrideBoundThroughTheBaseAndTheDerivedClassIsOneHandler) {
    Derived derived;
    EXPECT_TRUE(source.Bind(EVENT, EventObjectHandler(&derived, &Base::OnFirst)));
    EXPECT_FALSE(source.Bind(EVENT, EventObjectHandler(&derived, &Derived::OnFirst)));

    BaseEvent evt(EVENT);
    source.Fire(evt);
    EXPECT_EQ(derived.calls, Log({"derived.first"}));

    EXPECT_TRUE(source.UnBind(EVENT, EventObjectHandler(&derived, &Derived::OnFirst)));
    EXPECT_FALSE(source.UnBind(EVENT, EventObjectHandler(&derived, &Base::OnFirst)));
}

// An event made from a name alone has no sender until it is fired, and its parameter reports both
// none and a count of 0.
TEST(EventParameterTest, EventWithoutParameterHoldsNone) {
    BaseEvent evt(EVENT);
    EXPECT_EQ(evt.eventName, EVENT);
    EXPECT_EQ(evt.sender, nullptr);
    EXPECT_TRUE(evt.parameters.IsNone());
    EXPECT_EQ(evt.parameters.Count(), 0u);
}

TEST(EventParameterTest, SingleValuesRoundTrip) {
    EXPECT_TRUE(EventParameter(true).AsBool());
    EXPECT_FALSE(EventParameter(false).AsBool());
    EXPECT_EQ(EventParameter(std::int32_t{-7}).AsInt(), -7);
    EXPECT_EQ(EventParameter(std::int32_t{INT32_MIN}).AsInt(), INT32_MIN);
    EXPECT_EQ(EventParameter(std::uint32_t{UINT32_MAX}).AsUInt(), UINT32_MAX);
    EXPECT_FLOAT_EQ(EventParameter(-0.25f).AsFloat(), -0.25f);
    EXPECT_FALSE(EventParameter(3).IsNone());
    // Count gives the number of array elements, so a single value has a count of 0 although it is
    // not none.
    EXPECT_EQ(EventParameter(3).Count(), 0u);
}

TEST(EventParameterTest, ArrayRoundTrip) {
    const EventParameter progress = EventParameter::Array({false, 3, 12});
    ASSERT_EQ(progress.Count(), 3u);
    EXPECT_FALSE(progress.At(0).AsBool());
    EXPECT_EQ(progress.At(1).AsInt(), 3);
    EXPECT_EQ(progress.At(2).AsInt(), 12);

    EXPECT_EQ(EventParameter::Array({}).Count(), 0u);
    // An empty array is still a value. With a count of 0 in all three shapes, IsNone is what tells
    // a missing parameter from the others.
    EXPECT_FALSE(EventParameter::Array({}).IsNone());
}

// Values are not converted when read: 5 is held as signed, so AsUInt throws, and 5u throws for
// AsInt. A wrong type or shape gives bad_variant_access; an index past the end, such as 2 in an
// array of two, gives out_of_range.
TEST(EventParameterTest, ReadingTheWrongShapeThrows) {
    EXPECT_THROW(EventParameter().AsBool(), std::bad_variant_access);
    EXPECT_THROW(EventParameter(5).AsUInt(), std::bad_variant_access);
    EXPECT_THROW(EventParameter(5u).AsInt(), std::bad_variant_access);
    EXPECT_THROW(EventParameter(true).At(0), std::bad_variant_access);
    EXPECT_THROW(EventParameter::Array({1, 2}).AsInt(), std::bad_variant_access);
    EXPECT_THROW(EventParameter::Array({1, 2}).At(2), std::out_of_range);
}

}  // namespace
}  // namespace Game::Core
