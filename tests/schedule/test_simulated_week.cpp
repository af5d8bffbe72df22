// Two weeks of the speaking schedule against a simulated clock in
// Europe/Zagreb, one around each daylight-saving change, for every interval.
// The clock control's ticks are modelled as it schedules them (5 ms after each
// half second of the wall clock, a timer that may fire a little late, checks
// held back while a sentence plays), and the window's flow is followed: Fire
// -> speak -> plan from the time the sentence ends; Replan -> plan from now.
// Presses of "what's the time?", sleeps, the clock set forward and back, a
// busy thread and midnights are thrown in. Nothing sleeps for real.
#include "Alarm.h"
#include "Schedule.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace horavox;

namespace {

constexpr qint64 Second = 1000;
constexpr qint64 Minute = 60 * Second;
constexpr qint64 Hour = 60 * Minute;
constexpr qint64 Day = 24 * Hour;

// The clock control re-arms its timer at every tick for 5 ms after the next
// half second of the wall clock; the timer itself may come a little late.
constexpr qint64 TickPeriodMs = 500;
constexpr qint64 TickLagMs = 5;
constexpr qint64 TimerLateMs = 40;
// From the start of a minute to the tick that checks it, when nothing holds the thread.
constexpr qint64 OneTickMs = TickPeriodMs + TickLagMs + TimerLateMs;
// A wall-clock move at least this big is one the alarm must notice; smaller
// ones (clock slewing, a very short suspend) must go unnoticed.
constexpr qint64 BigMoveMs = 10 * Second;

QTimeZone zagreb()
{
    static const QTimeZone zone("Europe/Zagreb");
    return zone;
}

QDateTime at(QDate day, int h, int m, int s, int ms = 0)
{
    return QDateTime(day, QTime(h, m, s, ms), zagreb());
}

std::string show(const QDateTime& t)
{
    return t.toString(Qt::ISODateWithMs).toStdString();
}

// The zone's offset over the simulated span, without a zone query per tick.
class ZoneOffsets {
public:
    ZoneOffsets(const QDateTime& from, const QDateTime& to)
    {
        first_ = zagreb().offsetFromUtc(from);
        for (const QTimeZone::OffsetData& t : zagreb().transitions(from, to))
            changes_.push_back({t.atUtc.toMSecsSinceEpoch(), t.offsetFromUtc});
    }
    int at(qint64 utcMs) const
    {
        int offset = first_;
        for (const auto& [since, value] : changes_)
            if (utcMs >= since)
                offset = value;
        return offset;
    }
    size_t changes() const { return changes_.size(); }

private:
    int first_ = 0;
    std::vector<std::pair<qint64, int>> changes_;
};

struct Disturbance {
    enum Kind {
        Sleep,    // the machine is suspended: the wall clock moves on, the monotonic clock stands
        SetClock, // the wall clock is set by amountMs (either way); time runs on
        Busy,     // the UI thread is held for amountMs: no check of the alarm meanwhile
        Press,    // "what's the time?": a sentence of amountMs; changes no plan
    } kind;
    QDateTime when; // happens once the system clock reads this (Europe/Zagreb)
    qint64 amountMs;
};

struct Week {
    const char* name;
    QDateTime start;
    std::vector<Disturbance> events;
};

// The minutes of the local clock since the epoch; one such minute lies on the
// grid when its minute of the hour is a multiple of the interval.
qint64 minuteKey(qint64 localMs)
{
    return localMs / Minute;
}

bool onGrid(qint64 key, int interval)
{
    return key % 60 % interval == 0;
}

class WeekRun {
public:
    WeekRun(const Week& week, int interval)
        : week_(week),
          interval_(interval),
          utc_(week.start.toMSecsSinceEpoch()),
          offsets_(week.start.addDays(-3), week.start.addDays(12)),
          random_(static_cast<unsigned>(interval * 7919 + week.start.date().month()))
    {
        lastOffset_ = offsets_.at(utc_);
        occupancy_.key = minuteKey(localMs());
    }

