#pragma once

#include <string>

#include "engine/platform/Settings.h"

namespace Engine {

enum class SystemLanguage {
    Unknown,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Danish,
    Dutch,
    Finnish,
    French,
    German,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Norwegian,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Turkish,
};

// The device language: the "language" setting when set (a locale name such
// as "it", "zh_TW" or "zh-Hant"), else the process locale (LC_ALL,
// LC_MESSAGES, LANG).
class Language {
public:
    static const SettingKey SETTING;

    static SystemLanguage Current();
    static SystemLanguage FromLocaleName(const std::string& locale);
};

}  // namespace Engine
