#include "station/Clock.h"

#include <cstdio>
#include <ctime>

namespace oribel {

Date SystemClock::today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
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
