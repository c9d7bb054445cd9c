// Today's date and the time of day, from one object that tests can set.
#pragma once

#include <cstdint>
#include <string>

namespace oribel {

struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
};

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
    virtual TimeOfDay timeOfDay() const = 0;
    // Milliseconds from an arbitrary origin, for measuring waits. By default counted from the date and
    // time of day, so that a clock set by tests moves it.
    virtual std::int64_t milliseconds() const;
};

class SystemClock : public Clock {
public:
    Date today() const override;
    TimeOfDay timeOfDay() const override;
    // A steady clock: setting the time of day or a change of summer time never makes a wait longer.
    std::int64_t milliseconds() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(Date date, TimeOfDay time = {}) : m_date(date), m_time(time) {}
    Date today() const override { return m_date; }
    TimeOfDay timeOfDay() const override { return m_time; }
    void set(Date date) { m_date = date; }
    void set(TimeOfDay time) { m_time = time; }

private:
    Date m_date;
    TimeOfDay m_time;
};

// "yyyy-MM-dd_HH-mm-ss": a time stamp that sorts and can be part of a file name.
std::string formatStamp(const Date& date, const TimeOfDay& time);

// "dd/mm/yyyy" or, with a two-digit year, "dd/mm/yy".
std::string formatDate(const Date& date, bool fourDigitYear);

} // namespace oribel
