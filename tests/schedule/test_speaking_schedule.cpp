// The tick-to-speech flow of SpeakingSchedule against a wall clock in
// Europe/Zagreb and a monotonic clock that the test moves by hand. Ticks come
// where the clock widget puts them (msUntilNextTick); a sentence takes two
// seconds of both clocks. Each case writes a log of what the window would see:
// "speak <wall time>" and "plan <next> at <wall time>".
#include "schedule/Schedule.h"
#include "schedule/SpeakingSchedule.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace horavox;

namespace {

// Must not be below 1000: the rig's sentence first advances one second and then the rest, and a
// negative rest would turn both clocks back.
constexpr qint64 kSentenceMs = 2000;
constexpr qint64 kMinuteMs = 60'000;
constexpr qint64 kHourMs = 60 * kMinuteMs;

QTimeZone zagreb()
{
    // Built once, on the first call. If the system has no data for this zone the object is
    // invalid, which the parameterized flow tests check before they create a Rig.
    static const QTimeZone zone("Europe/Zagreb");
    return zone;
}

QDateTime at(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), zagreb());
}

// For the repeated autumn hour, where a local time alone is ambiguous.
QDateTime atUtc(int y, int mo, int d, int h, int mi, int s)
{
    // Starting from UTC picks the right one of two equal local times: 00:44:59 UTC on 25 October
    // 2026 is 02:44:59 in summer time, and 01:44:59 UTC is 02:44:59 again in winter time.
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), QTimeZone::utc()).toTimeZone(zagreb());
}

// One entry of a script for Rig::play. The kinds that only flip a switch need neither `ms` nor
// `quiet`, so they can be written as {Step::BusyOn}.
struct Step {
    enum Kind {
        Run,           // ticks as the clock widget would for `ms`
        Sleep,         // suspended: the wall clock moves by `ms`, the monotonic clock stands
        SetClock,      // the wall clock is set by `ms` (either way)
        SetInSentence, // the wall clock is set by `ms` one second into the next sentence
        BusyOn,        // a sentence of another caller starts playing
        BusyOff,
        DndOn, // the desktop asks for quiet
        DndOff,
        Quiet, // quiet hours become `quiet`
    } kind;
    qint64 ms = 0;
    QuietHours quiet{};
};

Step run(qint64 ms)
{
    return {Step::Run, ms};
}
Step sleep(qint64 ms)
{
    return {Step::Sleep, ms};
}
Step setClock(qint64 ms)
{
    return {Step::SetClock, ms};
}
// Two null times remove the span, as the case WholeDayPlansNothingUntilTheSpanIsGone does.
Step quiet(QTime from, QTime to)
{
    return {Step::Quiet, 0, {from, to}};
}

// A wall clock, a monotonic clock, a sentence that takes time and a log.
class Rig {
    // The wall clock is kept as milliseconds since the epoch in UTC and turned into local time
    // only when read. That way the daylight-saving changes come by themselves while this number
    // grows evenly.
    qint64 utc_;
    // Changed only by advance(), so it never runs backwards however the wall clock is set. The
    // schedule can recognise a jump only by comparing the two clocks.
    qint64 mono_ = 1'000'000;
    qint64 nextTick_; // the widget's single-shot timer runs on the monotonic clock
    // Taken up by the next sentence and then reset to 0, so it shifts the clock once.
    qint64 setInSentence_ = 0;

public:
    // nextTick_ is computed from mono_, which works because mono_ is declared before it and
    // members are initialized in that order.
    explicit Rig(const QDateTime& start)
        : utc_(start.toMSecsSinceEpoch()), nextTick_(mono_ + msUntilNextTick(start.time()))
    {
    }

    QDateTime wall() const { return QDateTime::fromMSecsSinceEpoch(utc_, zagreb()); }
    void advance(qint64 ms)
    {
        utc_ += ms;
        mono_ += ms;
    }
    // Moves the wall clock alone. The pending tick keeps its monotonic due time, so after
    // run(1000) from 10:07:30 and a jump of one hour the next tick comes 5 ms later, at
    // 11:07:31.005.
    void stepWall(qint64 ms) { utc_ += ms; }

