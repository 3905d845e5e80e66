/*
 * Picks the age gate's title and note for the system language and stores them in two static
 * members of TextConst. The translations sit in a table keyed by language, and a language without
 * an entry gets English. InitLanguage has to run before those members are read for the choice to
 * show, and again if the language changes later.
 */
#include "game/core/const/TextConst.h"

#include <map>

#include "engine/platform/SystemLanguage.h"

namespace Game::Const {

namespace {

using Engine::SystemLanguage;

struct AgeGateTexts {
    const char* title;
    const char* note;
};

// Kept outside the table because it is the fallback; English itself has no entry and arrives here
// by the same failed lookup as an unlisted language.
constexpr AgeGateTexts ENGLISH = {"Please verify your year of birth to continue",
                                  "This information is only used for age verification and is never stored"};

// Shared by two keys, the general Chinese value and the simplified one, so both show the same
// wording.
constexpr AgeGateTexts SIMPLIFIED_CHINESE = {"请输入你的出生年份以继续", "该信息仅用于年龄验证并不会被存储"};

const std::map<SystemLanguage, AgeGateTexts>& TextsByLanguage() {
    // Built once, on the first call, and kept until the program ends, so the references and
    // iterators handed out stay valid.
    static const std::map<SystemLanguage, AgeGateTexts> texts = {
        {SystemLanguage::Chinese, SIMPLIFIED_CHINESE},
        {SystemLanguage::ChineseSimplified, SIMPLIFIED_CHINESE},
        {SystemLanguage::ChineseTraditional, {"請輸入你的出生年份以繼續", "該信息僅用於年齡驗證並不會被存儲"}},
        {SystemLanguage::Danish,
         {"Bekræft venligst dit fødselsår for at fortsætte",
          "Denne information bruges kun til aldersverificering og opbevares aldrig"}},
        {SystemLanguage::Dutch,
         {"Kies je geboortejaar om verder te gaan",
          "De informatie wordt alleen gebruikt om je leeftijd te controleren en wordt niet opgeslagen"}},
        {SystemLanguage::Finnish,
         {"Jatka vahvistamalla syntymävuotesi",
          "Tätä tietoa käytetään ainoastaan iän varmistamiseen| eikä sitä tallenneta"}},
        {SystemLanguage::French,
         {"Veuillez vérifier votre année de naissance pour continuer",
          "Cette information est uniquement utilisée pour la vérification de l'âge et elle n'est jamais "
          "stockée"}},
        {SystemLanguage::German,
         {"Bitte bestätigen sie ihr Geburtsjahr zum Fortfahren",
          "Diese Daten werden nur zur Verifikation genutzt und niemals gespeichert"}},
        {SystemLanguage::Indonesian,
         {"Mohon verifikasikan tahun kelahiran Anda untuk melanjutkan",
          "Informasi ini hanya digunakan untuk verifikasi usia dan tidak akan disimpan"}},
        {SystemLanguage::Italian,
         {"Per continuare| verifica il tuo anno di nascita",
          "Questa informazione viene utilizzata solo per la verifica dell'età e non viene mai memorizzata"}},
        {SystemLanguage::Japanese,
         {"続行するには、生まれたとしを にんしょうする必要があります",
          "この情報はねんれいにんしょう目的のみで使用され、保存されることはありません"}},
        {SystemLanguage::Korean,
         {"계속하려면 생년월일을 확인하십시오", "이 정보는 연령 확인에만 사용되며 저장되지 않습니다"}},
        {SystemLanguage::Portuguese,
         {"Favor verificar o seu ano de nascimento para continuar",
          "Esta informação é utilizada apenas para verificar a sua idade e nunca é guardada"}},
        {SystemLanguage::Russian,
         {"Для продолжения укажите свой год рождения",
          "Данная информация используется для проверки возраста и не сохраняется нами"}},
        {SystemLanguage::Spanish,
         {"Indica tu año de nacimiento para poder continuar",
          "Esta información es utilizada únicamente para comprobar la edad"}},
        {SystemLanguage::Swedish,
         {"Vänligen bekräfta ditt födelseår för att fortsätta",
          "Denna uppgift används endast för åldersverifiering och lagras aldrig"}},
        {SystemLanguage::Turkish,
         {"Devam etmek için lütfen doğum tarihini gir",
          "Bu bilgi sadece yaş onayı için kullanılmaktadır ve asla kaydedilmez"}},
    };
    return texts;
}

}  // namespace

void TextConst::InitLanguage() {
    auto found = TextsByLanguage().find(Engine::Language::Current());
    // The end test comes first because an end iterator must not be dereferenced. Danish finds its
    // own entry; a language missing from the table binds to ENGLISH.
    const AgeGateTexts& texts = found == TextsByLanguage().end() ? ENGLISH : found->second;
    // Title and note come from the same entry, so the two can't end up in different languages.
    TEXT_3 = texts.title;
    TEXT_4 = texts.note;
}

}  // namespace Game::Const