    void run()
    {
        scheduleNext(); // the window plans at start
        nextTickMono_ = mono_ + 1;
        while (mono_ < 7 * Day) {
            qint64 next = nextTickMono_;
            if (handlerEndMono_ >= 0)
                next = std::min(next, handlerEndMono_);
            if (nextEvent_ < week_.events.size()) {
                const qint64 due = week_.events[nextEvent_].when.toMSecsSinceEpoch() - utc_;
                next = std::min(next, mono_ + std::max<qint64>(due, 0));
            }
            advance(next - mono_);

            if (nextEvent_ < week_.events.size()
                && week_.events[nextEvent_].when.toMSecsSinceEpoch() <= utc_) {
                apply(week_.events[nextEvent_++]);
            } else if (handlerEndMono_ == mono_) {
                // SatAlarm: the sentence is over; plan from the time it ended.
                handlerEndMono_ = -1;
                scheduleNext();
            } else if (nextTickMono_ == mono_) {
                tick();
            }
        }
        closeOccupancy();
    }

    std::vector<std::string> violations;
    int fires = 0;
    int midnightFires = 0;
    int requiredPoints = 0;
    int resumesChecked = 0;
    int bigMoves = 0;
    size_t eventsApplied() const { return nextEvent_; }
    size_t zoneChanges() const { return offsets_.changes(); }

private:
    struct Occupancy {
        qint64 key = 0;         // the local minute the clock is in
        qint64 crossingMono = 0; // when the clock entered it
        bool checked = false;   // a tick has checked the alarm in it
        bool required = false;  // that first check had to speak
        bool spoken = false;
    };
    struct Resume {
        qint64 key;          // the grid minute that must be spoken next
        std::string after;   // what caused the plan afresh
    };

    QDateTime now() const
    {
        return QDateTime::fromMSecsSinceEpoch(utc_, Qt::OffsetFromUTC, lastOffset_);
    }
    qint64 localMs() const { return utc_ + qint64(lastOffset_) * 1000; }

    void fail(const std::string& what)
    {
        violations.push_back(what + " (local " + show(now()) + ")");
    }

    // The window's ScheduleNext: read the clock once, plan the next grid point.
    void scheduleNext()
    {
        const QDateTime madeAt = now();
        alarm_.plan(nextSpeakingTime(madeAt.time(), interval_), madeAt);
    }

    // Time passes: both clocks move together.
    void advance(qint64 ms)
    {
        utc_ += ms;
        mono_ += ms;
        moved(ms, 0);
    }

    // The wall clock has moved; `stepMs` is how far it jumped on its own
    // (0 when time just passed), `passedMs` how much real time went by.
    void moved(qint64 passedMs, qint64 stepMs)
    {
        const int offset = offsets_.at(utc_);
        bool big = std::llabs(stepMs) >= BigMoveMs;
        bool backward = stepMs <= -BigMoveMs;
        if (offset != lastOffset_) {
            big = true;
            backward = backward || offset < lastOffset_;
            lastOffset_ = offset;
        }
        if (big) {
            ++bigMoves;
            bigPending_ = true;
            if (backward)
                spokenSinceBack_.clear(); // those minutes come round again
        }
        const qint64 local = localMs();
        const qint64 key = minuteKey(local);
        if (key != occupancy_.key) {
            closeOccupancy();
            // Within plain passing time the minute began part-way through it.
            const qint64 intoMinute = stepMs == 0 ? std::min(local - key * Minute, passedMs) : 0;
            occupancy_ = Occupancy{key, mono_ - intoMinute};
        }
    }

    void closeOccupancy()
    {
        if (occupancy_.required && !occupancy_.spoken)
            fail("grid minute " + keyText(occupancy_.key) + " went by unspoken");
        if (pendingResume_ && pendingResume_->key == occupancy_.key && !occupancy_.spoken) {
            fail("after " + pendingResume_->after + " speaking did not resume at " + keyText(occupancy_.key));
            pendingResume_.reset();
        }
    }

    std::string keyText(qint64 key) const
    {
        return QDateTime::fromMSecsSinceEpoch(key * Minute, Qt::UTC).toString("yyyy-MM-dd HH:mm").toStdString();
    }

    void apply(const Disturbance& e)
    {
        // A disturbance before the promised grid point makes its own promise.
        if (e.kind != Disturbance::Press)
            pendingResume_.reset();
        switch (e.kind) {
        case Disturbance::Sleep:
            utc_ += e.amountMs; // the monotonic clock stands still while suspended
            moved(0, e.amountMs);
            break;
        case Disturbance::SetClock:
            utc_ += e.amountMs;
            moved(0, e.amountMs);
            break;
        case Disturbance::Busy:
            // Ticks that fall due meanwhile wait; the first runs when the thread is free.
            blockedUntil_ = std::max(blockedUntil_, mono_ + e.amountMs);
            advance(e.amountMs);
            nextTickMono_ = std::max(nextTickMono_, mono_);
            return;
        case Disturbance::Press:
            // Input is held back while a sentence plays; a press then does nothing.
            if (mono_ >= blockedUntil_ && handlerEndMono_ < 0)
                blockedUntil_ = mono_ + e.amountMs;
            return;
        }
    }

