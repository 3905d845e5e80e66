/*
 * Finds the language by taking a locale name from the setting, or else from the environment, and
 * reducing it to a language code. The code is looked up in a table, except for Chinese, where the
 * rest of the name decides the script.
 */
#include "engine/platform/SystemLanguage.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/Text.h"
#include "engine/platform/Settings.h"

namespace Engine {

const SettingKey Language::SETTING{"language", "", "a locale name such as it or zh_TW; empty: the system's"};

namespace {

// Expects lower-case text. The traditional marks are tried first, so an explicit script wins over
// a region: "-hant-cn" is traditional. With no mark the plain Chinese value is returned.
SystemLanguage ChineseVariant(const std::string& rest) {
    for (const char* traditional : {"hant", "tw", "hk", "mo"}) {
        if (rest.find(traditional) != std::string::npos) return SystemLanguage::ChineseTraditional;
    }
    for (const char* simplified : {"hans", "cn", "sg"}) {
        if (rest.find(simplified) != std::string::npos) return SystemLanguage::ChineseSimplified;
    }
    return SystemLanguage::Chinese;
}

std::string LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty is passed over like an absent one.
        if (value && *value) return value;
    }
    return "";
}

}  // namespace

SystemLanguage Language::FromLocaleName(const std::string& locale) {
    static const std::map<std::string, SystemLanguage> byCode = {
        {"en", SystemLanguage::English},    {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
        {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"id", SystemLanguage::Indonesian}, {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},
        {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},     {"no", SystemLanguage::Norwegian},
        {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},  {"pl", SystemLanguage::Polish},
        {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish},
        {"sv", SystemLanguage::Swedish},    {"tr", SystemLanguage::Turkish},
    };
    // Drops the encoding and modifier: "zh_TW.UTF-8" becomes "zh_tw", which splits into "zh" and
    // "_tw" below. Without a separator the whole name is the code.
    std::string name = Engine::ToLower(locale.substr(0, locale.find_first_of(".@")));
    size_t split = name.find_first_of("_-");
    std::string code = name.substr(0, split);
    if (code == "zh") return ChineseVariant(split == std::string::npos ? "" : name.substr(split));
    auto found = byCode.find(code);
    // Names such as "C" or an empty one match no code and give Unknown.
    return found == byCode.end() ? SystemLanguage::Unknown : found->second;
}

SystemLanguage Language::Current() {
    std::string chosen = Settings::Get(SETTING);
    return FromLocaleName(chosen.empty() ? LocaleFromEnvironment() : chosen);
}

}  // namespace Engine
