/*
 * Reads the local date and time from the system, offers a millisecond count for measuring waits,
 * and formats dates as text. The base class derives its count from the two virtual readings, while
 * the system clock replaces it with a steady one.
 */
#include "station/Clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace oribel {

std::int64_t Clock::milliseconds() const {
    using namespace std::chrono;
    const Date date = today();
    const TimeOfDay time = timeOfDay();
    // The date is counted from 1 January 1970 with no time zone applied: 2 January 1970 at
    // 00:01:00 gives 86,400,000 + 60,000 = 86,460,000.
    const sys_days day{year{date.year} / month{static_cast<unsigned>(date.month)} / static_cast<unsigned>(date.day)};
    const auto at = day + hours{time.hour} + minutes{time.minute} + seconds{time.second};
    return duration_cast<std::chrono::milliseconds>(at.time_since_epoch()).count();
}

Date SystemClock::today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

TimeOfDay SystemClock::timeOfDay() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t SystemClock::milliseconds() const {
    using namespace std::chrono;
    return duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Zero padding and largest unit first make alphabetical order the order of time.
std::string formatStamp(const Date& date, const TimeOfDay& time) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d_%02d-%02d-%02d", date.year, date.month, date.day, time.hour,
                  time.minute, time.second);
    return buffer;
}

std::string formatDate(const Date& date, bool fourDigitYear) {
    char buffer[32];
    if (fourDigitYear)
        std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.day, date.month, date.year);
    else
        std::snprintf(buffer, sizeof buffer, "%02d/%02d/%02d", date.day, date.month, date.year % 100);
    return buffer;
}

} // namespace oribel
