/*
 * Checks how the command line is read: options, settings, the writable folder chosen for a run,
 * and the errors and usage text. Most tests parse in process through a helper that builds an argv;
 * the last one starts the real program and reads its output and exit code. The expected settings
 * list is written out by hand, so a setting renamed or given another default fails here until the
 * list follows.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DataFolders.h"
#include "engine/platform/Settings.h"
#include "tests/support/ProgramRun.h"

namespace {

using ::testing::HasSubstr;

// Every setting the game reads, with its default.
const std::vector<std::string> GAME_SETTINGS = {
    "ageGateAcceptedSpan=82",
    "ageGateMinimumAge=18",
    "appVersion=1.0",
    "bundleLatencyFrames=1",
    "crashReportAppId=5a0c3e9b71",
    "installedApps=",
    "language=",
    "manifestAsset=manifest",
    "manifestBundle=manifest",
    "promoUrl=",
    "urlOpener=xdg-open",
};

// Puts a program name in front, as a real argv has, so the tests list only the options. The
// pointers lead into the local strings, which must not be resized once argv is filled and which
// end with this call.
CommandLine Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "playbuilding");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
    const CommandLine line = Parse({"--data", "/opt/data", "--data-home", "/home/p/world", "--set",
                                    "promoUrl=http://a/b", "--set", "language=de", "--tour", "/tmp/shots"});
    EXPECT_EQ(line.GetError(), "");
    EXPECT_EQ(line.GetDataFolder(), "/opt/data");
    EXPECT_EQ(line.GetTourFolder(), "/tmp/shots");
    // Repeated --set options add up in the order given, and only the first = splits name from
    // value.
    EXPECT_EQ(line.GetSettings(),
              (std::vector<std::pair<std::string, std::string>>{{"promoUrl", "http://a/b"}, {"language", "de"}}));
    EXPECT_FALSE(line.WantsHelp());
    // Zero frames stands for no soak asked for.
    EXPECT_EQ(line.GetSoakFrames(), 0);
    EXPECT_TRUE(Parse({"--help"}).WantsHelp());
}

TEST(CommandLineTest, ReadsASoakWithItsSeedOrTheFixedOne) {
    // The seed is the largest 64-bit unsigned value, so reading it through a signed or narrower
    // type would fail here.
    const CommandLine seeded = Parse({"--soak", "20000", "--seed", "18446744073709551615"});
    EXPECT_EQ(seeded.GetError(), "");
    EXPECT_EQ(seeded.GetSoakFrames(), 20000);
    EXPECT_EQ(seeded.GetSoakSeed(), 18446744073709551615u);
    EXPECT_EQ(Parse({"--soak", "5"}).GetSoakSeed(), CommandLine::DEFAULT_SOAK_SEED);
}

// None: a fresh temporary folder.
TEST(CommandLineTest, ScriptedRunsKeepTheirOwnWorldAndDataHomeChoosesOneForAnyRun) {
    // One command line and the writable folder it must lead to.
    struct FolderCase {
        std::vector<std::string> arguments;
        std::optional<std::string> writable;
    };
    // An explicit --data-home wins in every pairing. Without it a plain run uses the default
    // folder, a tour a data-home folder inside its own output, and a soak none that is named in
    // advance.
    const std::vector<FolderCase> cases = {
        {{}, Engine::DataFolders::DefaultWritablePath("playbuilding")},
        {{"--data-home", "/home/p/world"}, "/home/p/world"},
        {{"--tour", "/tmp/shots"}, "/tmp/shots/data-home"},
        {{"--tour", "/tmp/shots", "--data-home", "/home/p/copy"}, "/home/p/copy"},
        {{"--soak", "100"}, std::nullopt},
        {{"--soak", "100", "--data-home", "/home/p/copy"}, "/home/p/copy"},
    };
    for (const FolderCase& c : cases) {
        EXPECT_EQ(Parse(c.arguments).GetWritableFolder("playbuilding"), c.writable)
            << ::testing::PrintToString(c.arguments);
    }
}

TEST(CommandLineTest, AnUnknownSettingIsAnErrorNamingTheKnownOnes) {
    // The second name differs from the first only in case, so this also shows that names are
    // matched case-sensitively.
    const CommandLine line = Parse({"--set", "promoUrl=x", "--set", "promoURL=y"});
    EXPECT_THAT(line.GetError(), HasSubstr("there is no setting promoURL"));
    for (const Engine::SettingKey& key : Engine::Settings::Known()) EXPECT_THAT(line.GetError(), HasSubstr(key.name));
}

TEST(CommandLineTest, MalformedOptionsAreErrors) {
    // The rows cover missing values, a setting without a name or without =, an unknown option, and
    // frame counts that are zero, negative, not a number or too large for 32 bits. The last ones
    // cover a seed without a soak, a seed missing or negative, and a soak combined with a tour.
    for (const std::vector<std::string>& arguments :
         std::vector<std::vector<std::string>>{{"--set"},
                                               {"--set", "=x"},
                                               {"--set", "promoUrl"},
                                               {"--data-home"},
                                               {"--tour"},
                                               {"--fast"},
                                               {"--soak"},
                                               {"--soak", "0"},
                                               {"--soak", "-5"},
                                               {"--soak", "many"},
                                               {"--soak", "99999999999"},
                                               {"--seed", "4"},
                                               {"--soak", "9", "--seed"},
                                               {"--soak", "9", "--seed", "-1"},
                                               {"--soak", "9", "--tour", "/tmp/shots"}}) {
        // Only the presence of an error is checked, so its wording can change freely.
        EXPECT_NE(Parse(arguments).GetError(), "") << ::testing::PrintToString(arguments);
    }
}

TEST(CommandLineTest, TheUsageListsEveryKnownSettingWithItsDefault) {
    const std::string usage = CommandLine::Usage();
    // The line break and indent tie the match to the start of an entry, and the closing space to
    // the end of the default. An empty default thus has to appear as "language= ", and 1.0 cannot
    // pass as the start of 1.05.
    for (const std::string& setting : GAME_SETTINGS) EXPECT_THAT(usage, HasSubstr("\n  " + setting + " ")) << setting;
    // The same check from the other side: settings the engine knows but the list above lacks must
    // be in the usage too, with their meaning.
    for (const Engine::SettingKey& key : Engine::Settings::Known()) {
        EXPECT_THAT(usage, HasSubstr("\n  " + key.name + "=" + key.defaultValue + " ")) << key.name;
        EXPECT_THAT(usage, HasSubstr(key.meaning)) << key.name;
    }
}

// The program's own list: every setting its code reads, the seed of a run too.
TEST(CommandLineTest, TheProgramsHelpListsItsSettingsAndItRefusesAnUnknownOne) {
    // A separate process shows what is registered in the program itself, which can differ from
    // what is linked into this test.
    const TestSupport::ProgramResult help = TestSupport::RunProgram({"--help"}, {});
    EXPECT_EQ(help.exitCode, 0);
    for (const std::string& setting : GAME_SETTINGS) EXPECT_THAT(help.output, HasSubstr("\n  " + setting + " "));
    // An empty default, shown because the space follows the = directly.
    EXPECT_THAT(help.output, HasSubstr("\n  seed= "));
    EXPECT_THAT(help.output, HasSubstr("\n  --soak FRAMES "));
    EXPECT_THAT(help.output, HasSubstr("\n  --seed N "));

    // An unknown setting must end the program with code 1, and the message must go on to list the
    // valid names.
    const TestSupport::ProgramResult refused = TestSupport::RunProgram({"--set", "sound=off"}, {});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.output, HasSubstr("there is no setting sound; the settings are ageGateAcceptedSpan, "));
}

}  // namespace
