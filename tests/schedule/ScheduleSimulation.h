#pragma once
// A simulated machine for SpeakingSchedule: a wall clock in Europe/Zagreb, a
// monotonic clock, the clock widget's timer, sentences that take time, and a
// list of disturbances. Nothing sleeps; a day takes a fraction of a second.
//
// The schedule is driven as the window drives it: ticks where
// msUntilNextTick() puts them, each up to kTimerLateMs late; the timer keeps
// running while a sentence plays (the window plays it in a local event loop),
// so ticks arrive then too and must be held. speak() plays a sentence of
// 1.2 to 4 s; a press of "what's the time?" plays one of its own. Both make
// busy() true while they play.
//
// Alongside, the simulation keeps its own account of what must be said, from
// the world's side, and records every departure as a violation:
//  - the schedule speaks exactly at the first unheld tick inside the minute it
//    promised, and at no other tick;
//  - it promises the first grid minute after the current one that the wall
//    clock will show and that has not been spoken since the clock was last set
//    back by kComesRoundAgainMs or more; every plan it reports must be that;
//  - after a move of the wall clock of kBigMoveMs or more (sleep, clock set,
//    zone change) or a promised minute that went by unchecked, its first check
//    speaks (when it landed inside the promised minute) or plans afresh; any
//    other check leaves the plan alone;
//  - nothing is spoken more than one tick after the minute began or the
//    thread came free, and nothing while a sentence plays.
#include "schedule/SpeakingSchedule.h"

#include <QDateTime>
#include <QTimeZone>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace horavox::sim {

constexpr qint64 kSecondMs = 1000;
constexpr qint64 kMinuteMs = 60 * kSecondMs;
constexpr qint64 kHourMs = 60 * kMinuteMs;
constexpr qint64 kDayMs = 24 * kHourMs;

// The widget's timer may fire this much late.
constexpr qint64 kTimerLateMs = 40;
// From the start of a minute, or from the moment the thread comes free, to the
// tick that must have checked it.
constexpr qint64 kOneTickMs = kTickPeriodMs + kTickLagMs + kTimerLateMs;
// A wall-clock move at least this big is one the schedule must notice;
// smaller ones (clock slewing, a very short suspend) must go unnoticed.
constexpr qint64 kBigMoveMs = 10 * kSecondMs;
// A minute once spoken is spoken again only after the clock was set back by
// at least this much. The scenarios step back by at most a minute or by an
// hour and more, well clear of it.
constexpr qint64 kComesRoundAgainMs = 10 * kMinuteMs;

QTimeZone zagreb();
QDateTime at(QDate day, int h, int m, int s, int ms = 0);
std::string show(const QDateTime& t);

struct Disturbance {
    enum Kind {
        Sleep,    // the machine is suspended: the wall clock moves on, the monotonic clock stands
        SetClock, // the wall clock is set by amountMs (either way); time runs on
        Busy,     // the UI thread is held for amountMs: no tick meanwhile
        Press,    // "what's the time?": a sentence of amountMs; ignored while one plays
    } kind;
    QDateTime when; // happens once the wall clock reads this
    qint64 amountMs;
};

struct Scenario {
    std::string name;
    QDateTime start;   // Europe/Zagreb
    qint64 durationMs; // on the monotonic clock
    std::vector<Disturbance> events;
};

// Names the scenario in test output instead of dumping its bytes.
inline void PrintTo(const Scenario& s, std::ostream* out)
{
    *out << s.name;
}

// The zone's offset over the simulated span, without a zone query per tick.
class ZoneOffsets {
public:
    ZoneOffsets(const QDateTime& from, const QDateTime& to);
    int at(qint64 utcMs) const;
    // Whether the wall clock ever reads this local minute (not in a gap).
    bool shows(qint64 localMinute) const;
    size_t changes() const { return changes_.size(); }

private:
    int first_ = 0;
    std::vector<std::pair<qint64, int>> changes_;
};

class Simulation {
public:
    Simulation(const Scenario& scenario, int interval);
    void run();

    std::vector<std::string> violations;
    std::vector<QDateTime> spoken; // wall time at the start of each sentence
    int requiredPoints = 0;        // checks that had to speak
    int midnightFires = 0;
    int bigMoves = 0;
    int resumes = 0; // checks after a disturbance that spoke or planned as required
    int plansChecked = 0;
    size_t eventsApplied() const { return nextEvent_; }
    size_t zoneChanges() const { return offsets_.changes(); }

private:
    struct Occupancy {
        qint64 key = 0;          // the local minute the clock is in
        qint64 crossingMono = 0; // when the clock entered it
        bool checked = false;    // a tick has checked the alarm in it
        bool spoken = false;
    };

    QDateTime wall() const;
    qint64 localMs() const { return utc_ + qint64(lastOffset_) * 1000; }
    void fail(const std::string& what);
    std::string keyText(qint64 key) const;

    void loopUntil(qint64 endMono);
    void advance(qint64 ms);
    void stepWall(qint64 ms);
    void moved(qint64 passedMs, qint64 stepMs);
    void leaveOccupancy(qint64 nextKey);
    void apply(const Disturbance& e);
    void playSentence(qint64 ms);
    void tick();
    void onSpeak();
    void onPlanned(int interval, QTime next);
    qint64 promiseAfter(qint64 key) const;
    bool onGrid(qint64 key) const { return key % 60 % interval_ == 0; }

    const Scenario& scenario_;
    const int interval_;
    qint64 utc_;
    qint64 mono_ = 0;
    ZoneOffsets offsets_;
    int lastOffset_ = 0;
    std::mt19937 random_;
    std::uniform_int_distribution<qint64> late_{0, kTimerLateMs};
    std::uniform_int_distribution<qint64> sentence_{1200, 4000};

    std::vector<qint64> eventUtc_;
    size_t nextEvent_ = 0;
    qint64 nextTickMono_ = 0;
    qint64 sentenceEndMono_ = -1; // a sentence plays until then
    qint64 freeSinceMono_ = 0;    // the thread last came free

    Occupancy occupancy_;
    std::optional<qint64> promise_; // the minute the schedule must speak next
    bool replanDue_ = false;
    bool dueToMove_ = false;
    std::set<qint64> spokenSinceBack_;

    // What the tick under way must do, worked out before it runs, and what
    // it did; ticks during its sentence have their own.
    struct Check {
        enum WhyNot { None, SentencePlays, OffGrid, NotFirst, Again, NotPlanned };
        bool checks = false; // no sentence plays: the alarm must be checked
        bool mustSpeak = false;
        WhyNot whyNot = None;
        int speaks = 0;
        int plans = 0;
    };
    std::string whyNotText(Check::WhyNot why) const;
    Check* current_ = nullptr;

    SpeakingSchedule schedule_;
};

} // namespace horavox::sim
