/*
 * Works out when a clock should next speak and words the status line that announces it. Times sit
 * on a grid counted from each full hour: one function steps to the next grid point, and another
 * repeats that step until it leaves the quiet span. Quiet hours are compared by minute, with
 * seconds dropped. The status text takes the chosen time, or a null time for a wholly quiet day,
 * and prints it in the locale's long format after the time-zone field has been cut out. The
 * functions keep no state between calls.
 */
#include "schedule/Schedule.h"

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace horavox {

int intervalForPosition(int position)
{
    static constexpr int minutes[] = {10, 15, 30, 60};
    if (position < 0 || position > 3)
        throw std::out_of_range("interval slider position out of range");
    return minutes[position];
}

QTime nextSpeakingTime(QTime now, int intervalMinutes)
{
    if (intervalMinutes <= 0)
        throw std::invalid_argument("speaking interval must be positive");
    const int h = now.hour();
    const int m = now.minute();
    // With 15 minutes, 59 - 15 = 44: minute 44 goes on to 45, while minute 45 rolls over to the
    // next full hour. With 60 the left side is -1, so every minute rolls over.
    if (59 - intervalMinutes < m)
        return QTime(h == 23 ? 0 : h + 1, 0, 0);
    return QTime(h, (m / intervalMinutes + 1) * intervalMinutes, 0);
}

bool QuietHours::none() const
{
    // Ends that differ only in seconds count as equal, so 22:00:10 to 22:00:50 is no quiet span.
    return !from.isValid() || !to.isValid() || QTime(from.hour(), from.minute()) == QTime(to.hour(), to.minute());
}

bool QuietHours::contains(QTime t) const
{
    if (none() || !t.isValid())
        return false;
    const QTime m(t.hour(), t.minute());
    const QTime a(from.hour(), from.minute());
    const QTime b(to.hour(), to.minute());
    // Equal ends were ruled out above, so the second case crosses midnight. For 22:00 to 07:00,
    // 23:30 passes by the first test, 06:59 by the second, and 07:00 by neither.
    return a < b ? (a <= m && m < b) : (a <= m || m < b);
}

bool QuietHours::coversEveryGridPoint(int intervalMinutes) const
{
    if (intervalMinutes <= 0)
        throw std::invalid_argument("speaking interval must be positive");
    // The span need not last 24 hours: 22:30 to 22:15 holds every point of a 60-minute grid, but
    // leaves out 22:15 on a 15-minute one.
    for (int minute = 0; minute < 24 * 60; minute += intervalMinutes) {
        if (!contains(QTime(minute / 60, minute % 60)))
            return false;
    }
    return true;
}

QTime nextSpokenTime(QTime now, int intervalMinutes, const QuietHours& quiet)
{
    // Must come first: if every grid point were quiet, the loop below would never end.
    if (quiet.coversEveryGridPoint(intervalMinutes))
        return {};
    QTime next = nextSpeakingTime(now, intervalMinutes);
    while (quiet.contains(next))
        next = nextSpeakingTime(next, intervalMinutes);
    return next;
}

qint64 localWallMs(const QDateTime& t)
{
    constexpr qint64 dayMs = 24 * 60 * 60 * 1000;
    return t.date().toJulianDay() * dayMs + t.time().msecsSinceStartOfDay();
}

namespace {

// A piece of a Qt date-time format: a run of letters (a field, or letters
// Qt passes through), a quoted literal kept verbatim, or other literal text.
struct Piece {
    enum Kind { Letters, Quoted, Other } kind;
    QString text;
    bool isZone() const
    {
        // The empty check matters because all_of is true for an empty run.
        return kind == Letters && !text.isEmpty()
               && std::all_of(text.begin(), text.end(), [](QChar c) { return c == u't'; });
    }
};

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The pieces cover every character in order, quotes included, so joining them gives the format
// back.
std::vector<Piece> splitFormat(const QString& format)
{
    std::vector<Piece> pieces;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype j = i + 1;
        if (c == u'\'') {
            // Runs to the closing quote; '' inside stands for one quote.
            while (j < format.size()) {
                if (format.at(j) == u'\'') {
                    // Keeps 'o''clock' as one piece; an unclosed quote runs to the end of the
                    // format.
                    if (j + 1 < format.size() && format.at(j + 1) == u'\'') {
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            pieces.push_back({Piece::Quoted, format.mid(i, j - i)});
        } else if (isAsciiLetter(c)) {
            // Split letter runs where a zone run starts or ends, so "sst"
            // style formats still lose only the zone.
            const bool zone = c == u't';
            while (j < format.size() && isAsciiLetter(format.at(j)) && (format.at(j) == u't') == zone)
                ++j;
            pieces.push_back({Piece::Letters, format.mid(i, j - i)});
        } else {
            while (j < format.size() && format.at(j) != u'\'' && !isAsciiLetter(format.at(j)))
                ++j;
            pieces.push_back({Piece::Other, format.mid(i, j - i)});
        }
        i = j;
    }
    return pieces;
}

} // namespace

QString longTimeFormatWithoutZone(const QLocale& locale)
{
    // Spaces, brackets and commas next to a zone only frame it; anything else
    // there ("'ч'." in Bulgarian) belongs to the time.
    const auto framesBefore = [](QChar c) { return c.isSpace() || c == u'(' || c == u'[' || c == u','; };
    const auto framesAfter = [](QChar c) { return c.isSpace() || c == u')' || c == u']' || c == u','; };

    std::vector<Piece> pieces = splitFormat(locale.timeFormat(QLocale::LongFormat));
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].isZone())
            continue;
        // Emptied rather than erased, so that the indices of the other pieces stay valid.
        pieces[i].text.clear();
        if (i > 0 && pieces[i - 1].kind == Piece::Other) {
            QString& t = pieces[i - 1].text;
            while (!t.isEmpty() && framesBefore(t.back()))
                t.chop(1);
        }
        if (i + 1 < pieces.size() && pieces[i + 1].kind == Piece::Other) {
            QString& t = pieces[i + 1].text;
            while (!t.isEmpty() && framesAfter(t.front()))
                t.remove(0, 1);
        }
        const auto hasText = [](const Piece& p) { return !p.text.isEmpty(); };
        const bool textBefore = std::any_of(pieces.begin(), pieces.begin() + i, hasText);
        const bool textAfter = std::any_of(pieces.begin() + i + 1, pieces.end(), hasText);
        // Trimming took the spaces on both sides, so one is put back: "h:mm:ss t AP" becomes
        // "h:mm:ss AP". A zone at either end needs none.
        if (textBefore && textAfter)
            pieces[i] = Piece{Piece::Other, QStringLiteral(" ")};
    }
    QString format;
    for (const Piece& p : pieces)
        format += p.text;
    return format.trimmed();
}

QString statusText(int intervalMinutes, QTime t, const QLocale& locale, bool doNotDisturb)
{
    const QString minutes = QString::number(intervalMinutes);
    // The planned time would pass in silence.
    //: The status line has little room: keep each of these as short as the English.
    if (doNotDisturb)
        return QCoreApplication::translate("horavox::Schedule", "    Every %1 min, quiet: do not disturb").arg(minutes);
    if (t.isNull())
        return QCoreApplication::translate("horavox::Schedule", "    Every %1 min, quiet all day").arg(minutes);
    // Both values go in with one arg() call, so a percent sign in the time text is not taken for a
    // place marker.
    return QCoreApplication::translate("horavox::Schedule", "    Every %1 min, next time at  %2")
        .arg(minutes, locale.toString(t, longTimeFormatWithoutZone(locale)).trimmed());
}

} // namespace horavox
