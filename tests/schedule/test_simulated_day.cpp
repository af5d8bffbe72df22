// Whole days of ticks against a simulated clock in Europe/Zagreb, driving the
// alarm the way the main window does: Fire -> speak -> plan next; Replan ->
// plan next. Nothing sleeps; a day takes a fraction of a second.
#include "Alarm.h"
#include "Schedule.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace horavox;

namespace {

constexpr qint64 TickMs = 450;
constexpr qint64 SpeakMs = 2500; // a sentence holds the thread this long
constexpr qint64 Minute = 60'000;
constexpr qint64 Hour = 60 * Minute;

struct Event {
    enum Kind { Sleep, SetClock, Busy } kind;
    qint64 afterMs; // since the start of the run, on the monotonic clock
    qint64 amountMs;
};

struct Scenario {
    const char* name;
    QDateTime start; // local, Europe/Zagreb
    qint64 durationMs;
    std::vector<Event> events;
};

struct Tick {
    QDateTime local;
    bool discontinuity; // the wall clock jumped or the zone offset changed just before
    bool fired;
};

QTimeZone zagreb()
{
    static const QTimeZone zone("Europe/Zagreb");
    return zone;
}

QDateTime at(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), zagreb());
}

class Simulation {
public:
    Simulation(const Scenario& s, int interval) : scenario_(s), interval_(interval), utc_(s.start.toMSecsSinceEpoch()) {}

    std::vector<Tick> run()
    {
        std::vector<Tick> ticks;
        plan(); // the window plans once at start
        size_t nextEvent = 0;
        bool jump = true; // the first tick counts as a fresh start
        int offset = now().offsetFromUtc();
        while (mono_ < scenario_.durationMs) {
            advance(TickMs);
            while (nextEvent < scenario_.events.size() && scenario_.events[nextEvent].afterMs <= mono_) {
                const Event& e = scenario_.events[nextEvent++];
                switch (e.kind) {
                case Event::Sleep: utc_ += e.amountMs; jump = true; break; // monotonic stands still
                case Event::SetClock: utc_ += e.amountMs; jump = true; break;
                case Event::Busy: advance(e.amountMs); break;
                }
            }
            const QDateTime local = now();
            if (local.offsetFromUtc() != offset)
                jump = true;
            offset = local.offsetFromUtc();

            const AlarmCheck r = alarm_.check(local, mono_);
            ticks.push_back({local, jump, r == AlarmCheck::Fire});
            jump = false;
            if (r == AlarmCheck::Fire) {
                advance(SpeakMs);
                plan();
            } else if (r == AlarmCheck::Replan) {
                plan();
            }
        }
        return ticks;
    }

private:
    QDateTime now() const { return QDateTime::fromMSecsSinceEpoch(utc_, zagreb()); }
    void advance(qint64 ms) { utc_ += ms; mono_ += ms; }
    void plan()
    {
        const QDateTime madeAt = now();
        alarm_.plan(nextSpeakingTime(madeAt.time(), interval_), madeAt);
    }

    const Scenario& scenario_;
    int interval_;
    qint64 utc_;
    qint64 mono_ = 0;
    Alarm alarm_{[this] { return now(); }};
};

qint64 minuteKey(const QDateTime& local)
{
    return local.date().toJulianDay() * 24 * 60 + local.time().hour() * 60 + local.time().minute();
}

// What should be spoken: the first tick of every grid minute of the local
// clock, unless the clock jumped right before that tick (the plan is then made
// afresh and nothing is said late).
std::vector<bool> expectedFires(const std::vector<Tick>& ticks, int interval)
{
    std::vector<bool> expected(ticks.size(), false);
    for (size_t k = 0; k < ticks.size(); ++k) {
        const bool firstOfMinute = k == 0 || minuteKey(ticks[k].local) != minuteKey(ticks[k - 1].local);
        expected[k] = firstOfMinute && !ticks[k].discontinuity && ticks[k].local.time().minute() % interval == 0;
    }
    return expected;
}

