/*
 * Checks the schedule functions with plain values: times, intervals, quiet spans and locales go in
 * as arguments, and no clock runs. A slider position gives an interval, the interval and a time of
 * day give the next grid point, a quiet span can push that point on or leave a null time, and the
 * result ends up in the status line as the locale writes it. Several tests walk along this chain,
 * so a wrong value early on shows in the later checks too. A separate group checks that a locale's
 * long time format loses its zone without leaving brackets, commas or spaces behind. The tests
 * share no state and can run in any order.
 */
#include "schedule/Schedule.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using namespace horavox;

namespace {

// Locale data changes its spacing between Qt versions (a narrow no-break space
// before AM from Qt 6.8 on); the tests compare what a reader sees.
std::string seen(const QString& text)
{
    // replace() edits the string in place and `text` is const, so the work is done on a copy.
    QString t = text;
    t.replace(QChar(0x202F), u' ').replace(QChar(0x00A0), u' ');
    return t.toStdString();
}

struct NextCase {
    QTime now;
    int interval;
    // A time of day without a date: a grid point past the end of the day is written as 00:00.
    QTime expected;
};

class NextSpeakingTime : public testing::TestWithParam<NextCase> {};

TEST_P(NextSpeakingTime, WorkedExample)
{
    const NextCase& c = GetParam();
    EXPECT_EQ(nextSpeakingTime(c.now, c.interval), c.expected)
        << c.now.toString("HH:mm:ss").toStdString() << " every " << c.interval;
}

// The answer lies strictly after the current minute. At 10:44:59 with 15 the next point is 10:45,
// but at 10:45:00 it is already 11:00, because the minute under way does not count. From 23:59:59
// the answer wraps to 00:00.
INSTANTIATE_TEST_SUITE_P(
    Examples, NextSpeakingTime,
    testing::Values(NextCase{QTime(10, 7, 30), 15, QTime(10, 15)}, NextCase{QTime(10, 44, 59), 15, QTime(10, 45)},
                    NextCase{QTime(10, 45, 0), 15, QTime(11, 0)}, NextCase{QTime(18, 15, 0), 15, QTime(18, 30)},
                    NextCase{QTime(23, 59, 59), 15, QTime(0, 0)}, NextCase{QTime(14, 0, 0), 10, QTime(14, 10)},
                    NextCase{QTime(14, 49, 59), 10, QTime(14, 50)}, NextCase{QTime(14, 50, 0), 10, QTime(15, 0)},
                    NextCase{QTime(0, 0, 5), 10, QTime(0, 10)}, NextCase{QTime(23, 50, 0), 10, QTime(0, 0)},
                    NextCase{QTime(12, 29, 59), 30, QTime(12, 30)}, NextCase{QTime(12, 30, 0), 30, QTime(13, 0)},
                    NextCase{QTime(7, 59, 0), 30, QTime(8, 0)}, NextCase{QTime(9, 0, 0), 60, QTime(10, 0)},
                    NextCase{QTime(23, 5, 0), 60, QTime(0, 0)},
                    // Milliseconds are dropped along with the seconds.
                    NextCase{QTime(10, 14, 59, 999), 15, QTime(10, 15)}, NextCase{QTime(23, 0, 0), 60, QTime(0, 0)},
                    NextCase{QTime(23, 45, 0), 15, QTime(0, 0)}, NextCase{QTime(23, 30, 0), 30, QTime(0, 0)}));

// Compares the function with a slow search that steps one minute at a time, for all 1440 minutes
// of a day and four intervals.
TEST(NextSpeakingTimeRule, AlwaysTheFirstGridPointAfterTheCurrentMinute)
{
    for (int interval : {10, 15, 30, 60}) {
        for (int minuteOfDay = 0; minuteOfDay < 24 * 60; ++minuteOfDay) {
            // The 42 seconds must not matter. An answer that rounded to the nearest minute instead
            // of dropping the seconds would differ here.
            const QTime now(minuteOfDay / 60, minuteOfDay % 60, 42);
            // The search starts one minute on, so a grid minute is never its own answer: 10:45 is
            // minute 645, the search runs from 646 to 660 for an interval of 15, and 660 is 11:00.
            int next = minuteOfDay + 1;
            while (next % interval != 0)
                ++next;
            // The remainder by 24 handles midnight: from 23:50 with an interval of 60 the search
            // ends at 1440, which is hour 24 and so becomes 00:00.
            const QTime expected((next / 60) % 24, next % 60);
            // ASSERT ends the test at the first mismatch, which keeps one mistake from printing
            // thousands of failures.
            ASSERT_EQ(nextSpeakingTime(now, interval), expected) << minuteOfDay << " every " << interval;
        }
    }
}

TEST(NextSpeakingTimeRule, RejectsANonPositiveInterval)
{
    // An interval of 0 has no grid, so the call must throw and not return some time.
    EXPECT_THROW(nextSpeakingTime(QTime(10, 0), 0), std::invalid_argument);
}

struct PositionCase {
    int position;
    int interval;
    const char* locale;
    const char* status; // planned from 10:07:30
};

class Positions : public testing::TestWithParam<PositionCase> {};

// The interval found for the position is passed on to the plan and to the text. For position 2
// that is 30, then 10:30 from 10:07:30, then the line naming both.
TEST_P(Positions, IntervalAndStatusLine)
{
    const PositionCase& c = GetParam();
    const int interval = intervalForPosition(c.position);
    EXPECT_EQ(interval, c.interval);
    const QTime next = nextSpeakingTime(QTime(10, 7, 30), interval);
    EXPECT_EQ(seen(statusText(interval, next, QLocale(QString::fromLatin1(c.locale)))), c.status);
}

INSTANTIATE_TEST_SUITE_P(TwentyFourHour, Positions,
                         testing::Values(PositionCase{0, 10, "de_DE", "    Every 10 min, next time at  10:10:00"},
                                         PositionCase{1, 15, "de_DE", "    Every 15 min, next time at  10:15:00"},
                                         PositionCase{2, 30, "hr_HR", "    Every 30 min, next time at  10:30:00"},
                                         PositionCase{3, 60, "hr_HR", "    Every 60 min, next time at  11:00:00"}));

INSTANTIATE_TEST_SUITE_P(TwelveHour, Positions,
                         testing::Values(PositionCase{0, 10, "en_US", "    Every 10 min, next time at  10:10:00 AM"},
                                         PositionCase{1, 15, "en_US", "    Every 15 min, next time at  10:15:00 AM"},
                                         PositionCase{2, 30, "en_US", "    Every 30 min, next time at  10:30:00 AM"},
                                         PositionCase{3, 60, "en_US", "    Every 60 min, next time at  11:00:00 AM"}));

TEST(Positions, OutsideTheSliderAreRefused)
{
    // -1 and 4 lie directly beside 0 and 3, the lowest and highest positions in the cases above.
    EXPECT_THROW(intervalForPosition(-1), std::out_of_range);
    EXPECT_THROW(intervalForPosition(4), std::out_of_range);
}

// The times are handed straight to statusText, without a plan. They are the two places where a
// twelve-hour clock differs most: 13:45 reads 1:45 PM and 00:00 reads 12:00 AM.
TEST(StatusLine, AfternoonAndMidnightInTwelveHourClock)
{
    const QLocale us("en_US");
    EXPECT_EQ(seen(statusText(15, QTime(13, 45), us)), "    Every 15 min, next time at  1:45:00 PM");
    EXPECT_EQ(seen(statusText(60, QTime(0, 0), us)), "    Every 60 min, next time at  12:00:00 AM");
}

// Quiet span [from, to) with the next grid point outside it, and the status
// line that names it, for a plan made at `now`.
struct QuietCase {
    // Also used as the test's name, so it must be unique in the list and hold only letters, digits
    // or underscores.
    const char* name;
    QTime from;
    QTime to;
    QTime now;
    int interval;
    QTime expected; // null: nothing planned
    const char* status;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// QuietCase. Without it a failure would show the parameter as raw bytes.
void PrintTo(const QuietCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuietPlan : public testing::TestWithParam<QuietCase> {};

TEST_P(QuietPlan, NextSpokenTimeAndStatusLine)
{
    const QuietCase& c = GetParam();
    // The same result is compared and then put into the status line, so a null time has to produce
    // the "quiet all day" text as well.
    const QTime next = nextSpokenTime(c.now, c.interval, QuietHours{c.from, c.to});
    EXPECT_EQ(next, c.expected) << next.toString("HH:mm").toStdString();
    EXPECT_EQ(statusText(c.interval, next, QLocale(QStringLiteral("de_DE"))).toStdString(), c.status);
}

// The start of a span is quiet and its end is not: from 21:50 the point 22:00 is skipped and 07:00
// is spoken. A span whose start is later than its end crosses midnight. From 23:50 to 23:45 only
// 23:45 to 23:49 stays open, which holds a quarter but no full hour, so an interval of 15 gives
// 23:45 and 60 gives a null time.
INSTANTIATE_TEST_SUITE_P(
    Spans, QuietPlan,
    testing::Values(
        QuietCase{"None", {}, {}, QTime(10, 7, 30), 15, QTime(10, 15), "    Every 15 min, next time at  10:15:00"},
        QuietCase{"EqualEndsMeanNone", QTime(10, 15), QTime(10, 15), QTime(10, 7, 30), 15, QTime(10, 15),
                  "    Every 15 min, next time at  10:15:00"},
        QuietCase{"BeforeTheSpan", QTime(22, 0), QTime(7, 0), QTime(21, 40, 10), 15, QTime(21, 45),
                  "    Every 15 min, next time at  21:45:00"},
        QuietCase{"StartOnAGridPointIsQuiet", QTime(22, 0), QTime(7, 0), QTime(21, 50), 15, QTime(7, 0),
                  "    Every 15 min, next time at  07:00:00"},
        QuietCase{"InsideBeforeMidnight", QTime(22, 0), QTime(7, 0), QTime(23, 10), 15, QTime(7, 0),
                  "    Every 15 min, next time at  07:00:00"},
        QuietCase{"InsideAfterMidnight", QTime(22, 0), QTime(7, 0), QTime(3, 0), 30, QTime(7, 0),
                  "    Every 30 min, next time at  07:00:00"},
        QuietCase{"EndOnAGridPointIsSpoken", QTime(12, 0), QTime(13, 0), QTime(12, 50), 10, QTime(13, 0),
                  "    Every 10 min, next time at  13:00:00"},
        QuietCase{"EndBetweenGridPoints", QTime(12, 5), QTime(12, 20), QTime(12, 0, 30), 15, QTime(12, 30),
                  "    Every 15 min, next time at  12:30:00"},
        QuietCase{"StartBetweenGridPoints", QTime(22, 10), QTime(6, 50), QTime(21, 30), 60, QTime(22, 0),
                  "    Every 60 min, next time at  22:00:00"},
        QuietCase{"StartBetweenGridPointsFromInside", QTime(22, 10), QTime(6, 50), QTime(22, 10), 60, QTime(7, 0),
                  "    Every 60 min, next time at  07:00:00"},
        QuietCase{"OneMinuteBeforeMidnight", QTime(23, 59), QTime(0, 0), QTime(23, 30), 60, QTime(0, 0),
                  "    Every 60 min, next time at  00:00:00"},
        QuietCase{"AllButMidnight", QTime(0, 1), QTime(0, 0), QTime(10, 7), 15, QTime(0, 0),
                  "    Every 15 min, next time at  00:00:00"},
        QuietCase{"WholeDay", QTime(0, 0), QTime(23, 59), QTime(10, 7), 10, QTime(), "    Every 10 min, quiet all day"},
        QuietCase{"WholeDayForFullHoursOnly", QTime(23, 50), QTime(23, 45), QTime(10, 7), 60, QTime(),
                  "    Every 60 min, quiet all day"},
        QuietCase{"TheGapOfAWholeDayForQuarters", QTime(23, 50), QTime(23, 45), QTime(10, 7), 15, QTime(23, 45),
                  "    Every 15 min, next time at  23:45:00"}),
    [](const auto& test) { return std::string(test.param.name); });

struct ZoneCase {
    const char* locale;
    const char* format; // the long time format without its zone
};

class ZoneStripping : public testing::TestWithParam<ZoneCase> {};

// The case of the AM/PM marker is the locale's ("AP" in Qt 6.4, "Ap", the
// locale's own case, in Qt 6.8); what matters here is that the zone is gone.
TEST_P(ZoneStripping, LeavesOnlyTheTime)
{
    // Lower-casing is done on QString because the Bulgarian format holds a Cyrillic letter, which
    // a byte-wise conversion of the UTF-8 text would not handle.
    EXPECT_EQ(QString::fromStdString(seen(longTimeFormatWithoutZone(QLocale(QString::fromLatin1(GetParam().locale)))))
                  .toLower()
                  .toStdString(),
              QString::fromUtf8(GetParam().format).toLower().toStdString());
}

// Qt's own formats put the zone after, before, in brackets and after a comma.
INSTANTIATE_TEST_SUITE_P(Shapes, ZoneStripping,
                         testing::Values(ZoneCase{"de_DE", "HH:mm:ss"}, ZoneCase{"hr_HR", "HH:mm:ss"},
                                         ZoneCase{"zh_CN", "HH:mm:ss"}, ZoneCase{"sq_AL", "h:mm:ss AP"},
                                         ZoneCase{"bg_BG", "H:mm:ss 'ч'."}, ZoneCase{"en_US", "h:mm:ss AP"}));

TEST(ZoneStripping, NoLocaleKeepsAZoneOrItsFrame)
{
    const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // With an empty list the loop below would check nothing and the test would still pass.
    ASSERT_GT(locales.size(), 100);
    for (const QLocale& locale : locales) {
        const QString text = locale.toString(QTime(10, 15), longTimeFormatWithoutZone(locale));
        // The checks in the loop do not stop at a failure, so the trace names the locale and its
        // text for each one.
        SCOPED_TRACE(locale.name().toStdString() + " " + text.toStdString());
        EXPECT_FALSE(text.contains(QLatin1String("UTC")));
        EXPECT_FALSE(text.contains(u'(') || text.contains(u')'));
        // An empty text would pass every other check in this loop.
        EXPECT_FALSE(text.isEmpty());
        // Catches a space left at either end where the zone was cut off.
        EXPECT_EQ(text, text.trimmed());
        EXPECT_FALSE(text.endsWith(u',') || text.startsWith(u','));
    }
}

} // namespace
