/*
 * Converts between calendar days and their ISO text, leaving validity and day counting to
 * std::chrono.
 */
#include "engine/core/CalendarDate.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

std::chrono::year_month_day toChrono(const CalendarDate& d) {
    return std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
           std::chrono::day{static_cast<unsigned>(d.day)};
}

// The digits of text[from, from + count) as a number, or -1 when any is not a digit.
int digits(std::string_view text, std::size_t from, std::size_t count) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        // Signs and spaces are refused as well, so "+1" does not pass as a month.
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<CalendarDate> parseIsoDate(std::string_view text) {
    // The length is tested first because the indexing after it relies on ten characters.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    CalendarDate d{digits(text, 0, 4), digits(text, 5, 2), digits(text, 8, 2)};
    // The calendar check rejects days that do not exist, such as 2023-02-29.
    if (d.year < 0 || d.month < 0 || d.day < 0 || !toChrono(d).ok()) return std::nullopt;
    return d;
}

std::string isoDate(const CalendarDate& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

int daysBetween(const CalendarDate& from, const CalendarDate& to) {
    // Counting goes through day numbers, so month ends and leap days are included: 2024-02-28 to
    // 2024-03-01 gives 2.
    auto days = std::chrono::sys_days(toChrono(to)) - std::chrono::sys_days(toChrono(from));
    return static_cast<int>(days.count());
}

CalendarDate localToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace engine