    void play(const std::vector<Step>& steps)
    {
        for (const Step& s : steps) {
            switch (s.kind) {
            case Step::Run: runFor(s.ms); break;
            // A suspend and a clock setting look the same to the schedule: the wall clock has
            // moved and the monotonic clock has not.
            case Step::Sleep: stepWall(s.ms); break;
            case Step::SetClock: stepWall(s.ms); break;
            // Only stores the shift. Nothing moves until a sentence is spoken in a later Run step.
            case Step::SetInSentence: setInSentence_ = s.ms; break;
            case Step::BusyOn: busy = true; break;
            case Step::BusyOff: busy = false; break;
            case Step::DndOn: doNotDisturb = true; break;
            case Step::DndOff: doNotDisturb = false; break;
            // Plans afresh at once, so this step adds a "plan" line to the log without any tick.
            case Step::Quiet: schedule.setQuietHours(s.quiet); break;
            }
        }
    }

    // The widget re-arms its timer before the handler runs; a timer that fell
    // due during a sentence fires as soon as the sentence is over.
    void runFor(qint64 ms)
    {
        // The end is fixed on the monotonic clock, so setting the wall clock during a sentence
        // does not change how long the run lasts.
        const qint64 end = mono_ + ms;
        while (nextTick_ <= end) {
            // False when the tick fell due during a sentence. Then no time passes before it is
            // delivered. A tick at 10:15:00.005 arms the next one for 10:15:00.505, the sentence
            // lasts until 10:15:02.005, and the late tick fires at that very moment.
            if (nextTick_ > mono_)
                advance(nextTick_ - mono_);
            // Has to come before tick(), which can move both clocks by a whole sentence. Armed
            // afterwards, the timer would start from the end of the sentence, and the overdue tick
            // would be lost. The step back during a sentence relies on it: its second plan has the
            // same time, 10:14:32.005, as the first.
            nextTick_ = mono_ + msUntilNextTick(wall().time());
            schedule.tick();
        }
        // A sentence that starts shortly before the end runs past it. In
        // HeldWhileASentencePlaysThenSpeaksAtTheNextTick the last run should end at 10:15:03.000,
        // but the sentence lasts until 10:15:04.005, and the clocks must not be turned back.
        if (mono_ < end)
            advance(end - mono_);
    }

    std::vector<std::string> log;
    std::function<void()> inSentence; // runs one second into each sentence
    bool busy = false;
    bool doNotDisturb = false;
    std::string status; // the status line as the window shows it

    // The callbacks capture `this`, so a Rig must not be copied or moved. The members they use are
    // declared above the schedule and therefore outlive it. The designated initializers have to
    // keep the order in which the struct declares its members.
    SpeakingSchedule schedule{{
        .wallClock = [this] { return wall(); },
        .monotonicMs = [this] { return mono_; },
        .speak =
            [this] {
                // Logged before any time passes, so the line shows when the sentence began. The
                // "plan" line that follows it normally shows a time two seconds later.
                log.push_back("speak " + wall().toString("HH:mm:ss.zzz").toStdString());
                advance(1000);
                stepWall(setInSentence_);
                setInSentence_ = 0;
                // The hook may advance the clocks itself, and that time is added to the length of
                // the sentence.
                if (inSentence)
                    inSentence();
                advance(kSentenceMs - 1000);
            },
        .busy = [this] { return busy; },
        .planned =
            [this](int interval, QTime next) {
                // The fixed locale gives a 24-hour time, so the expected texts do not depend on
                // the machine's settings. The flag is read at the moment of the call, so a change
                // shows only once the schedule reports a plan again.
                status = statusText(interval, next, QLocale(QStringLiteral("de_DE")), doNotDisturb).toStdString();
                // A null time prints as nothing, which is why the log of a day without any grid
                // point has two spaces in "plan  at".
                log.push_back("plan " + next.toString("HH:mm").toStdString() + " at "
                              + wall().toString("HH:mm:ss.zzz").toStdString() + " every " + std::to_string(interval));
            },
        .doNotDisturb = [this] { return doNotDisturb; },
    }};
};

