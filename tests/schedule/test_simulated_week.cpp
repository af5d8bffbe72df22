// Two weeks of SpeakingSchedule on the simulated machine of
// ScheduleSimulation.h (Europe/Zagreb wall clock, monotonic clock, the
// widget's half-second ticks up to 40 ms late, sentences that hold the ticks),
// one around each daylight-saving change, for every interval. Presses of
// "what's the time?", sleeps, the clock set forward and back by hand and by a
// time server, a busy thread and midnights are thrown in; the simulation's
// own account of what must be said must find no fault.
#include "ScheduleSimulation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

using namespace horavox;
using namespace horavox::sim;

namespace {

// Thursday to Thursday around a daylight-saving Sunday; `dstPress` is a press
// a few seconds before the change, so that its sentence spans it.
Scenario makeWeek(const char* name, QDate thursday, QDateTime dstPress)
{
    const auto d = [&](int n) { return thursday.addDays(n); };
    using D = Disturbance;
    return {name,
            at(d(0), 7, 13, 27, 123),
            7 * kDayMs,
            {
                {D::Press, at(d(0), 7, 30, 10), 2100},
                {D::Press, at(d(0), 8, 59, 58, 500), 3000}, // its sentence covers 09:00:00
                {D::SetClock, at(d(0), 9, 59, 59), 1800},   // slewed across 10:00
                {D::SetClock, at(d(0), 11, 0, 1), -4000},   // 11:00 comes round again during its sentence
                {D::Press, at(d(0), 12, 29, 59, 990), 2500},
                {D::Press, at(d(0), 14, 14, 59), 4000},
                {D::Press, at(d(0), 20, 44, 59, 500), 1500},
                {D::Sleep, at(d(0), 23, 10, 0), 6 * kHourMs + 37 * kMinuteMs + 10 * kSecondMs}, // over midnight
                {D::SetClock, at(d(1), 10, 5, 10), kHourMs},
                {D::SetClock, at(d(1), 14, 44, 50), -kHourMs},
                {D::SetClock, at(d(1), 16, 30, 0, 200), -kHourMs}, // into a grid minute, during its sentence
                {D::SetClock, at(d(1), 17, 10, 0), 49 * kMinuteMs + 59 * kSecondMs + 700}, // just before 18:00
                {D::Sleep, at(d(1), 21, 59, 59, 800), 2000},                               // too short to notice
                {D::SetClock, at(d(2), 10, 0, 20), -30 * kSecondMs}, // a time server, over 10:00 just spoken
                {D::SetClock, at(d(2), 11, 0, 1), -30 * kSecondMs},  // the same during the sentence
                {D::SetClock, at(d(2), 12, 0, 59), -60 * kSecondMs},
                {D::Sleep, at(d(2), 13, 51, 0), 9 * kMinuteMs + 300},     // wakes at 14:00:00.3
                {D::SetClock, at(d(2), 14, 51, 0), 9 * kMinuteMs + 2000}, // set to 15:00:02
                {D::Press, at(d(2), 23, 59, 59, 999), 2500},              // over midnight
                {D::Press, dstPress, 3000},
                {D::Busy, at(d(3), 23, 59, 50), 75 * kSecondMs}, // over midnight
                {D::Busy, at(d(4), 10, 29, 50), 40 * kSecondMs}, // into a grid minute
                {D::Busy, at(d(4), 11, 59, 30), 90 * kSecondMs}, // over 12:00 entirely
                {D::Sleep, at(d(5), 9, 3, 20), 40 * kMinuteMs},
                {D::Sleep, at(d(5), 13, 7, 0), 52 * kMinuteMs + 59 * kSecondMs + 900}, // wakes just before 14:00
                {D::SetClock, at(d(5), 18, 0, 30), -2 * kDayMs},
                {D::SetClock, at(d(3), 20, 0, 0), 2 * kDayMs},         // lands on 20:00, the planned time of day
                {D::Sleep, at(d(6), 23, 59, 59, 800), 10 * kSecondMs}, // wakes inside 00:00
                {D::Sleep, at(d(7), 1, 0, 0), 7 * kHourMs + 30 * kMinuteMs},
            }};
}

std::vector<Scenario> weeks()
{
    return {
        // Sunday 29 March 2026, 02:00 CET -> 03:00 CEST
        makeWeek("March", QDate(2026, 3, 26), at(QDate(2026, 3, 29), 1, 59, 58, 500)),
        // Sunday 25 October 2026, 03:00 CEST -> 02:00 CET
        makeWeek("October", QDate(2026, 10, 22),
                 QDateTime(QDate(2026, 10, 25), QTime(0, 59, 58, 500), QTimeZone::utc()).toTimeZone(zagreb())),
    };
}

using Param = std::tuple<int, Scenario>;

class SimulatedWeek : public testing::TestWithParam<Param> {};

TEST_P(SimulatedWeek, EachGridPointOnceOnTimeAndResumedAfterEveryDisturbance)
{
    const auto& [interval, week] = GetParam();
    ASSERT_TRUE(zagreb().isValid());
    Simulation run(week, interval);
    run.run();

    // The week went as planned: every disturbance happened, the zone changed once.
    ASSERT_EQ(run.eventsApplied(), week.events.size());
    ASSERT_EQ(run.zoneChanges(), 1u);
    EXPECT_GE(run.bigMoves, 17);

    std::ostringstream list;
    for (size_t i = 0; i < std::min<size_t>(run.violations.size(), 15); ++i)
        list << "\n  " << run.violations[i];
    EXPECT_TRUE(run.violations.empty()) << run.violations.size() << " violations:" << list.str();

    const int fires = int(run.spoken.size());
    EXPECT_GE(fires, 6 * 24 * 60 / interval);
    EXPECT_EQ(run.requiredPoints, fires);
    EXPECT_GE(run.midnightFires, 4);
    EXPECT_GE(run.resumes, 17); // every move of the wall clock
    EXPECT_GT(run.plansChecked, fires);
}

INSTANTIATE_TEST_SUITE_P(Weeks, SimulatedWeek,
                         testing::Combine(testing::Values(10, 15, 30, 60), testing::ValuesIn(weeks())),
                         [](const testing::TestParamInfo<Param>& p) {
                             return std::get<1>(p.param).name + "_every" + std::to_string(std::get<0>(p.param));
                         });

} // namespace
