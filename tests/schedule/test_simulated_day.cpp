// Days of SpeakingSchedule on the simulated machine of ScheduleSimulation.h
// (Europe/Zagreb wall clock, monotonic clock, the widget's half-second ticks,
// sentences that hold the ticks), each with one kind of disturbance, for every
// interval: a sleep, the clock set forward and back, a busy thread across
// midnight and into a grid minute, both daylight-saving nights, time-server
// steps back over a minute just spoken, and resumes that land inside the
// planned minute. The simulation's own account must find no fault; for some
// the spoken minutes are also listed by hand. A quiet day across midnight
// speaks each grid point exactly once, on its first tick.
#include "ScheduleSimulation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

using namespace horavox;
using namespace horavox::sim;

namespace {

using D = Disturbance;

QDateTime on(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return at(QDate(y, mo, d), h, mi, s, ms);
}

std::vector<Scenario> scenarios()
{
    return {
        {"sleep40min",
         on(2026, 6, 11, 9, 3, 20),
         3 * kHourMs,
         {{D::Sleep, on(2026, 6, 11, 9, 23, 20), 40 * kMinuteMs}}},
        {"setForward", on(2026, 6, 11, 13, 2, 20), 3 * kHourMs, {{D::SetClock, on(2026, 6, 11, 13, 22, 20), kHourMs}}},
        {"setBack", on(2026, 6, 11, 16, 21, 20), 3 * kHourMs, {{D::SetClock, on(2026, 6, 11, 16, 41, 20), -kHourMs}}},
        {"busyAcrossMidnight",
         on(2026, 6, 11, 23, 31, 20),
         2 * kHourMs,
         {{D::Busy, on(2026, 6, 11, 23, 59, 50), 75 * kSecondMs}}}, // 23:59:50 .. 00:01:05
        {"busyIntoGridMinute",
         on(2026, 6, 11, 10, 21, 20),
         kHourMs,
         {{D::Busy, on(2026, 6, 11, 10, 29, 50), 40 * kSecondMs}}}, // 10:29:50 .. 10:30:30
        {"pressesAcrossGridMinutes",
         on(2026, 6, 11, 10, 21, 20),
         2 * kHourMs,
         {{D::Press, on(2026, 6, 11, 10, 59, 58, 500), 3000}, {D::Press, on(2026, 6, 11, 11, 29, 59, 990), 2500}}},
        {"dstSpring", on(2026, 3, 29, 0, 31, 20), 4 * kHourMs, {}},
        {"dstAutumn", on(2026, 10, 25, 1, 31, 20), 4 * kHourMs, {}},
        {"timeServerStepsBack",
         on(2026, 6, 11, 10, 31, 20),
         4 * kHourMs,
         {{D::SetClock, on(2026, 6, 11, 11, 0, 20), -30 * kSecondMs},
          {D::SetClock, on(2026, 6, 11, 12, 0, 59), -60 * kSecondMs},
          {D::SetClock, on(2026, 6, 11, 14, 0, 1), -30 * kSecondMs}}}, // during the sentence
        {"landsInsideThePlannedMinute",
         on(2026, 6, 11, 10, 31, 20),
         3 * kHourMs,
         {{D::Sleep, on(2026, 6, 11, 10, 51, 0), 9 * kMinuteMs + 300},     // to 11:00:00.3
          {D::SetClock, on(2026, 6, 11, 11, 51, 0), 9 * kMinuteMs + 2000}, // to 12:00:02
          {D::Sleep, on(2026, 6, 11, 12, 51, 0), 10 * kMinuteMs + 200}}},  // to 13:01:00.2, too late
    };
}

std::string report(const Simulation& run)
{
    std::ostringstream list;
    list << run.violations.size() << " violations:";
    for (size_t i = 0; i < std::min<size_t>(run.violations.size(), 15); ++i)
        list << "\n  " << run.violations[i];
    return list.str();
}

using Param = std::tuple<int, Scenario>;

class SimulatedDay : public testing::TestWithParam<Param> {};

TEST_P(SimulatedDay, EachGridPointSpokenOnceAndNothingLate)
{
    const auto& [interval, scenario] = GetParam();
    ASSERT_TRUE(zagreb().isValid());
    Simulation run(scenario, interval);
    run.run();
    ASSERT_EQ(run.eventsApplied(), scenario.events.size());
    EXPECT_TRUE(run.violations.empty()) << report(run);
    EXPECT_GT(run.spoken.size(), 0u);
    EXPECT_EQ(run.requiredPoints, int(run.spoken.size()));
}

INSTANTIATE_TEST_SUITE_P(Disturbed, SimulatedDay,
                         testing::Combine(testing::Values(10, 15, 30, 60), testing::ValuesIn(scenarios())),
                         [](const testing::TestParamInfo<Param>& p) {
                             return std::get<1>(p.param).name + "_every" + std::to_string(std::get<0>(p.param));
                         });

// "HH:mm", with the zone offset in hours where the hour repeats.
std::string minuteText(const QDateTime& t, bool offset)
{
    std::string text = t.toString("HH:mm").toStdString();
    if (offset)
        text += t.offsetFromUtc() == 7200 ? " +2" : " +1";
    return text;
}

struct Listed {
    const char* scenario;
    int interval;
    bool offsets;
    std::vector<std::string> spoken;
};

class SpokenMinutes : public testing::TestWithParam<Listed> {};

TEST_P(SpokenMinutes, AsListed)
{
    const Listed& l = GetParam();
    const std::vector<Scenario> all = scenarios();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Scenario& s) { return s.name == l.scenario; });
    ASSERT_NE(found, all.end());
    Simulation run(*found, l.interval);
    run.run();
    std::vector<std::string> spoken;
    for (const QDateTime& t : run.spoken)
        spoken.push_back(minuteText(t, l.offsets));
    EXPECT_EQ(spoken, l.spoken);
}