using Param = std::tuple<int, Scenario>;

class SimulatedDay : public testing::TestWithParam<Param> {};

TEST_P(SimulatedDay, EachGridPointSpokenOnceAndNothingLate)
{
    const auto& [interval, scenario] = GetParam();
    ASSERT_TRUE(zagreb().isValid());
    const std::vector<Tick> ticks = Simulation(scenario, interval).run();
    const std::vector<bool> expected = expectedFires(ticks, interval);

    int spoken = 0;
    for (size_t k = 0; k < ticks.size(); ++k) {
        spoken += ticks[k].fired;
        ASSERT_EQ(ticks[k].fired, expected[k])
            << (expected[k] ? "missed " : "spoke at ") << ticks[k].local.toString(Qt::ISODateWithMs).toStdString();
    }
    EXPECT_GT(spoken, 0);
}

std::vector<Scenario> scenarios()
{
    return {
        {"sleep40min", at(2026, 6, 11, 9, 3, 20), 3 * Hour, {{Event::Sleep, 20 * Minute, 40 * Minute}}},
        {"setForward", at(2026, 6, 11, 13, 2, 20), 3 * Hour, {{Event::SetClock, 20 * Minute, Hour}}},
        {"setBack", at(2026, 6, 11, 16, 21, 20), 3 * Hour, {{Event::SetClock, 20 * Minute, -Hour}}},
        {"busyAcrossMidnight", at(2026, 6, 11, 23, 31, 20), 2 * Hour,
         {{Event::Busy, 28 * Minute + 30'000, 75'000}}}, // 23:59:50 .. 00:01:05
        {"busyIntoGridMinute", at(2026, 6, 11, 10, 21, 20), Hour,
         {{Event::Busy, 8 * Minute + 30'000, 40'000}}}, // 10:29:50 .. 10:30:30
        {"dstSpring", at(2026, 3, 29, 0, 31, 20), 4 * Hour, {}},
        {"dstAutumn", at(2026, 10, 25, 1, 31, 20), 4 * Hour, {}},
    };
}

INSTANTIATE_TEST_SUITE_P(Disturbed, SimulatedDay,
                         testing::Combine(testing::Values(10, 15, 30, 60), testing::ValuesIn(scenarios())),
                         [](const testing::TestParamInfo<Param>& info) {
                             return std::get<1>(info.param).name + std::string("_every")
                                 + std::to_string(std::get<0>(info.param));
                         });

class QuietDay : public testing::TestWithParam<int> {};

// A full day across midnight: every grid point once, on its first tick, and
// midnight among them.
TEST_P(QuietDay, EveryGridPointExactlyOnce)
{
    const int interval = GetParam();
    const Scenario day{"quiet", at(2026, 6, 10, 23, 31, 20), 24 * Hour, {}};
    const std::vector<Tick> ticks = Simulation(day, interval).run();

    std::vector<QDateTime> spoken;
    for (const Tick& t : ticks) {
        if (t.fired)
            spoken.push_back(t.local);
    }
    ASSERT_EQ(spoken.size(), size_t(24 * 60 / interval));
    QDateTime expected = at(2026, 6, 10, 23, 32, 0);
    while (expected.time().minute() % interval != 0)
        expected = expected.addSecs(60);
    for (const QDateTime& s : spoken) {
        EXPECT_EQ(s.toSecsSinceEpoch(), expected.toSecsSinceEpoch()) << s.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_LT(s.time().msec(), TickMs);
        expected = expected.addSecs(60 * interval);
    }
    EXPECT_TRUE(std::any_of(spoken.begin(), spoken.end(), [](const QDateTime& s) {
        return s.time().hour() == 0 && s.time().minute() == 0;
    }));
}

INSTANTIATE_TEST_SUITE_P(Intervals, QuietDay, testing::Values(10, 15, 30, 60));

} // namespace
