/*
 * Checks how singletons are created on first use, shared, and destroyed together through
 * SingletonRegistry. Destructors append to a common log, which makes the deletion order visible
 * after the objects are gone. Instances and statics outlive a test, so the fixture resets them
 * around each one.
 */
#include "game/core/LoadEvent.h"
#include "game/core/Singleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Core {
namespace {

std::vector<std::string>& DestructionLog() {
    // A function-local static is built on first use, so it is ready whenever a destructor writes
    // to it.
    static std::vector<std::string> log;
    return log;
}

struct CountedManager : Singleton<CountedManager> {
    CountedManager() { ++constructions; }
    ~CountedManager() override { DestructionLog().push_back("counted"); }

    void OnLoaded(BaseEvent& evt) { lastSender = evt.sender; }

    static inline int constructions = 0;
    int value = 0;
    EventObject* lastSender = nullptr;
};

struct FirstManager : Singleton<FirstManager> {
    ~FirstManager() override { DestructionLog().push_back("first"); }
};

struct SecondManager : Singleton<SecondManager> {
    ~SecondManager() override { DestructionLog().push_back("second"); }
};

// Touches another manager while it is being constructed.
struct DependentManager : Singleton<DependentManager> {
    // FirstManager is complete before this constructor is, so it counts as the older of the two.
    DependentManager() { FirstManager::Instance(); }
    ~DependentManager() override { DestructionLog().push_back("dependent"); }
};

struct FailingManager : Singleton<FailingManager> {
    FailingManager() {
        if (fail) {
            throw std::runtime_error("no audio device");
        }
    }
    // SetUp does not reset this switch, so a test must set it before asking for the instance.
    static inline bool fail = true;
};

using Log = std::vector<std::string>;

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the two resets: destroying leftover managers writes to the log.
        SingletonRegistry::DestroyAll();
        CountedManager::constructions = 0;
        DestructionLog().clear();
    }
    void TearDown() override { SingletonRegistry::DestroyAll(); }
};

TEST_F(SingletonTest, InstanceIsCreatedOnceAndShared) {
    CountedManager* first = CountedManager::Instance();
    CountedManager* second = CountedManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(CountedManager::constructions, 1);
}

TEST_F(SingletonTest, DestroyAllGivesAFreshInstanceNextTime) {
    CountedManager::Instance()->value = 7;
    SingletonRegistry::DestroyAll();
    EXPECT_EQ(DestructionLog(), Log({"counted"}));

    // The value tells the new object from the old one. Comparing addresses would prove nothing,
    // since the memory may be reused.
    EXPECT_EQ(CountedManager::Instance()->value, 0);
    EXPECT_EQ(CountedManager::constructions, 2);
}

TEST_F(SingletonTest, DestroyAllDeletesNewestFirst) {
    FirstManager::Instance();
    SecondManager::Instance();
    SingletonRegistry::DestroyAll();
    EXPECT_EQ(DestructionLog(), Log({"second", "first"}));
}

TEST_F(SingletonTest, ManagerMadeDuringAConstructorOutlivesTheOneThatNeededIt) {
    DependentManager::Instance();
    SingletonRegistry::DestroyAll();
    // Newest first means that the dependent manager goes while the one it needed still exists.
    EXPECT_EQ(DestructionLog(), Log({"dependent", "first"}));
}

TEST_F(SingletonTest, FailingConstructorLeavesNoInstanceAndReleasesTheLock) {
    FailingManager::fail = true;
    EXPECT_THROW(FailingManager::Instance(), std::runtime_error);

    FailingManager::fail = false;
    // This second call needs the lock again, so it would not get through if the exception had left
    // it held.
    EXPECT_NE(FailingManager::Instance(), nullptr);
}

TEST_F(SingletonTest, SingletonIsAnEventObject) {
    CountedManager* manager = CountedManager::Instance();
    manager->Bind(Main::Event::LoadEvent::LOAD_COMPLETE, EventObjectHandler(manager, &CountedManager::OnLoaded));
    BaseEvent evt(Main::Event::LoadEvent::LOAD_COMPLETE);
    EXPECT_TRUE(manager->Fire(evt));
    // Firing through an object sets the event's sender to that object.
    EXPECT_EQ(manager->lastSender, manager);
}

TEST(LoadEventTest, Names) {
    EXPECT_STREQ(Main::Event::LoadEvent::LOAD_COMPLETE, "load.load_complete");
    EXPECT_STREQ(Main::Event::LoadEvent::LOAD_ERROR, "load.load_error");
}

}  // namespace
}  // namespace Game::Core
