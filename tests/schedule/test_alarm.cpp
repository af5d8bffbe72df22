/*
 * Tests Alarm with clocks that move only when a test moves them. A test plans a time, usually from
 * nextSpeakingTime(), then hands check() a wall and a monotonic reading per tick and looks at the
 * answer: Fire, Replan or None. Moving both clocks equally stands for passing time or a late tick,
 * moving them by different amounts for sleep or a clock change. The alarm also reads the wall
 * clock through its callback, so wall must hold the intended time before a field is set.
 */
#include "schedule/Alarm.h"
#include "schedule/Schedule.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace horavox;

namespace {

const QDate Day(2026, 6, 10);

// A wall clock and a monotonic clock the test moves by hand.
struct AlarmFixture : testing::Test {
    // Declared before alarm, whose callback reads it. From 10:07:30 the next quarter-hour is 450 s
    // away, exactly 1000 ticks of 450 ms.
    QDateTime wall{Day, QTime(10, 7, 30)};
    qint64 mono = 0;
    Alarm alarm{[this] { return wall; }};

    // Advances both clocks together, as time passes on a running machine.
    AlarmCheck tickAfter(qint64 ms)
    {
        wall = wall.addMSecs(ms);
        mono += ms;
        return alarm.check(wall, mono);
    }
    // Ticks every 450 ms until `until`; returns the wall times that fired.
    QList<QTime> runUntil(QTime until, QList<AlarmCheck>* others = nullptr)
    {
        QList<QTime> fired;
        // Compares the time of day without the date, so `until` must lie later on the same day;
        // tests that cross midnight run their own loop.
        while (wall.time() < until) {
            const AlarmCheck r = tickAfter(450);
            // A Replan is dropped unless the caller passes a list, so a test that cares about them
            // has to ask.
            if (r == AlarmCheck::Fire)
                fired << wall.time();
            else if (r == AlarmCheck::Replan && others)
                *others << r;
        }
        return fired;
    }
    // The same reading serves to compute the time and to date the plan, so no clock movement can
    // come between the two.
    void planFromNow(int interval) { alarm.plan(nextSpeakingTime(wall.time(), interval), wall); }
};

TEST_F(AlarmFixture, FieldsOutOfRangeAreRefusedAndKeepTheTime)
{
    alarm.setAlarmHour(13);
    alarm.setAlarmMinute(17);
    alarm.setAlarmSecond(30);
    // Each value is the nearest one outside its range; the final check shows that a refused value
    // leaves all three fields as they were.
    EXPECT_THROW(alarm.setAlarmHour(24), std::out_of_range);
    EXPECT_THROW(alarm.setAlarmMinute(60), std::out_of_range);
    EXPECT_THROW(alarm.setAlarmSecond(60), std::out_of_range);
    EXPECT_THROW(alarm.setAlarmHour(-1), std::out_of_range);
    EXPECT_EQ(alarm.alarmTime(), QTime(13, 17, 30));
}

struct ArmCase {
    QTime now;
    QTime alarmTime;
    bool armed;
};

class Arming : public testing::TestWithParam<ArmCase> {};

// Each set re-arms against the clock: armed exactly when now is earlier than
// the alarm time, or the alarm time is midnight.
TEST_P(Arming, AfterEachSet)
{
    const ArmCase& c = GetParam();
    QDateTime wall(Day, c.now);
    Alarm alarm([&] { return wall; });
    // Every setter re-arms with the fields as they stand, so the armed state means something for
    // the full alarm time only after the last one.
    alarm.setAlarmSecond(c.alarmTime.second());
    alarm.setAlarmHour(c.alarmTime.hour());
    alarm.setAlarmMinute(c.alarmTime.minute());
    EXPECT_EQ(alarm.isArmed(), c.armed);
}

// The comparison is strict: at 10:15:00.000 an alarm for 10:15 is already too late. Midnight is
// the exception, since 00:00 is earlier than any other time of day yet stands for the coming
// midnight, even at 00:00:30.
INSTANTIATE_TEST_SUITE_P(
    Rule, Arming,
    testing::Values(ArmCase{QTime(10, 7, 30), QTime(10, 15), true}, ArmCase{QTime(10, 15, 0, 1), QTime(10, 15), false},
                    ArmCase{QTime(10, 15, 0), QTime(10, 15), false}, ArmCase{QTime(11, 0), QTime(10, 15), false},
                    ArmCase{QTime(23, 50), QTime(0, 0), true}, ArmCase{QTime(0, 0, 30), QTime(0, 0), true}));

TEST_F(AlarmFixture, GoesOffOnceAtTheFirstTickOfItsMinute)
{
    planFromNow(15);
    ASSERT_TRUE(alarm.isArmed());
    // Runs on through the rest of 10:15, so a second Fire in the same minute would show up in the
    // count, and stops short of 10:30.
    const QList<QTime> fired = runUntil(QTime(10, 29));
    ASSERT_EQ(fired.size(), 1);
    EXPECT_EQ(fired[0].hour(), 10);
    EXPECT_EQ(fired[0].minute(), 15);
    EXPECT_EQ(fired[0].second(), 0);
    EXPECT_LT(fired[0].msec(), 450);
}

TEST_F(AlarmFixture, PlanMadeInsideAGridMinuteTakesTheNextPoint)
{
    // Already 20 s into a grid minute: the plan must skip 10:15, and the ticks left in that minute
    // must neither fire nor ask for a new plan.
    wall = QDateTime(Day, QTime(10, 15, 20));
    planFromNow(15);
    EXPECT_EQ(alarm.alarmTime(), QTime(10, 30));
    QList<AlarmCheck> replans;
    const QList<QTime> fired = runUntil(QTime(10, 31), &replans);
    ASSERT_EQ(fired.size(), 1);
    EXPECT_EQ(fired[0].minute(), 30);
    EXPECT_TRUE(replans.isEmpty());
}

TEST_F(AlarmFixture, MidnightPlanStaysArmedAllEveningAndGoesOffAtMidnight)
{
    wall = QDateTime(Day, QTime(18, 0, 10));
    alarm.plan(QTime(0, 0), wall);
    // Ends at the first tick of the next day, 00:00:00.100 after 47,978 ticks; until then the
    // alarm must stay silent and armed although 00:00 is numerically earlier than now.
    for (;;) {
        const AlarmCheck r = tickAfter(450);
        if (wall.date() != Day) {
            EXPECT_EQ(r, AlarmCheck::Fire) << wall.toString().toStdString();
            break;
        }
        ASSERT_EQ(r, AlarmCheck::None) << wall.toString().toStdString();
        ASSERT_TRUE(alarm.isArmed()) << wall.toString().toStdString();
    }
}

TEST_F(AlarmFixture, MidnightPlanFiresOnTheFirstTickAfterMidnight)
{
    wall = QDateTime(Day, QTime(23, 50, 0, 100));
    planFromNow(10);
    QList<QDateTime> fired;
    // 2000 ticks cover 15 minutes, from 23:50:00.100 to 00:05:00.100. The first tick past midnight
    // is at 00:00:00.400, and the rest show that it does not fire again.
    for (int i = 0; i < 2000; ++i) {
        if (tickAfter(450) == AlarmCheck::Fire)
            fired << wall;
    }
    ASSERT_EQ(fired.size(), 1);
    EXPECT_EQ(fired[0].date(), Day.addDays(1));
    EXPECT_EQ(fired[0].time().minute(), 0);
    EXPECT_EQ(fired[0].time().hour(), 0);
}

TEST_F(AlarmFixture, DisabledAlarmNeverGoesOff)
{
    planFromNow(15);
    alarm.setAlarmEnabled(false);
    // Runs well past 10:15, where the plan would otherwise have gone off.
    EXPECT_TRUE(runUntil(QTime(10, 20)).isEmpty());
}

// A plan computed at 10:14:59.999 for 10:15:00 and stored a moment later,
// when the wall clock already shows 10:15:00.001.
TEST_F(AlarmFixture, PlanFromTheLastInstantBeforeAGridPointStaysArmed)
{
    const QDateTime madeAt(Day, QTime(10, 14, 59, 999));
    const QTime target = nextSpeakingTime(madeAt.time(), 15);
    ASSERT_EQ(target, QTime(10, 15));
    wall = QDateTime(Day, QTime(10, 15, 0, 1));

    // Serves as the contrast: set field by field, the alarm compares 10:15:00 with the current
    // 10:15:00.001 and stays unarmed.
    Alarm fieldByField([this] { return wall; });
    fieldByField.setAlarmSecond(0);
    fieldByField.setAlarmHour(target.hour());
    fieldByField.setAlarmMinute(target.minute());
    EXPECT_FALSE(fieldByField.isArmed()) << "setting the fields re-arms against the later clock read";

    // Passing the moment the plan was made lets arming be judged against 10:14:59.999, so the plan
    // survives; the next tick, at 10:15:00.301, is still inside the minute.
    alarm.plan(target, madeAt);
    EXPECT_TRUE(alarm.isArmed());
    EXPECT_EQ(tickAfter(300), AlarmCheck::Fire);
}

// Equal amounts describe a thread that was held up; a difference between them is a jump of the
// wall clock.
struct Disturbance {
    const char* name;
    QTime start;
    qint64 wallMs;      // how far the wall clock moves
    qint64 monotonicMs; // how far the monotonic clock moves meanwhile
    AlarmCheck expected;
};

void PrintTo(const Disturbance& d, std::ostream* out)
{
    *out << d.name;
}

class Disturbances : public testing::TestWithParam<Disturbance> {};

// Interval 15, planned for the next point after `start`, then one tick after
// the disturbance.
TEST_P(Disturbances, ReportedOnTheNextTick)
{
    const Disturbance& d = GetParam();
    QDateTime wall(Day, d.start);
    qint64 mono = 1000;
    Alarm alarm([&] { return wall; });
    alarm.plan(nextSpeakingTime(wall.time(), 15), wall);
    // Gives the alarm a first pair of readings; a jump can be told from elapsed time only by
    // comparing with an earlier pair.
    ASSERT_EQ(alarm.check(wall, mono), AlarmCheck::None);
    wall = wall.addMSecs(d.wallMs);
    mono += d.monotonicMs;
    EXPECT_EQ(alarm.check(wall, mono), d.expected) << d.name;
}

// Where the clock lands counts first: 10:14:50 plus 30 s is inside 10:15 and fires, plus 75 s is
// 10:16:05 and needs a new plan. Setting the clock back 86,390 s lands on 10:15:00 the day before
// and fires too, so the date does not matter. With the planned minute still ahead, a jump of
// minutes asks for a plan, while one of 2 s (2,450 against 450 ms) is ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, Disturbances,
    testing::Values(
        Disturbance{"busy across the planned minute", QTime(10, 14, 50), 75'000, 75'000, AlarmCheck::Replan},
        Disturbance{"busy into the planned minute", QTime(10, 14, 50), 30'000, 30'000, AlarmCheck::Fire},
        Disturbance{"busy, planned minute still ahead", QTime(10, 7, 30), 60'000, 60'000, AlarmCheck::None},
        Disturbance{"busy across midnight", QTime(23, 59, 50), 75'000, 75'000, AlarmCheck::Replan},
        Disturbance{"asleep past the planned minute", QTime(10, 7, 30), 40 * 60'000, 450, AlarmCheck::Replan},
        Disturbance{"asleep, woken inside the planned minute", QTime(10, 14, 30), 40'000, 450, AlarmCheck::Fire},
        Disturbance{"asleep, woken as the planned minute began", QTime(10, 14, 30), 30'300, 450, AlarmCheck::Fire},
        Disturbance{"clock set into the planned minute", QTime(10, 7, 30), 7 * 60'000 + 32'000, 450, AlarmCheck::Fire},
        Disturbance{"asleep, woken as the planned minute ended", QTime(10, 14, 30), 90'000, 450, AlarmCheck::Replan},
        Disturbance{"clock set back a day, into the planned minute", QTime(10, 14, 50), -86'390'000, 450,
                    AlarmCheck::Fire},
        Disturbance{"asleep, planned minute still ahead", QTime(10, 0, 30), 6 * 60'000, 450, AlarmCheck::Replan},
        Disturbance{"clock set back an hour", QTime(10, 7, 30), -3'600'000, 450, AlarmCheck::Replan},
        Disturbance{"clock set forward an hour", QTime(10, 7, 30), 3'600'000, 450, AlarmCheck::Replan},
        Disturbance{"clock corrected by two seconds", QTime(10, 7, 30), 2'450, 450, AlarmCheck::None},
        Disturbance{"tick late by three seconds", QTime(10, 7, 30), 3'450, 3'450, AlarmCheck::None}));

// A jump into a minute that has already gone off asks for a plan; it does not
// go off again.
TEST_F(AlarmFixture, JumpWithinAMinuteThatWentOffReplans)
{
    wall = QDateTime(Day, QTime(10, 14, 59, 800));
    planFromNow(15);
    ASSERT_EQ(tickAfter(400), AlarmCheck::Fire); // 10:15:00.200
    // The clock reads 10:15:20.200 while 450 ms passed, a jump that stays inside the minute
    // already spoken.
    wall = wall.addSecs(20);
    mono += 450;
    EXPECT_EQ(alarm.check(wall, mono), AlarmCheck::Replan);
    // The jump is reported once; the following tick is quiet even though no new plan was made.
    EXPECT_EQ(tickAfter(450), AlarmCheck::None);
}

// After a Replan the owner plans afresh; nothing is spoken for the minute
// that was skipped, and the new plan goes off as usual.
TEST_F(AlarmFixture, ReplanAfterAJumpResumesAtTheNextGridPoint)
{
    planFromNow(15);
    // This tick gives the alarm readings from before the jump to compare with.
    tickAfter(450);
    wall = wall.addSecs(3600); // 11:07:30.45
    mono += 450;
    ASSERT_EQ(alarm.check(wall, mono), AlarmCheck::Replan);
    // The skipped 10:15 is not made up for: planning from 11:07:30.450 gives 11:15, the single
    // time expected to fire.
    planFromNow(15);
    const QList<QTime> fired = runUntil(QTime(11, 16));
    ASSERT_EQ(fired.size(), 1);
    EXPECT_EQ(fired[0].hour(), 11);
    EXPECT_EQ(fired[0].minute(), 15);
}

} // namespace
