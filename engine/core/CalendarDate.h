#pragma once
// A day of the calendar and its "YYYY-MM-DD" text, the form in which the saved game
// keeps dates, and today's date on this machine's local clock.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    auto operator<=>(const CalendarDate&) const = default;
};

// Exactly "YYYY-MM-DD" naming a real day (leap years counted); nothing otherwise.
std::optional<CalendarDate> parseIsoDate(std::string_view text);
std::string isoDate(const CalendarDate& date);
// Whole days from `from` to `to`; negative when `to` is the earlier day.
int daysBetween(const CalendarDate& from, const CalendarDate& to);
CalendarDate localToday();

}  // namespace engine