    void tick()
    {
        // ClockWidget::tick: re-arm the timer by the wall clock first.
        const qint64 local = localMs();
        nextTickMono_ = mono_ + TickPeriodMs - local % TickPeriodMs + TickLagMs + late_(random_);
        if (mono_ < blockedUntil_ || handlerEndMono_ >= 0)
            return; // a sentence plays: the tick only redraws

        const bool firstCheck = !occupancy_.checked;
        if (firstCheck) {
            occupancy_.checked = true;
            occupancy_.required = onGrid(occupancy_.key, interval_) && !bigPending_
                && !spokenSinceBack_.count(occupancy_.key);
            requiredPoints += occupancy_.required;
        }
        const bool afterBigMove = bigPending_;
        bigPending_ = false;

        const AlarmCheck r = alarm_.check(now(), mono_);
        if (afterBigMove && r != AlarmCheck::Replan)
            fail("the first check after a wall-clock jump did not ask for a new plan");
        if (r == AlarmCheck::Fire) {
            onFire(firstCheck, afterBigMove);
            blockedUntil_ = mono_ + sentence_(random_);
            handlerEndMono_ = blockedUntil_;
        } else if (r == AlarmCheck::Replan) {
            scheduleNext();
            pendingResume_ = Resume{nextGridAfter(occupancy_.key), "a new plan at " + show(now())};
        }
    }

    qint64 nextGridAfter(qint64 key) const
    {
        do
            ++key;
        while (!onGrid(key, interval_));
        return key;
    }

    void onFire(bool firstCheck, bool afterBigMove)
    {
        ++fires;
        const qint64 key = occupancy_.key;
        if (!onGrid(key, interval_))
            fail("spoke outside the grid");
        if (afterBigMove)
            fail("spoke right after a wall-clock jump");
        if (spokenSinceBack_.count(key))
            fail("spoke " + keyText(key) + " a second time");
        if (!firstCheck)
            fail("spoke at a later tick of the minute, not its first");
        // The first tick once the minute has begun and the thread is free.
        const qint64 ready = std::max(occupancy_.crossingMono, blockedUntil_);
        if (mono_ - ready > OneTickMs)
            fail("spoke " + std::to_string(mono_ - ready) + " ms after the first chance");
        if (pendingResume_) {
            if (pendingResume_->key != key)
                fail("after " + pendingResume_->after + " spoke first at " + keyText(key) + ", not at "
                     + keyText(pendingResume_->key));
            ++resumesChecked;
            pendingResume_.reset();
        }
        spokenSinceBack_.insert(key);
        occupancy_.spoken = true;
        midnightFires += key % (24 * 60) == 0;
    }

    const Week& week_;
    const int interval_;
    qint64 utc_;
    qint64 mono_ = 0;
    ZoneOffsets offsets_;
    int lastOffset_ = 0;
    std::mt19937 random_;
    std::uniform_int_distribution<qint64> late_{0, TimerLateMs};
    std::uniform_int_distribution<qint64> sentence_{1200, 4000};
    Alarm alarm_{[this] { return now(); }};