struct FlowCase {
    const char* name;
    QDateTime start;
    int interval;
    std::vector<Step> steps;
    std::vector<std::string> expected;
};

void PrintTo(const FlowCase& c, std::ostream* out)
{
    *out << c.name;
}

class Flow : public testing::TestWithParam<FlowCase> {};

// The interval is set before the first step, so each log opens with the plan made at the start
// time. The whole log is compared: an extra sentence or a repeated plan fails the test just as a
// missing one does.
TEST_P(Flow, LogMatches)
{
    const FlowCase& c = GetParam();
    ASSERT_TRUE(zagreb().isValid());
    Rig rig(c.start);
    rig.schedule.setInterval(c.interval);
    rig.play(c.steps);
    EXPECT_EQ(rig.log, c.expected);
}

// Gives the tests the names of their cases instead of numbers. GoogleTest requires them to be
// unique within one instantiation.
std::string name(const testing::TestParamInfo<FlowCase>& info)
{
    return info.param.name;
}

// With a start at 10:14:59.000 the ticks come at 10:14:59.505 and 10:15:00.005, and the second one
// speaks. A planned time stays due while its minute lasts: held until 10:15:02.005 it is still
// spoken, held until 10:16:01.005 it is dropped and 10:30 is planned. A shift of two seconds is
// too small to cause a new plan, a shift of an hour is not.
INSTANTIATE_TEST_SUITE_P(
    Ticks, Flow,
    testing::Values(
        FlowCase{"SpeaksAtTheFirstTickOfTheMinuteThenPlans",
                 at(2026, 6, 10, 10, 14, 59),
                 15,
                 {run(4000)},
                 {"plan 10:15 at 10:14:59.000 every 15", "speak 10:15:00.005", "plan 10:30 at 10:15:02.005 every 15"}},
        FlowCase{"EveryGridPointOnceWithAPlanAfterEach",
                 at(2026, 6, 10, 10, 7, 30),
                 10,
                 {run(35 * kMinuteMs)},
                 {"plan 10:10 at 10:07:30.000 every 10", "speak 10:10:00.005", "plan 10:20 at 10:10:02.005 every 10",
                  "speak 10:20:00.005", "plan 10:30 at 10:20:02.005 every 10", "speak 10:30:00.005",
                  "plan 10:40 at 10:30:02.005 every 10", "speak 10:40:00.005", "plan 10:50 at 10:40:02.005 every 10"}},
        FlowCase{"HeldWhileASentencePlaysThenSpeaksAtTheNextTick",
                 at(2026, 6, 10, 10, 14, 59),
                 15,
                 {run(600), {Step::BusyOn}, run(2400), {Step::BusyOff}, run(1000)},
                 {"plan 10:15 at 10:14:59.000 every 15", "speak 10:15:02.005", "plan 10:30 at 10:15:04.005 every 15"}},
        FlowCase{"HeldPastTheEndOfTheMinuteThenPlansInsteadOfSpeakingLate",
                 at(2026, 6, 10, 10, 14, 59),
                 15,
                 {run(600), {Step::BusyOn}, run(61'400), {Step::BusyOff}, run(1000)},
                 {"plan 10:15 at 10:14:59.000 every 15", "plan 10:30 at 10:16:01.005 every 15"}},
        FlowCase{"PlansAfreshAfterASleep",
                 at(2026, 6, 10, 10, 7, 30),
                 15,
                 {run(1000), sleep(kHourMs), run(1000)},
                 {"plan 10:15 at 10:07:30.000 every 15", "plan 11:15 at 11:07:31.005 every 15"}},
        FlowCase{"PlansAfreshAfterTheClockIsSetBack",
                 at(2026, 6, 10, 10, 7, 30),
                 15,
                 {run(1000), setClock(-kHourMs), run(1000)},
                 {"plan 10:15 at 10:07:30.000 every 15", "plan 09:15 at 09:07:31.005 every 15"}},
        FlowCase{"SmallCorrectionGoesUnnoticed",
                 at(2026, 6, 10, 10, 7, 30),
                 15,
                 {run(1000), setClock(2000), run(1000)},
                 {"plan 10:15 at 10:07:30.000 every 15"}}),
    name);

// The repeated minute after a step back, and the minute a jump lands in.
INSTANTIATE_TEST_SUITE_P(
    Faults, Flow,
    testing::Values(
        FlowCase{"TimeServerStepsBack30sAfterTheMinuteWasSpoken",
                 at(2026, 6, 10, 10, 14, 59),
                 15,
                 {run(21'000), setClock(-30'000), run(kMinuteMs)},
                 {"plan 10:15 at 10:14:59.000 every 15", "speak 10:15:00.005", "plan 10:30 at 10:15:02.005 every 15",
                  "plan 10:30 at 10:14:50.005 every 15"}},
        FlowCase{"TimeServerStepsBack30sDuringTheSentence",
                 at(2026, 6, 10, 10, 14, 59),
                 15,
                 {{Step::SetInSentence, -30'000}, run(kMinuteMs)},
                 {"plan 10:15 at 10:14:59.000 every 15", "speak 10:15:00.005", "plan 10:30 at 10:14:32.005 every 15",
                  "plan 10:30 at 10:14:32.005 every 15"}},
        FlowCase{"StepBack6s",
                 at(2026, 6, 10, 10, 14, 59),
                 15,
                 {run(4000), setClock(-6000), run(10'000)},
                 {"plan 10:15 at 10:14:59.000 every 15", "speak 10:15:00.005", "plan 10:30 at 10:15:02.005 every 15",
                  "plan 10:30 at 10:14:57.005 every 15"}},
        FlowCase{"StepBack60sAtTheEndOfTheMinute",
                 at(2026, 6, 10, 10, 14, 59),
                 15,
                 {run(60'000), setClock(-60'000), run(10'000)},
                 {"plan 10:15 at 10:14:59.000 every 15", "speak 10:15:00.005", "plan 10:30 at 10:15:02.005 every 15",
                  "plan 10:30 at 10:14:59.005 every 15"}},
        FlowCase{"ClockSetBackAnHourSpeaksTheMinuteAgainAnHourLater",
                 at(2026, 6, 10, 10, 14, 59),
                 15,
                 {run(6000), setClock(-kHourMs), run(kHourMs)},
                 {"plan 10:15 at 10:14:59.000 every 15", "speak 10:15:00.005", "plan 10:30 at 10:15:02.005 every 15",
                  "plan 09:30 at 09:15:05.005 every 15", "speak 09:30:00.005", "plan 09:45 at 09:30:02.005 every 15",
                  "speak 09:45:00.005", "plan 10:00 at 09:45:02.005 every 15", "speak 10:00:00.005",
                  "plan 10:15 at 10:00:02.005 every 15", "speak 10:15:00.005", "plan 10:30 at 10:15:02.005 every 15"}},
        // 03:00 CEST becomes 02:00 CET: the hour from 02:00 is spoken twice.
        FlowCase{"RepeatedAutumnHourIsSpokenAgain",
                 atUtc(2026, 10, 25, 0, 44, 59),
                 15,
                 {run(80 * kMinuteMs)},
                 {"plan 02:45 at 02:44:59.000 every 15", "speak 02:45:00.005", "plan 03:00 at 02:45:02.005 every 15",
                  "plan 02:15 at 02:00:00.005 every 15", "speak 02:15:00.005", "plan 02:30 at 02:15:02.005 every 15",
                  "speak 02:30:00.005", "plan 02:45 at 02:30:02.005 every 15", "speak 02:45:00.005",
                  "plan 03:00 at 02:45:02.005 every 15", "speak 03:00:00.005", "plan 03:15 at 03:00:02.005 every 15"}},
        FlowCase{"WokenInsideThePlannedMinute",
                 at(2026, 6, 10, 10, 7, 30),
                 15,
                 {run(1000), sleep(7 * kMinuteMs + 29'300), run(3000)},
                 {"plan 10:15 at 10:07:30.000 every 15", "speak 10:15:00.305", "plan 10:30 at 10:15:02.305 every 15"}},
        FlowCase{"ClockSetIntoThePlannedMinute",
                 at(2026, 6, 10, 10, 7, 30),
                 15,
                 {run(1000), setClock(7 * kMinuteMs + 31'000), run(3000)},
                 {"plan 10:15 at 10:07:30.000 every 15", "speak 10:15:02.005", "plan 10:30 at 10:15:04.005 every 15"}},
        FlowCase{"WokenAfterThePlannedMinuteEnded",
                 at(2026, 6, 10, 10, 7, 30),
                 15,
                 {run(1000), sleep(8 * kMinuteMs + 29'300), run(3000)},
                 {"plan 10:15 at 10:07:30.000 every 15", "plan 10:30 at 10:16:00.305 every 15"}},
        FlowCase{"WokenInAGridMinuteThatWasNotPlanned",
                 at(2026, 6, 10, 10, 7, 30),
                 15,
                 {run(1000), sleep(22 * kMinuteMs + 29'300), run(3000)},
                 {"plan 10:15 at 10:07:30.000 every 15", "plan 10:45 at 10:30:00.305 every 15"}},
        // 02:00 CET becomes 03:00 CEST.
        FlowCase{"SpringForwardSpeaksTheFirstGridTimeAfterTheGap",
                 at(2026, 3, 29, 1, 44, 59),
                 15,
                 {run(20 * kMinuteMs)},
                 {"plan 01:45 at 01:44:59.000 every 15", "speak 01:45:00.005", "plan 03:00 at 01:45:02.005 every 15",
                  "speak 03:00:00.005", "plan 03:15 at 03:00:02.005 every 15"}},
        FlowCase{"SpringForwardPlannedFromInsideTheHourBefore",
                 at(2026, 3, 29, 1, 30, 10),
                 60,
                 {run(kHourMs)},
                 {"plan 03:00 at 01:30:10.000 every 60", "speak 03:00:00.005", "plan 04:00 at 03:00:02.005 every 60"}}),
    name);

// Quiet hours take grid points out of the plan; do-not-disturb passes over
// the grid point that comes while it is on. Setting quiet hours plans afresh.
INSTANTIATE_TEST_SUITE_P(
    Quiet, Flow,
    testing::Values(
        FlowCase{"SpanSkippedAndTheHourThatEndsItSpoken",
                 at(2026, 6, 10, 21, 44, 59),
                 15,
                 {quiet(QTime(22, 0), QTime(23, 0)), run(80 * kMinuteMs)},
                 {"plan 21:45 at 21:44:59.000 every 15", "plan 21:45 at 21:44:59.000 every 15", "speak 21:45:00.005",
                  "plan 23:00 at 21:45:02.005 every 15", "speak 23:00:00.005", "plan 23:15 at 23:00:02.005 every 15"}},
        FlowCase{"SpanAcrossMidnight",
                 at(2026, 6, 10, 23, 29, 59),
                 15,
                 {quiet(QTime(23, 45), QTime(0, 30)), run(65 * kMinuteMs)},
                 {"plan 23:30 at 23:29:59.000 every 15", "plan 23:30 at 23:29:59.000 every 15", "speak 23:30:00.005",
                  "plan 00:30 at 23:30:02.005 every 15", "speak 00:30:00.005", "plan 00:45 at 00:30:02.005 every 15"}},
        FlowCase{"SetWhileAQuietGridPointIsPlanned",
                 at(2026, 6, 10, 10, 7, 30),
                 15,
                 {run(1000), quiet(QTime(10, 15), QTime(10, 30)), run(10 * kMinuteMs)},
                 {"plan 10:15 at 10:07:30.000 every 15", "plan 10:30 at 10:07:31.000 every 15"}},
        FlowCase{"WholeDayPlansNothingUntilTheSpanIsGone",
                 at(2026, 6, 10, 10, 7, 30),
                 15,
                 {quiet(QTime(0, 0), QTime(23, 59)), run(kHourMs), quiet(QTime(), QTime()), run(10 * kMinuteMs)},
                 {"plan 10:15 at 10:07:30.000 every 15", "plan  at 10:07:30.000 every 15",
                  "plan 11:15 at 11:07:30.000 every 15", "speak 11:15:00.005", "plan 11:30 at 11:15:02.005 every 15"}},
        FlowCase{"DoNotDisturbPassesOverAGridPoint",
                 at(2026, 6, 10, 10, 14, 59),
                 15,
                 {{Step::DndOn}, run(4000), {Step::DndOff}, run(15 * kMinuteMs)},
                 {"plan 10:15 at 10:14:59.000 every 15", "plan 10:30 at 10:15:00.005 every 15", "speak 10:30:00.005",
                  "plan 10:45 at 10:30:02.005 every 15"}}),
    name);

// The delay leads to 5 ms past the next full or half second, counted strictly after the current
// time. At .499 that is .505, 6 ms away, but at .500 it is 1.005, 505 ms away. The delay is never
// 0, so Rig::runFor always gets on.
TEST(TickTiming, FiveMillisecondsAfterTheNextHalfSecond)
{
    const std::pair<QTime, int> cases[] = {
        {QTime(10, 0, 0, 0), 505},   {QTime(10, 0, 0, 4), 501},   {QTime(10, 0, 0, 5), 500},
        {QTime(10, 0, 0, 250), 255}, {QTime(10, 0, 0, 499), 6},   {QTime(10, 0, 0, 500), 505},
        {QTime(10, 0, 0, 505), 500}, {QTime(23, 59, 59, 999), 6}, {QTime(23, 59, 59, 545), 460},
    };
    for (const auto& [t, delay] : cases)
        EXPECT_EQ(msUntilNextTick(t), delay) << t.toString("HH:mm:ss.zzz").toStdString();
}

// The run goes from 23:59:58 to 00:00:03 and so takes ticks on both sides of midnight. Until
// setInterval has been called they must do nothing, and asking for a plan is a logic error.
TEST(SpeakingScheduleSetup, NothingIsPlannedOrCheckedBeforeTheInterval)
{
    // The alarm starts at 00:00:00, which would go off at midnight.
    Rig rig(at(2026, 6, 10, 23, 59, 58));
    EXPECT_EQ(rig.schedule.interval(), 0);
    EXPECT_TRUE(rig.schedule.nextTime().isNull());
    EXPECT_THROW(rig.schedule.scheduleNext(), std::logic_error);
    rig.runFor(5000);
    EXPECT_TRUE(rig.log.empty());
}

// A refused value must leave no trace: the interval, the next time and the log all stay as the
// valid call left them.
TEST(SpeakingScheduleSetup, AnIntervalBelowOneIsRefusedAndKeepsThePlan)
{
    Rig rig(at(2026, 6, 10, 10, 7, 30));
    rig.schedule.setInterval(30);
    EXPECT_THROW(rig.schedule.setInterval(0), std::invalid_argument);
    EXPECT_THROW(rig.schedule.setInterval(-15), std::invalid_argument);
    EXPECT_EQ(rig.schedule.interval(), 30);
    EXPECT_EQ(rig.schedule.nextTime(), QTime(10, 30));
    EXPECT_EQ(rig.log, std::vector<std::string>{"plan 10:30 at 10:07:30.000 every 30"});
}

// The old plan is replaced, not kept beside the new one: 10:15 falls within the run but is not
// spoken, because 11:00 was planned at 10:08:30.
TEST(SpeakingScheduleSetup, ChangingTheIntervalPlansAgainFromNow)
{
    Rig rig(at(2026, 6, 10, 10, 7, 30));
    rig.schedule.setInterval(15);
    rig.runFor(kMinuteMs);
    rig.schedule.setInterval(60);
    EXPECT_EQ(rig.schedule.nextTime(), QTime(11, 0));
    // The alarm holds its own time, which has to move together with the plan.
    EXPECT_EQ(rig.schedule.alarm().alarmTime(), QTime(11, 0));
    EXPECT_TRUE(rig.schedule.alarm().isArmed());
    rig.runFor(kHourMs);
    EXPECT_EQ(rig.log,
              (std::vector<std::string>{"plan 10:15 at 10:07:30.000 every 15", "plan 11:00 at 10:08:30.000 every 60",
                                        "speak 11:00:00.005", "plan 12:00 at 11:00:02.005 every 60"}));
}

// speak() runs a local event loop in the window: ticks arrive while it plays,
// with busy() already false at the very end of the sentence. None of them may
// check the alarm: here the clock reads an hour later for a moment, which a
// check would take for a jump and plan from.
TEST(SpeakingScheduleFlow, TicksDuringItsOwnHandlingAreHeld)
{
    Rig rig(at(2026, 6, 10, 10, 14, 59));
    rig.schedule.setInterval(15);
    int nested = 0;
    rig.inSentence = [&] {
        // Both clock shifts cancel out, so only the three half seconds remain. The sentence
        // therefore ends at 10:15:03.505 instead of 10:15:02.005, and the expected plan line shows
        // that time.
        rig.stepWall(kHourMs);
        for (int i = 0; i < 3; ++i) {
            rig.advance(500);
            rig.schedule.tick();
            ++nested;
        }
        rig.stepWall(-kHourMs);
    };
    rig.runFor(4000);
    // Shows that the ticks really arrived during the sentence. Without them the log would prove
    // nothing about ticks being held.
    EXPECT_EQ(nested, 3);
    EXPECT_EQ(rig.log, (std::vector<std::string>{"plan 10:15 at 10:14:59.000 every 15", "speak 10:15:00.005",
                                                 "plan 10:30 at 10:15:03.505 every 15"}));
}

// The exception must reach the caller of tick(), but only after the next time has been planned and
// the alarm armed. Otherwise one failed sentence would silence the clock for good.
TEST(SpeakingScheduleFlow, AFailedSentenceStillPlansTheNextTime)
{
    QDateTime wall = at(2026, 6, 10, 10, 14, 59, 990);
    std::vector<QTime> plans;
    SpeakingSchedule s({
        .wallClock = [&] { return wall; },
        .monotonicMs = [&] { return wall.toMSecsSinceEpoch(); },
        .speak = [] { throw std::runtime_error("no voice"); },
        .busy = nullptr,
        .planned = [&](int, QTime next) { plans.push_back(next); },
        .doNotDisturb = nullptr,
    });
    s.setInterval(15);
    // From 10:14:59.990 to 10:15:00.010, into the planned minute.
    wall = wall.addMSecs(20);
    EXPECT_THROW(s.tick(), std::runtime_error);
    EXPECT_EQ(plans, (std::vector<QTime>{QTime(10, 15), QTime(10, 30)}));
    EXPECT_EQ(s.nextTime(), QTime(10, 30));
    EXPECT_TRUE(s.alarm().isArmed());
}

// The alarm is switched off after the plan was made. For an hour the ticks then neither speak nor
// plan again, so the first plan stays the only line.
TEST(SpeakingScheduleFlow, DisabledAlarmSpeaksNothing)
{
    Rig rig(at(2026, 6, 10, 10, 7, 30));
    rig.schedule.setInterval(10);
    rig.schedule.alarm().setAlarmEnabled(false);
    rig.runFor(kHourMs);
    EXPECT_EQ(rig.log, std::vector<std::string>{"plan 10:10 at 10:07:30.000 every 10"});
}

// The status line and the plan agree in every quiet case: a time it names is
// spoken, and while do-not-disturb keeps the clock quiet it names none.
struct QuietStatusCase {
    const char* name;
    QuietHours quiet;
    bool doNotDisturb;
    const char* status;
    const char* spoken; // the first sentence in the next two hours; "" for none
};

void PrintTo(const QuietStatusCase& c, std::ostream* out)
{
    *out << c.name;
}

class QuietStatus : public testing::TestWithParam<QuietStatusCase> {};

// Checks the promise in the status line against what follows: the first sentence within two hours
// must be at the time it named, and there must be none if it named no time.
TEST_P(QuietStatus, TheStatusLineSaysWhatHappensNext)
{
    const QuietStatusCase& c = GetParam();
    Rig rig(at(2026, 6, 10, 10, 7, 30));
    rig.schedule.setInterval(15);
    rig.schedule.setQuietHours(c.quiet);
    // Has to be set before doNotDisturbChanged(), because the status line is rebuilt during that
    // call and reads this flag.
    rig.doNotDisturb = c.doNotDisturb;
    rig.schedule.doNotDisturbChanged();
    EXPECT_EQ(rig.status, c.status);

    rig.runFor(2 * kHourMs);
    std::string first;
    // Picks the first line that begins with "speak " and cuts five characters after those six, so
    // "speak 10:15:00.005" gives "10:15". Without such a line the string stays empty, which is
    // what the quiet cases expect.
    for (const std::string& line : rig.log)
        if (first.empty() && line.rfind("speak ", 0) == 0)
            first = line.substr(6, 5);
    EXPECT_EQ(first, c.spoken);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuietStatus,
    testing::Values(
        QuietStatusCase{"NothingQuiet", {}, false, "    Every 15 min, next time at  10:15:00", "10:15"},
        QuietStatusCase{"DoNotDisturb", {}, true, "    Every 15 min, quiet: do not disturb", ""},
        QuietStatusCase{
            "QuietHours", {QTime(10, 0), QTime(11, 0)}, false, "    Every 15 min, next time at  11:00:00", "11:00"},
        QuietStatusCase{"QuietHoursAndDoNotDisturb",
                        {QTime(10, 0), QTime(11, 0)},
                        true,
                        "    Every 15 min, quiet: do not disturb",
                        ""},
        QuietStatusCase{"QuietAllDay", {QTime(0, 0), QTime(23, 59)}, false, "    Every 15 min, quiet all day", ""}),
    [](const auto& test) { return std::string(test.param.name); });

// Do-not-disturb ends: the status line names the time again, and it is spoken.
TEST(QuietStatusChange, DoNotDisturbEndedNamesTheTimeAgain)
{
    Rig rig(at(2026, 6, 10, 10, 7, 30));
    rig.schedule.setInterval(15);
    rig.doNotDisturb = true;
    rig.schedule.doNotDisturbChanged();
    ASSERT_EQ(rig.status, "    Every 15 min, quiet: do not disturb");
    rig.doNotDisturb = false;
    rig.schedule.doNotDisturbChanged();
    EXPECT_EQ(rig.status, "    Every 15 min, next time at  10:15:00");
    rig.runFor(10 * kMinuteMs);
    // The time of this plan proves that 10:15 was spoken: it lies a two-second sentence after the
    // tick at 10:15:00.005. A grid point passed over in silence would have been followed by a plan
    // at 10:15:00.005 itself.
    EXPECT_EQ(rig.log.back(), "plan 10:30 at 10:15:02.005 every 15");
}

} // namespace
