/*
 * Checks how locale names become SystemLanguage values: first FromLocaleName against a table, then
 * Current, which follows the process environment unless the "language" setting overrides it. The
 * environment and the settings belong to the whole process, so the second fixture puts both back
 * after each test.
 */
#include "engine/platform/SystemLanguage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/Settings.h"

namespace Engine {
namespace {

struct LocaleCase {
    const char* locale;
    SystemLanguage expected;
};

class SystemLanguageTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemLanguageTest, FromLocaleNameMapsTheLanguageCode) {
    EXPECT_EQ(Language::FromLocaleName(GetParam().locale), GetParam().expected) << GetParam().locale;
}

// Region or script decides the result for Chinese: plain "zh" stays general, "zh_CN" is
// simplified, and "zh_TW", "zh_HK" and "zh-Hant" are traditional. By contrast "pt_BR" is simply
// Portuguese. Encoding and modifier suffixes such as ".UTF-8@euro" are ignored.
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguageTest,
    ::testing::Values(LocaleCase{"it_IT.UTF-8", SystemLanguage::Italian}, LocaleCase{"it", SystemLanguage::Italian},
                      LocaleCase{"zh", SystemLanguage::Chinese}, LocaleCase{"zh_CN", SystemLanguage::ChineseSimplified},
                      LocaleCase{"zh_TW", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh-Hant", SystemLanguage::ChineseTraditional},
                      LocaleCase{"zh_HK", SystemLanguage::ChineseTraditional},
                      LocaleCase{"nb_NO", SystemLanguage::Norwegian}, LocaleCase{"pt_BR", SystemLanguage::Portuguese},
                      LocaleCase{"en_GB.UTF-8@euro", SystemLanguage::English}, LocaleCase{"C", SystemLanguage::Unknown},
                      LocaleCase{"", SystemLanguage::Unknown}));

// Sets LC_ALL for one test and puts the previous value back.
class LocaleEnvironmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* previous = std::getenv("LC_ALL");
        // The text is copied because the setenv below may invalidate the pointer that getenv
        // returned.
        if (previous) previousLcAll = previous;
        setenv("LC_ALL", "de_DE.UTF-8", 1);
    }

    void TearDown() override {
        // An unset variable differs from an empty one, so it is removed again rather than set to
        // "".
        if (previousLcAll)
            setenv("LC_ALL", previousLcAll->c_str(), 1);
        else
            unsetenv("LC_ALL");
        Settings::Clear();
    }

    std::optional<std::string> previousLcAll;
};

TEST_F(LocaleEnvironmentTest, CurrentFollowsTheProcessLocale) {
    EXPECT_EQ(Language::Current(), SystemLanguage::German);
}

TEST_F(LocaleEnvironmentTest, LanguageSettingOverridesTheProcessLocale) {
    Settings::Set("language", "ja_JP");

    EXPECT_EQ(Language::Current(), SystemLanguage::Japanese);
}

}  // namespace
}  // namespace Engine
