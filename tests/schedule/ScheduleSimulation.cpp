/*
 * Runs a SpeakingSchedule through simulated time and checks its behaviour against expectations
 * worked out independently. loopUntil() hops to whichever comes next, a timer tick, a disturbance
 * or the end of the span, and each move of the clocks passes through moved(), which tracks the
 * zone offset and the local minute. tick() decides what the schedule must do before calling it;
 * onSpeak() and onPlanned() then count what it did in the check that current_ points to. A
 * sentence runs loopUntil() again from inside a tick, so state that nested ticks use must be
 * settled before it starts.
 */
#include "ScheduleSimulation.h"

#include <algorithm>
#include <cstdlib>

namespace horavox::sim {

QTimeZone zagreb()
{
    static const QTimeZone zone("Europe/Zagreb");
    return zone;
}

QDateTime at(QDate day, int h, int m, int s, int ms)
{
    return QDateTime(day, QTime(h, m, s, ms), zagreb());
}

std::string show(const QDateTime& t)
{
    return t.toString(Qt::ISODateWithMs).toStdString();
}

ZoneOffsets::ZoneOffsets(const QDateTime& from, const QDateTime& to)
{
    first_ = zagreb().offsetFromUtc(from);
    for (const QTimeZone::OffsetData& t : zagreb().transitions(from, to))
        changes_.push_back({t.atUtc.toMSecsSinceEpoch(), t.offsetFromUtc});
}

int ZoneOffsets::at(qint64 utcMs) const
{
    int offset = first_;
    // The last change not later than utcMs wins, so changes_ has to stay in ascending order; times
    // before the first change get first_.
    for (const auto& [since, value] : changes_) {
        if (utcMs >= since)
            offset = value;
    }
    return offset;
}

// Turns the local minute back into UTC with each known offset and asks whether that offset really
// applies there. When clocks go from +1 h to +2 h at 01:00 UTC, local 02:30 gives 01:30 UTC (now
// +2 h) or 00:30 UTC (still +1 h), so neither agrees and the minute is in the gap. A minute that
// occurs twice agrees with both and is shown.
bool ZoneOffsets::shows(qint64 localMinute) const
{
    const qint64 local = localMinute * kMinuteMs;
    const auto readsAs = [&](int offset) { return at(local - qint64(offset) * 1000) == offset; };
    if (readsAs(first_))
        return true;
    return std::any_of(changes_.begin(), changes_.end(), [&](const auto& c) { return readsAs(c.second); });
}

Simulation::Simulation(const Scenario& scenario, int interval)
    : scenario_(scenario),
      interval_(interval),
      utc_(scenario.start.toMSecsSinceEpoch()),
      offsets_(scenario.start.addDays(-10), scenario.start.addDays(20)),
      random_(static_cast<unsigned>(interval * 7919 + scenario.start.date().dayOfYear())),
      schedule_({
          .wallClock = [this] { return wall(); },
          .monotonicMs = [this] { return mono_; },
          .speak = [this] { onSpeak(); },
          .busy = [this] { return sentenceEndMono_ >= 0; },
          .planned = [this](int minutes, QTime next) { onPlanned(minutes, next); },
          .doNotDisturb = nullptr,
      })
{
    // localMs() adds lastOffset_, so the offset has to be known before the first minute key is
    // derived from it.
    lastOffset_ = offsets_.at(utc_);
    occupancy_.key = localMs() / kMinuteMs;
    for (const Disturbance& e : scenario_.events)
        eventUtc_.push_back(e.when.toMSecsSinceEpoch());
}

QDateTime Simulation::wall() const
{
    return QDateTime::fromMSecsSinceEpoch(utc_, zagreb());
}

void Simulation::fail(const std::string& what)
{
    violations.push_back(what + " (local " + show(wall()) + ")");
}

std::string Simulation::keyText(qint64 key) const
{
    // A key counts local minutes as though local time were UTC; formatting it in UTC keeps the
    // zone offset from being added twice.
    return QDateTime::fromMSecsSinceEpoch(key * kMinuteMs, QTimeZone::utc()).toString("yyyy-MM-dd HH:mm").toStdString();
}

void Simulation::run()
{
    schedule_.setInterval(interval_); // the window sets the interval at start
    const QTime local = QTime::fromMSecsSinceStartOfDay(int(localMs() % kDayMs));
    nextTickMono_ = mono_ + msUntilNextTick(local);
    loopUntil(scenario_.durationMs);
}

void Simulation::loopUntil(qint64 endMono)
{
    while (mono_ < endMono) {
        // Ticks and the end are due on the monotonic clock, events on the wall clock. An event the
        // wall clock has jumped past has a wait of 0, and a tick left behind by a busy spell is
        // already due, so neither moves time.
        qint64 next = std::min(nextTickMono_, endMono);
        const bool eventLeft = nextEvent_ < eventUtc_.size();
        if (eventLeft)
            next = std::min(next, mono_ + std::max<qint64>(eventUtc_[nextEvent_] - utc_, 0));
        if (next > mono_)
            advance(next - mono_);
        // An event goes before a tick due at the same moment. The index advances before apply()
        // runs, because a Press enters this loop again and would otherwise find the same event
        // still waiting.
        if (eventLeft && eventUtc_[nextEvent_] <= utc_)
            apply(scenario_.events[nextEvent_++]);
        else if (nextTickMono_ <= mono_)
            tick();
    }
}

// Time passes: both clocks move together.
void Simulation::advance(qint64 ms)
{
    utc_ += ms;
    mono_ += ms;
    moved(ms, 0);
}

// The wall clock alone moves.
void Simulation::stepWall(qint64 ms)
{
    utc_ += ms;
    moved(0, ms);
}

// `stepMs` is how far the wall clock jumped on its own (0 when time just
// passed), `passedMs` how much time went by.
void Simulation::moved(qint64 passedMs, qint64 stepMs)
{
    const int offset = offsets_.at(utc_);
    bool big = std::llabs(stepMs) >= kBigMoveMs;
    qint64 setBack = -stepMs;
    if (offset != lastOffset_) {
        big = true;
        // A falling offset sets local time back just as a clock step does: from 7200 to 3600 s
        // adds 3,600,000 ms, enough to forget the spoken minutes. A 30 s step back is a big move
        // but keeps them.
        setBack += qint64(lastOffset_ - offset) * 1000;
        lastOffset_ = offset;
    }
    if (setBack >= kComesRoundAgainMs)
        spokenSinceBack_.clear(); // those minutes come round again
    if (big) {
        ++bigMoves;
        replanDue_ = true;
        dueToMove_ = true;
    }
    const qint64 local = localMs();
    const qint64 key = local / kMinuteMs;
    if (key != occupancy_.key) {
        // Must come before the new Occupancy is stored, since it judges the minute being left by
        // its key and spoken flag.
        leaveOccupancy(key);
        // Within plain passing time the minute began part-way through it.
        const qint64 intoMinute = stepMs == 0 ? std::min(local - key * kMinuteMs, passedMs) : 0;
        // If 450 ms pass and the clock ends 200 ms into the new minute, the crossing was at mono_
        // - 200. After a step the minute counts as entered now.
        occupancy_ = Occupancy{key, mono_ - intoMinute};
    }
}

// The range takes in the minute being left but not the one entered: going from 10:14 to 10:16
// misses a promise for 10:15, going to 10:15 does not. A move backwards can never match.
void Simulation::leaveOccupancy(qint64 nextKey)
{
    // The promised minute went by without a check, or was passed over
    // within one stretch of time (a busy thread).
    if (promise_ && !occupancy_.spoken && *promise_ >= occupancy_.key && *promise_ < nextKey)
        replanDue_ = true;
}

void Simulation::apply(const Disturbance& e)
{
    switch (e.kind) {
    case Disturbance::Sleep: // the monotonic clock stands still while suspended
    case Disturbance::SetClock: stepWall(e.amountMs); break;
    case Disturbance::Busy:
        // Ticks that fall due meanwhile wait; the first runs when the thread is free.
        advance(e.amountMs);
        // During a sentence the thread is not free yet; playSentence() records that moment when it
        // ends.
        if (sentenceEndMono_ < 0)
            freeSinceMono_ = mono_;
        break;
    case Disturbance::Press:
        // Input is held back while a sentence plays.
        if (sentenceEndMono_ < 0)
            playSentence(e.amountMs);
        break;
    }
}

// The window plays a sentence in a local event loop: the timer keeps ticking.
void Simulation::playSentence(qint64 ms)
{
    // A value of 0 or more is what busy() and tick() take as a sentence playing, so it is set
    // before the nested loop and reset to -1 after it.
    sentenceEndMono_ = mono_ + ms;
    loopUntil(sentenceEndMono_);
    sentenceEndMono_ = -1;
    freeSinceMono_ = mono_;
}

void Simulation::tick()
{
    // ClockWidget::tick: re-arm the timer by the wall clock first.
    const QTime local = QTime::fromMSecsSinceStartOfDay(int(localMs() % kDayMs));
    // Has to be set before schedule_.tick(): a sentence spoken there runs loopUntil(), which would
    // take a tick time still in the past as due again.
    nextTickMono_ = mono_ + msUntilNextTick(local) + late_(random_);

    Check check;
    check.checks = sentenceEndMono_ < 0;
    bool replanDue = false;
    bool dueToMove = false;
    if (!check.checks) {
        check.whyNot = Check::SentencePlays;
    } else {
        const bool first = !occupancy_.checked;
        occupancy_.checked = true;
        const qint64 key = occupancy_.key;
        if (!onGrid(key))
            check.whyNot = Check::OffGrid;
        else if (!first)
            check.whyNot = Check::NotFirst;
        else if (spokenSinceBack_.count(key))
            check.whyNot = Check::Again;
        else if (!promise_ || key % (24 * 60) != *promise_ % (24 * 60))
            check.whyNot = Check::NotPlanned;
        else
            check.mustSpeak = true;
        requiredPoints += check.mustSpeak;
        // This check answers for the disturbances so far; those during its
        // sentence are for the next one.
        replanDue = replanDue_;
        dueToMove = dueToMove_;
        replanDue_ = false;
        dueToMove_ = false;
    }

    // Ticks during a sentence point current_ at their own checks. Each restores the outer one, so
    // a plan reported after the sentence still counts for the tick that spoke.
    Check* const outer = current_;
    current_ = &check;
    schedule_.tick();
    current_ = outer;

    // Speech from a held tick is already recorded by onSpeak(), as mustSpeak is false, which
    // leaves plans to look for here.
    if (!check.checks) {
        if (check.plans > 0)
            fail("planned during a sentence");
        return;
    }
    if (check.mustSpeak && check.speaks == 0)
        fail("grid minute " + keyText(occupancy_.key) + " was not spoken at its first check");
    if (check.speaks > 0 && check.plans != 1)
        fail("made " + std::to_string(check.plans) + " plans after speaking, not one");
    if (check.speaks == 0 && replanDue && check.plans != 1)
        fail(std::string("the first check after ")
             + (dueToMove ? "a move of the wall clock" : "the planned minute went by") + " made "
             + std::to_string(check.plans) + " plans, not one");
    if (check.speaks == 0 && !replanDue && check.plans > 0)
        fail("planned afresh without cause");
    if (replanDue && dueToMove && check.speaks + check.plans > 0)
        ++resumes;
}

std::string Simulation::whyNotText(Check::WhyNot why) const
{
    switch (why) {
    case Check::SentencePlays: return "while a sentence played";
    case Check::OffGrid: return "outside the grid";
    case Check::NotFirst: return "at a later tick of the minute, not its first";
    case Check::Again: return "a second time";
    case Check::NotPlanned: return "though it had planned " + (promise_ ? keyText(*promise_) : std::string("nothing"));
    case Check::None: break;
    }
    return {};
}

void Simulation::onSpeak()
{
    const qint64 key = occupancy_.key;
    spoken.push_back(wall());
    if (!current_) {
        fail("spoke outside a tick");
    } else {
        ++current_->speaks;
        if (!current_->mustSpeak)
            fail("spoke " + keyText(key) + " " + whyNotText(current_->whyNot));
    }
    // The first tick once the minute has begun and the thread is free.
    const qint64 ready = std::max(occupancy_.crossingMono, freeSinceMono_);
    if (mono_ - ready > kOneTickMs)
        fail("spoke " + std::to_string(mono_ - ready) + " ms after the first chance");
    // Recorded before the sentence plays, because time moves on in there: the minute may be left,
    // or the clock set back and the set cleared.
    spokenSinceBack_.insert(key);
    occupancy_.spoken = true;
    midnightFires += key % (24 * 60) == 0;
    playSentence(sentence_(random_));
}

// Starts at the minute after key, so the current one is never promised. With interval 15 at 01:45
// before the spring change, 02:00 to 02:45 are never shown and the answer is 03:00. If 10:15 was
// spoken and the clock then slips back to 10:14:50, the answer is 10:30.
qint64 Simulation::promiseAfter(qint64 key) const
{
    do
        ++key;
    while (!onGrid(key) || !offsets_.shows(key) || spokenSinceBack_.count(key));
    return key;
}

void Simulation::onPlanned(int minutes, QTime next)
{
    ++plansChecked;
    if (current_)
        ++current_->plans;
    const qint64 expected = promiseAfter(localMs() / kMinuteMs);
    if (minutes != interval_)
        fail("planned for every " + std::to_string(minutes) + " minutes");
    const int planned = next.hour() * 60 + next.minute();
    if (!next.isValid() || next.second() != 0 || planned != expected % (24 * 60))
        fail("planned " + next.toString("HH:mm:ss").toStdString() + ", not " + keyText(expected));
    // Keeps the expected minute, not the reported one, so a wrong plan is recorded here and later
    // ticks are still judged by the right promise. The key also holds the date, which a QTime
    // lacks.
    promise_ = expected;
}

} // namespace horavox::sim
