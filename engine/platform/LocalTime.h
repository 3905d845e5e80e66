#pragma once

#include <optional>

namespace Engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The device's local date and time; tests replace it.
class LocalTime {
public:
    static LocalDateTime Now();
    static void Override(const LocalDateTime& fixed) { overridden = fixed; }
    static void ClearOverride() { overridden.reset(); }

private:
    static inline std::optional<LocalDateTime> overridden;
};

}  // namespace Engine