    size_t nextEvent_ = 0;
    qint64 nextTickMono_ = 0;
    qint64 blockedUntil_ = 0;
    qint64 handlerEndMono_ = -1;
    bool bigPending_ = false;
    Occupancy occupancy_;
    std::set<qint64> spokenSinceBack_;
    std::optional<Resume> pendingResume_;
};

// Thursday to Thursday around a daylight-saving Sunday; `dstPress` is a press
// a few seconds before the change, so that its sentence spans it.
Week makeWeek(const char* name, QDate thursday, QDateTime dstPress)
{
    const auto d = [&](int n) { return thursday.addDays(n); };
    using D = Disturbance;
    return {name,
            at(d(0), 7, 13, 27, 123),
            {
                {D::Press, at(d(0), 7, 30, 10), 2100},
                {D::Press, at(d(0), 8, 59, 58, 500), 3000}, // its sentence covers 09:00:00
                {D::SetClock, at(d(0), 9, 59, 59), 1800},   // slewed across 10:00
                {D::SetClock, at(d(0), 11, 0, 1), -4000},   // 11:00 comes round again during its sentence
                {D::Press, at(d(0), 12, 29, 59, 990), 2500},
                {D::Press, at(d(0), 14, 14, 59), 4000},
                {D::Press, at(d(0), 20, 44, 59, 500), 1500},
                {D::Sleep, at(d(0), 23, 10, 0), 6 * Hour + 37 * Minute + 10 * Second}, // over midnight
                {D::SetClock, at(d(1), 10, 5, 10), Hour},
                {D::SetClock, at(d(1), 14, 44, 50), -Hour},
                {D::SetClock, at(d(1), 16, 30, 0, 200), -Hour},                       // into a grid minute
                {D::SetClock, at(d(1), 17, 10, 0), 49 * Minute + 59 * Second + 700}, // just before 18:00
                {D::Sleep, at(d(1), 21, 59, 59, 800), 2000},                           // too short to notice
                {D::Press, at(d(2), 23, 59, 59, 999), 2500},                           // over midnight
                {D::Press, dstPress, 3000},
                {D::Busy, at(d(3), 23, 59, 50), 75 * Second}, // over midnight
                {D::Busy, at(d(4), 10, 29, 50), 40 * Second}, // into a grid minute
                {D::Busy, at(d(4), 11, 59, 30), 90 * Second}, // over 12:00 entirely
                {D::Sleep, at(d(5), 9, 3, 20), 40 * Minute},
                {D::Sleep, at(d(5), 13, 7, 0), 52 * Minute + 59 * Second + 900}, // wakes just before 14:00
                {D::SetClock, at(d(5), 18, 0, 30), -2 * Day},
                {D::SetClock, at(d(3), 20, 0, 0), 2 * Day},
                {D::Sleep, at(d(6), 23, 59, 59, 800), 10 * Second}, // over midnight
                {D::Sleep, at(d(7), 1, 0, 0), 7 * Hour + 30 * Minute},
            }};
}

std::vector<Week> weeks()
{
    return {
        // Sunday 29 March 2026, 02:00 CET -> 03:00 CEST
        makeWeek("March", QDate(2026, 3, 26), at(QDate(2026, 3, 29), 1, 59, 58, 500)),
        // Sunday 25 October 2026, 03:00 CEST -> 02:00 CET
        makeWeek("October", QDate(2026, 10, 22),
                 QDateTime(QDate(2026, 10, 25), QTime(0, 59, 58, 500), Qt::UTC).toTimeZone(zagreb())),
    };
}

// Names the week in test output instead of dumping its bytes.
void PrintTo(const Week& week, std::ostream* out)
{
    *out << week.name;
}

using Param = std::tuple<int, Week>;

class SimulatedWeek : public testing::TestWithParam<Param> {};

TEST_P(SimulatedWeek, EachGridPointOnceOnTimeAndResumedAfterEveryDisturbance)
{
    const auto& [interval, week] = GetParam();
    ASSERT_TRUE(zagreb().isValid());
    WeekRun run(week, interval);
    run.run();

    // The week went as planned: every disturbance happened, the zone changed once.
    ASSERT_EQ(run.eventsApplied(), week.events.size());
    ASSERT_EQ(run.zoneChanges(), 1u);
    EXPECT_GE(run.bigMoves, 12);

    std::ostringstream list;
    for (size_t i = 0; i < std::min<size_t>(run.violations.size(), 15); ++i)
        list << "\n  " << run.violations[i];
    EXPECT_TRUE(run.violations.empty()) << run.violations.size() << " violations:" << list.str();

    EXPECT_GE(run.fires, 6 * 24 * 60 / interval);
    EXPECT_GE(run.requiredPoints, run.fires - 1);
    EXPECT_GE(run.midnightFires, 4);
    EXPECT_GE(run.resumesChecked, 10);
}

INSTANTIATE_TEST_SUITE_P(Weeks, SimulatedWeek,
                         testing::Combine(testing::Values(10, 15, 30, 60), testing::ValuesIn(weeks())),
                         [](const testing::TestParamInfo<Param>& info) {
                             return std::string(std::get<1>(info.param).name) + "_every"
                                 + std::to_string(std::get<0>(info.param));
                         });

} // namespace
