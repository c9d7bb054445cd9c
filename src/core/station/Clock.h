// Today's date, from one object that tests can set.
#pragma once

#include <string>

namespace oribel {

struct Date {
    int year = 2000;
    int month = 1;
    int day = 1;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const = 0;
};

class SystemClock : public Clock {
public:
    Date today() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(Date date) : m_date(date) {}
    Date today() const override { return m_date; }
    void set(Date date) { m_date = date; }

private:
    Date m_date;
};

// "dd/mm/yyyy" or, with a two-digit year, "dd/mm/yy".
std::string formatDate(const Date& date, bool fourDigitYear);

} // namespace oribel
