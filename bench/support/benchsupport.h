// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class PlayGround;
class QWidget;
class TopLevel;

// Helpers shared by the benchmarks: wall-time sampling with medians and percentiles, the
// results file, settings that never touch the user's own, and boards with many items.
namespace Bench {

struct Stats
{
    int count = 0;
    double first = 0; // ms, the first (cold) sample
    double median = 0; // ms
    double p99 = 0; // ms
    double max = 0; // ms
};

Stats summarize(const QVector<qint64> &nanoseconds);

// Prints "BENCH figure n median p99 first max count" and, when BLIPBUDDY_BENCH_CSV names a
// file, appends the same as a CSV row (figure,variant,n,median_ms,p99_ms,first_ms,max_ms,count).
// The variant comes from BLIPBUDDY_BENCH_VARIANT ("current" when unset).
void report(const QString &figure, int n, const Stats &stats);

// Sample count: BLIPBUDDY_BENCH_SAMPLES exactly when it is set (as bench/callgrind.sh needs);
// otherwise 200, or fewer (at least 11) when sampling has taken maxSeconds.
int sampleCount();
bool sampleCountFixed();

// Runs setup, times op, runs teardown, until enough samples are taken.
template<typename Setup, typename Op, typename Teardown>
Stats sample(Setup setup, Op op, Teardown teardown, double maxSeconds = 20)
{
    QVector<qint64> samples;
    const int wanted = sampleCount();
    QElapsedTimer total;
    total.start();
    QElapsedTimer timer;
    while (samples.size() < wanted
           && (samples.size() < 11 || total.elapsed() < maxSeconds * 1000)) {
        setup();
        timer.start();
        op();
        samples.append(timer.nsecsElapsed());
        teardown();
    }
    return summarize(samples);
}

// Points QSettings and the user's data folder (where boards are kept) at private folders and
// stores the given choices: English speech with sound on, unless soundOn is false.
void isolateSettings(bool soundOn = true);
// Removes the boards kept so far, so that the next window starts with empty boards.
void forgetKeptBoards();

PlayGround *playGround(TopLevel &window);
// Resizes the window so that its play area is exactly the given size, and waits until shown.
void showWithViewSize(TopLevel &window, const QSize &viewSize);

// Sends a left-button press to the play area's viewport, as a click there would.
void leftPress(PlayGround *playGround, const QPoint &viewPos);
// Lets the event loop do the deferred work: scene updates, repaints, media signals.
void flushEvents();
// Runs the event loop until a pass finds nothing to do (or maxMs have passed), as an idle
// program would: also work spread over many zero timers. Returns the longest pass in ns, the
// longest the UI thread was kept from the user.
qint64 drainEvents(int maxMs = 5000);

// The view position of the centre of an element of the drawing on screen.
QPoint viewCentreOf(PlayGround *playGround, const QString &elementId);
// A view position inside the window but outside the background area, where a held palette
// object is let go without changing anything.
QPoint viewOutsideBackground(PlayGround *playGround);

// Writes a saved game of n items of the current gameboard and returns its path. Items have
// random palette ids and positions inside the background area, or, with stackedAt set, are
// centred on that scene point (a pile).
QString writeBoard(PlayGround *playGround, int n, const QString &name,
                   const QPointF *stackedAt = nullptr, const QString &onlyId = QString());

// A folder for the files the benchmarks write.
QString scratchFolder();

} // namespace Bench
