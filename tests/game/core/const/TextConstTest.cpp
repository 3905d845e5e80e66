/*
 * Checks which pair of texts TextConst::InitLanguage chooses for a device locale. A test stores
 * the locale in Engine::Settings under "language", calls InitLanguage and compares the static
 * strings TEXT_3 and TEXT_4 with literals. Settings and texts outlive a single test, so the
 * fixture clears them after each one. A table of locales yields one test per row, and a separate
 * test covers a change of language between two calls.
 */
#include "game/core/const/TextConst.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Settings.h"

namespace Game::Const {
namespace {

struct LanguageCase {
    const char* locale;
    const char* text3;
    const char* text4;
};

// English serves en_US as well as the fallback rows, and the simplified Chinese pair serves two
// locales, so these texts are named once instead of repeated.
const char* const ENGLISH_3 = "Please verify your year of birth to continue";
const char* const ENGLISH_4 = "This information is only used for age verification and is never stored";
const char* const SIMPLIFIED_3 = "请输入你的出生年份以继续";
const char* const SIMPLIFIED_4 = "该信息仅用于年龄验证并不会被存储";

// Chinese is the one language here whose region or script matters: "zh_CN" and bare "zh" expect
// simplified texts, "zh_TW" and "zh-Hant" traditional ones, with either separator. The '|' in the
// Finnish and Italian texts is part of the expected value and compared like any other character.
const LanguageCase LANGUAGE_CASES[] = {
    {"zh_CN", SIMPLIFIED_3, SIMPLIFIED_4},
    {"zh", SIMPLIFIED_3, SIMPLIFIED_4},
    {"zh_TW", "請輸入你的出生年份以繼續", "該信息僅用於年齡驗證並不會被存儲"},
    {"zh-Hant", "請輸入你的出生年份以繼續", "該信息僅用於年齡驗證並不會被存儲"},
    {"da", "Bekræft venligst dit fødselsår for at fortsætte",
     "Denne information bruges kun til aldersverificering og opbevares aldrig"},
    {"nl", "Kies je geboortejaar om verder te gaan",
     "De informatie wordt alleen gebruikt om je leeftijd te controleren en wordt niet opgeslagen"},
    {"fi", "Jatka vahvistamalla syntymävuotesi",
     "Tätä tietoa käytetään ainoastaan iän varmistamiseen| eikä sitä tallenneta"},
    {"fr", "Veuillez vérifier votre année de naissance pour continuer",
     "Cette information est uniquement utilisée pour la vérification de l'âge et elle n'est jamais stockée"},
    {"de", "Bitte bestätigen sie ihr Geburtsjahr zum Fortfahren",
     "Diese Daten werden nur zur Verifikation genutzt und niemals gespeichert"},
    {"id", "Mohon verifikasikan tahun kelahiran Anda untuk melanjutkan",
     "Informasi ini hanya digunakan untuk verifikasi usia dan tidak akan disimpan"},
    {"it", "Per continuare| verifica il tuo anno di nascita",
     "Questa informazione viene utilizzata solo per la verifica dell'età e non viene mai memorizzata"},
    {"ja", "続行するには、生まれたとしを にんしょうする必要があります",
     "この情報はねんれいにんしょう目的のみで使用され、保存されることはありません"},
    {"ko", "계속하려면 생년월일을 확인하십시오", "이 정보는 연령 확인에만 사용되며 저장되지 않습니다"},
    {"pt", "Favor verificar o seu ano de nascimento para continuar",
     "Esta informação é utilizada apenas para verificar a sua idade e nunca é guardada"},
    {"ru", "Для продолжения укажите свой год рождения",
     "Данная информация используется для проверки возраста и не сохраняется нами"},
    {"es", "Indica tu año de nacimiento para poder continuar",
     "Esta información es utilizada únicamente para comprobar la edad"},
    {"sv", "Vänligen bekräfta ditt födelseår för att fortsätta",
     "Denna uppgift används endast för åldersverifiering och lagras aldrig"},
    {"tr", "Devam etmek için lütfen doğum tarihini gir",
     "Bu bilgi sadece yaş onayı için kullanılmaktadır ve asla kaydedilmez"},
    {"en_US", ENGLISH_3, ENGLISH_4},
    // Languages without texts of their own fall back to English.
    {"nb_NO", ENGLISH_3, ENGLISH_4},
    {"pl", ENGLISH_3, ENGLISH_4},
    {"C", ENGLISH_3, ENGLISH_4},
};

class TextConstTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too. With the texts emptied, a leftover from the previous
    // locale can't pass for the result of the next InitLanguage.
    void TearDown() override {
        Engine::Settings::Clear();
        TextConst::TEXT_3.clear();
        TextConst::TEXT_4.clear();
    }
};

// TEST_P needs a fixture with a parameter, TEST_F one without, so the parameter is added here and
// the clean-up stays in the shared base.
class TextConstLanguageTest : public TextConstTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(TextConstLanguageTest, InitLanguageFillsBothTextsOfTheDeviceLanguage) {
    // Has to come before InitLanguage, which picks the texts at the moment it is called.
    Engine::Settings::Set("language", GetParam().locale);

    TextConst::InitLanguage();

    EXPECT_EQ(TextConst::TEXT_3, GetParam().text3);
    EXPECT_EQ(TextConst::TEXT_4, GetParam().text4);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextConstLanguageTest, ::testing::ValuesIn(LANGUAGE_CASES), [](const auto& info) {
    std::string name = info.param.locale;
    for (char& c : name) {
        // Test names may hold only letters, digits and underscores, so "zh-Hant" becomes
        // "zh_Hant". Names must also be unique: a "zh-TW" row would clash with "zh_TW".
        if (c == '-') c = '_';
    }
    return name;
});

TEST_F(TextConstTest, InitLanguageAgainAfterALanguageChangeReplacesBothTexts) {
    Engine::Settings::Set("language", "it");
    TextConst::InitLanguage();
    // The Italian texts are still in place at this point, so an InitLanguage that filled only
    // empty strings, or read the setting just once, would leave them there and fail below.
    Engine::Settings::Set("language", "de");

    TextConst::InitLanguage();

    EXPECT_EQ(TextConst::TEXT_3, "Bitte bestätigen sie ihr Geburtsjahr zum Fortfahren");
    EXPECT_EQ(TextConst::TEXT_4, "Diese Daten werden nur zur Verifikation genutzt und niemals gespeichert");
}

}  // namespace
}  // namespace Game::Const
