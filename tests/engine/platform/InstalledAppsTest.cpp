/*
 * Checks that the installed-apps query takes its answer from the "installedApps" setting,
 * splitting comma-separated text into names, and that a forced failure comes back as an error text
 * with no names. Settings are shared by the whole process, so the fixture clears them before and
 * after each test to keep one test's list out of the next.
 */
#include "engine/platform/InstalledApps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Settings.h"

namespace Engine {
namespace {

class InstalledAppsTest : public ::testing::Test {
protected:
    InstalledAppsTest() { Settings::Clear(); }
    ~InstalledAppsTest() override { Settings::Clear(); }
};

struct ListCase {
    const char* setting;
    std::vector<std::string> names;
};

TEST_F(InstalledAppsTest, NamesComeFromTheSettingInOrder) {
    // Spaces around a name are trimmed and empty pieces are dropped, so ",com.a.one,," gives one
    // name, while letter case is kept.
    for (const ListCase& row : {ListCase{"", {}}, ListCase{"com.a.one", {"com.a.one"}},
                                ListCase{"com.a.one,com.b.two", {"com.a.one", "com.b.two"}},
                                ListCase{" com.a.one , com.b.two ", {"com.a.one", "com.b.two"}},
                                ListCase{",com.a.one,,", {"com.a.one"}}, ListCase{"Com.A.One", {"Com.A.One"}}}) {
        Settings::Set("installedApps", row.setting);
        InstalledApps::Result result = InstalledApps::Query();
        EXPECT_EQ(result.names, row.names) << row.setting;
        EXPECT_EQ(result.error, "") << row.setting;
    }
}

TEST_F(InstalledAppsTest, NothingIsInstalledByDefault) {
    InstalledApps::Result result = InstalledApps::Query();
    EXPECT_TRUE(result.names.empty());
    EXPECT_EQ(result.error, "");
}

TEST_F(InstalledAppsTest, AFailingQueryReportsItsErrorAndNoNamesAndTheNextOneReadsAgain) {
    Settings::Set("installedApps", "com.a.one");
    InstalledApps::FailNextQuery("package manager unavailable");
    InstalledApps::Result result = InstalledApps::Query();
    EXPECT_TRUE(result.names.empty());
    EXPECT_EQ(result.error, "package manager unavailable");

    // The failure lasts for one query, so this one reads the unchanged setting again.
    result = InstalledApps::Query();
    EXPECT_EQ(result.names, std::vector<std::string>{"com.a.one"});
    EXPECT_EQ(result.error, "");
}

}  // namespace
}  // namespace Engine
