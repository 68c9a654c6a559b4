// Dates in the saved game's "YYYY-MM-DD" form, whole days between them, and the
// device's today, which tests and scripted runs can set.
#include <gtest/gtest.h>

#include "engine/core/CalendarDate.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using CalendarDateTest = testing_support::EngineFixture;

// Each text that parses must also format back to itself, so "0001-01-01" keeps its leading zeros.
// February 29 passes for 2024, a leap year, and fails for 2025; a trailing space, a sign or a
// missing zero fails too.
TEST_F(CalendarDateTest, OnlyARealDayInTheStoredFormParses) {
    struct Case {
        const char* text;
        bool parses;
    } cases[] = {
        {"2025-03-01", true},  {"2024-02-29", true},  {"0001-01-01", true},   {"2025-02-29", false},
        {"2025-13-01", false}, {"2025-00-10", false}, {"2025-04-31", false},  {"2025-3-1", false},
        {"01/03/2025", false}, {"", false},           {"2025-03-01 ", false}, {"+025-03-01", false},
        {"2025-03-0x", false}, {"Saturday", false},
    };
    for (const Case& c : cases) {
        auto date = parseIsoDate(c.text);
        EXPECT_EQ(date.has_value(), c.parses) << c.text;
        if (date) {
            EXPECT_EQ(isoDate(*date), c.text);
        }
    }
}

// The result is signed, to minus from: March 2 back to March 1 gives -1. February 28 to March 1 is
// 2 days in 2024, because the 29th lies between, and 1 day in 2025.
TEST_F(CalendarDateTest, DaysBetweenCountsCalendarDaysAcrossMonthsAndYears) {
    struct Case {
        CalendarDate from, to;
        int days;
    } cases[] = {
        {{2025, 3, 1}, {2025, 3, 1}, 0},   {{2025, 3, 1}, {2025, 3, 2}, 1},
        {{2025, 3, 2}, {2025, 3, 1}, -1},  {{2024, 2, 28}, {2024, 3, 1}, 2},
        {{2025, 2, 28}, {2025, 3, 1}, 1},  {{2024, 12, 31}, {2025, 1, 1}, 1},
        {{2025, 1, 1}, {2026, 1, 1}, 365},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(daysBetween(c.from, c.to), c.days) << isoDate(c.from) << " to " << isoDate(c.to);
    }
}

TEST_F(CalendarDateTest, TheDevicesTodayIsTheLocalClocksUnlessOneIsSet) {
    EXPECT_EQ(device().today(), localToday());
    device().setToday(CalendarDate{2030, 7, 14});
    EXPECT_EQ(isoDate(device().today()), "2030-07-14");
    // An empty optional drops the set date and hands today back to the local clock.
    device().setToday(std::nullopt);
    EXPECT_EQ(device().today(), localToday());
}

}  // namespace
