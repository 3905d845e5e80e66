/*
 * Keeps the preferences as one JSON object in memory, loaded from disk by the first access through
 * Values(). Reads look a key up there and check its type; changes alter the object and then write
 * the whole of it out again through Save. Reload discards the memory, which makes the next access
 * load again.
 */
#include "engine/platform/Preferences.h"

#include <optional>
#include <vector>

#include "engine/assets/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolders.h"
#include "engine/platform/FileSystem.h"

namespace Engine {

std::string Preferences::FilePath() { return DataFolders::GetWritablePath() + FILE_NAME; }

nlohmann::json& Preferences::Values() {
    if (loaded) return values;
    // Set before reading, so a missing or broken file is tried once and the empty object then
    // stands.
    loaded = true;
    values = nlohmann::json::object();
    auto text = FileSystem::ReadText(FilePath());
    // No text, as before the first save, is no reason for a warning or a copy.
    if (!text) return values;
    std::string error;
    std::optional<nlohmann::json> parsed = JsonRead::Parse<nlohmann::json>(*text, error);
    if (parsed && parsed->is_object()) {
        values = std::move(*parsed);
    } else {
        KeepAside(*text, parsed ? "not a JSON object" : error);
    }
    return values;
}

// The next save replaces the file, so what it held is first kept beside it for a person to look at.
void Preferences::KeepAside(const std::string& text, const std::string& reason) {
    const std::string aside = FilePath() + UNREADABLE_SUFFIX;
    // TryWriteAtomic returns a message on failure, hence the negation; the outcome goes into the
    // single warning below.
    const bool kept = !FileSystem::TryWriteAtomic(aside, std::vector<uint8_t>(text.begin(), text.end()));
    Log::Warning("preferences file " + FilePath() + " is unreadable (" + reason + ") and starts empty; " +
                 (kept ? "its text is kept in " + aside : "its text could not be kept aside"));
}

std::string Preferences::GetString(const std::string& key) {
    // Values() has to run before values.end() is taken, because loading replaces the object.
    auto found = Values().find(key);
    return found != values.end() && found->is_string() ? found->get<std::string>() : "";
}

// A stored number out of the type's range reads as absent too.
int Preferences::GetInt(const std::string& key) {
    auto found = Values().find(key);
    // The stored kind must match: 2.5 reads as 0 here, and a plain 3 reads as 0 in GetFloat.
    return found != values.end() && found->is_number_integer() ? JsonRead::Int(*found).value_or(0) : 0;
}

float Preferences::GetFloat(const std::string& key) {
    auto found = Values().find(key);
    return found != values.end() && found->is_number_float() ? JsonRead::Float(*found).value_or(0.0f) : 0.0f;
}

void Preferences::SetString(const std::string& key, const std::string& value) { Store(key, value); }
void Preferences::SetInt(const std::string& key, int value) { Store(key, value); }
// Stored as a floating-point number even when whole, so 3 is written as 3.0 and GetFloat accepts
// it after a reload.
void Preferences::SetFloat(const std::string& key, float value) { Store(key, static_cast<double>(value)); }

bool Preferences::HasKey(const std::string& key) { return Values().contains(key); }

void Preferences::DeleteKey(const std::string& key) {
    // Removing an absent key leaves the file untouched.
    if (Values().erase(key) > 0) Save();
}

void Preferences::DeleteAll() {
    // Going through Values() loads the file first, so an unreadable one is kept aside before the
    // save replaces it.
    Values() = nlohmann::json::object();
    Save();
}

void Preferences::Reload() {
    loaded = false;
    values = nlohmann::json();
}

void Preferences::Store(const std::string& key, nlohmann::json value) {
    Values()[key] = std::move(value);
    Save();
}

// Writes whatever is in memory, so callers go through Values() first; otherwise an unloaded object
// would replace the file.
void Preferences::Save() {
    // Text that is not UTF-8 is stored with replacement characters rather than failing the save.
    std::string text = values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!FileSystem::WriteAtomic(FilePath(), text)) Log::Error("preferences were not saved");
}

}  // namespace Engine