INSTANTIATE_TEST_SUITE_P(ByHand, SpokenMinutes,
                         testing::Values(
                             // 11:00 once after the 30 s step back, 12:00 once after the 60 s one,
                             // 14:00 once although the clock is set back during its sentence.
                             Listed{"timeServerStepsBack",
                                    15,
                                    false,
                                    {"10:45", "11:00", "11:15", "11:30", "11:45", "12:00", "12:15", "12:30", "12:45",
                                     "13:00", "13:15", "13:30", "13:45", "14:00", "14:15"}},
                             // Landed inside 11:00 and 12:00: spoken; landed in 13:01: 13:00 has passed.
                             Listed{"landsInsideThePlannedMinute",
                                    15,
                                    false,
                                    {"10:45", "11:00", "11:15", "11:30", "11:45", "12:00", "12:15", "12:30", "12:45",
                                     "13:15", "13:30", "13:45"}},
                             Listed{"dstSpring",
                                    15,
                                    false,
                                    {"00:45", "01:00", "01:15", "01:30", "01:45", "03:00", "03:15", "03:30", "03:45",
                                     "04:00", "04:15", "04:30", "04:45", "05:00", "05:15", "05:30"}},
                             Listed{"dstSpring", 60, false, {"01:00", "03:00", "04:00", "05:00"}},
                             // The repeated hour is spoken again, from 02:15 CET: the clock lands in
                             // 02:00 CET with 03:00 planned, so it plans afresh there.
                             Listed{"dstAutumn",
                                    15,
                                    true,
                                    {"01:45 +2", "02:00 +2", "02:15 +2", "02:30 +2", "02:45 +2", "02:15 +1", "02:30 +1",
                                     "02:45 +1", "03:00 +1", "03:15 +1", "03:30 +1", "03:45 +1", "04:00 +1", "04:15 +1",
                                     "04:30 +1"}},
                             Listed{"dstAutumn", 60, true, {"02:00 +2", "03:00 +1", "04:00 +1"}}));

class QuietDay : public testing::TestWithParam<int> {};

// A full day across midnight: every grid point once, on its first tick, and
// midnight among them.
TEST_P(QuietDay, EveryGridPointExactlyOnce)
{
    const int interval = GetParam();
    const Scenario day{"quiet", on(2026, 6, 10, 23, 31, 20), kDayMs, {}};
    Simulation run(day, interval);
    run.run();
    EXPECT_TRUE(run.violations.empty()) << report(run);

    ASSERT_EQ(run.spoken.size(), size_t(24 * 60 / interval));
    QDateTime expected = on(2026, 6, 10, 23, 32, 0);
    while (expected.time().minute() % interval != 0)
        expected = expected.addSecs(60);
    for (const QDateTime& s : run.spoken) {
        // The first tick of a minute comes 5 ms after it begins, at most 40 ms late.
        const qint64 into = s.toMSecsSinceEpoch() - expected.toMSecsSinceEpoch();
        EXPECT_GE(into, 5) << show(s);
        EXPECT_LE(into, 45) << show(s);
        expected = expected.addSecs(60 * interval);
    }
    EXPECT_TRUE(std::any_of(run.spoken.begin(), run.spoken.end(),
                            [](const QDateTime& s) { return s.time().hour() == 0 && s.time().minute() == 0; }));
}

INSTANTIATE_TEST_SUITE_P(Intervals, QuietDay, testing::Values(10, 15, 30, 60));

} // namespace
