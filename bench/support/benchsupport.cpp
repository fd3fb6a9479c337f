// SPDX-License-Identifier: GPL-3.0-or-later
#include "benchsupport.h"

#include "keptboards.h"
#include "playground.h"
#include "savedgame.h"
#include "todraw.h"
#include "toplevel.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Bench {

// Turns timing samples into figures and sets up the conditions the benchmarks run under. The
// sample() template takes its limit from sampleCount() and hands its times to summarize(), whose
// result report() prints and may append to a CSV file. The other helpers redirect settings and
// data to temporary folders, bring a window to a known size, send it clicks, run its event loop
// and write repeatable boards. isolateSettings() has to come before anything that reads settings
// or kept boards.
Stats summarize(const QVector<qint64> &nanoseconds)
{
    Stats stats;
    if (nanoseconds.isEmpty())
        return stats;
    // Sorted in a copy, because the first sample is taken from the original order.
    QVector<qint64> sorted = nanoseconds;
    std::sort(sorted.begin(), sorted.end());
    const int n = sorted.size();
    auto at = [&](double q) {
        // Nearest-rank percentile: the smallest sample with at least q of them at or below it.
        int rank = int(std::ceil(q * n)) - 1;
        // For 11 samples and q = 0.99, ceil(10.89) - 1 is index 10, the largest. The clamp keeps
        // the index inside the list, and 1e6 turns nanoseconds into milliseconds.
        return sorted.at(std::clamp(rank, 0, n - 1)) / 1e6;
    };
    stats.count = n;
    stats.first = nanoseconds.first() / 1e6;
    // For an even count the two middle samples are averaged; 2e6 both halves the sum and converts
    // it, so 2000000 and 4000000 ns give 3 ms.
    stats.median = n % 2 ? sorted.at(n / 2) / 1e6 : (sorted.at(n / 2 - 1) + sorted.at(n / 2)) / 2e6;
    stats.p99 = at(0.99);
    stats.max = sorted.last() / 1e6;
    return stats;
}

void report(const QString &figure, int n, const Stats &stats)
{
    const QString variant = qEnvironmentVariableIsSet("BLIPBUDDY_BENCH_VARIANT")
        ? qEnvironmentVariable("BLIPBUDDY_BENCH_VARIANT")
        : QStringLiteral("current");
    std::printf("BENCH %-28s %-8s n=%-6d median %9.3f ms  p99 %9.3f ms  first %9.3f ms  "
                "max %9.3f ms  (%d samples)\n",
                qPrintable(figure), qPrintable(variant), n, stats.median, stats.p99, stats.first,
                stats.max, stats.count);
    // Redirected output is buffered, and lines still held there would be lost if a later step
    // aborted, as qFatal() does.
    std::fflush(stdout);
    const QString csv = qEnvironmentVariable("BLIPBUDDY_BENCH_CSV");
    if (csv.isEmpty())
        return;
    QFile file(csv);
    // Asked before open(), which creates the file; afterwards it would always exist and the header
    // row would never be written.
    const bool fresh = !file.exists();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    if (fresh)
        file.write("figure,variant,n,median_ms,p99_ms,first_ms,max_ms,count\n");
    file.write(QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8\n")
                   .arg(figure, variant)
                   .arg(n)
                   .arg(stats.median, 0, 'f', 4)
                   .arg(stats.p99, 0, 'f', 4)
                   .arg(stats.first, 0, 'f', 4)
                   .arg(stats.max, 0, 'f', 4)
                   .arg(stats.count)
                   .toUtf8());
}

int sampleCount()
{
    return sampleCountFixed() ? qEnvironmentVariableIntValue("BLIPBUDDY_BENCH_SAMPLES") : 200;
}

// Unset, zero, negative or non-numeric values all count as not fixed, and sampleCount() then gives
// 200.
bool sampleCountFixed()
{
    return qEnvironmentVariableIntValue("BLIPBUDDY_BENCH_SAMPLES") > 0;
}

void isolateSettings(bool soundOn)
{
    // Static, so the folder outlives this call and is removed when the program ends. Later calls
    // reuse it, which is why the settings are cleared before the choices are stored.
    static QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    static QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    QSettings settings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy"));
    settings.clear();
    settings.setValue(QStringLiteral("Gameboard"), QStringLiteral("default_theme.theme"));
    settings.setValue(QStringLiteral("Language"), QStringLiteral("english.soundtheme"));
    settings.setValue(QStringLiteral("Sound"),
                      soundOn ? QStringLiteral("on") : QStringLiteral("off"));
    settings.sync();
}

// Deletes the whole folder, so call it only after isolateSettings() has pointed the data folder
// away from the user's own.
void forgetKeptBoards()
{
    QDir(KeptBoards::defaultFolder()).removeRecursively();
}

// Looks the view up by object name among the window's descendants; the result is null if none has
// that name and type.
PlayGround *playGround(TopLevel &window)
{
    return window.findChild<PlayGround *>(QStringLiteral("playGround"));
}

void showWithViewSize(TopLevel &window, const QSize &viewSize)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("window not exposed");
    PlayGround *view = playGround(window);
    for (int i = 0; i < 5 && view->size() != viewSize; ++i) {
        // Grows the window by what the view lacks: a 780x540 view in an 800x600 window, wanted at
        // 1000x700, makes the window 1020x760. Repeated up to five times, as the layout or window
        // manager may not follow exactly; a remaining mismatch is only warned about.
        window.resize(window.size() + viewSize - view->size());
        QTest::qWait(50);
    }
    if (view->size() != viewSize)
        qWarning("play area is %dx%d, not %dx%d", view->width(), view->height(), viewSize.width(),
                 viewSize.height());
    flushEvents();
}

void leftPress(PlayGround *playGround, const QPoint &viewPos)
{
    QWidget *viewport = playGround->viewport();
    QMouseEvent press(QEvent::MouseButtonPress, viewPos, viewport->mapToGlobal(viewPos),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // sendEvent() delivers directly, so the press has been handled when this returns. No release
    // follows.
    QApplication::sendEvent(viewport, &press);
}

// Handling events can post new ones, hence several passes. The number is fixed, so longer chains
// of work need drainEvents().
void flushEvents()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

qint64 drainEvents(int maxMs)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    QElapsedTimer total;
    total.start();
    QElapsedTimer pass;
    qint64 longest = 0;
    bool busy = true;
    while (busy && total.elapsed() < maxMs) {
        pass.start();
        // Returns false once a pass handled nothing, which ends the loop. The time limit is
        // checked only between passes, so one long pass can overrun it.
        busy = dispatcher->processEvents(QEventLoop::AllEvents);
        longest = qMax(longest, pass.nsecsElapsed());
    }
    return longest;
}

QPoint viewCentreOf(PlayGround *playGround, const QString &elementId)
{
    // The element's bounds in the drawing are used directly as scene coordinates, then mapped to
    // whole view pixels.
    return playGround->mapFromScene(playGround->renderer()->boundsOnElement(elementId).center());
}

QPoint viewOutsideBackground(PlayGround *playGround)
{
    // The corner of the drawing, which no palette object or background area reaches on the
    // shipped boards.
    return playGround->mapFromScene(QPointF(1, 1));
}

QString scratchFolder()
{
    static QTemporaryDir dir;
    return dir.path() + QLatin1Char('/');
}

QString writeBoard(PlayGround *playGround, int n, const QString &name, const QPointF *stackedAt,
                   const QString &onlyId)
{
    const QString path = scratchFolder() + name;
    SavedGame game;
    game.gameboard = QFileInfo(playGround->currentGameboard()).fileName();
    const QStringList ids = playGround->palette().keys();
    const QRectF area = playGround->backgroundRect();
    // The seed depends only on n, so the same n on the same gameboard repeats the same choices and
    // runs can be compared.
    QRandomGenerator random(20240611 + n);
    for (int i = 0; i < n; ++i) {
        const QString id = onlyId.isEmpty() ? ids.at(random.bounded(int(ids.size()))) : onlyId;
        const QRectF bounds = playGround->renderer()->boundsOnElement(id);
        // The size is scaled as the palette entry says, so that the centring below fits the item
        // as placed.
        const QSizeF size = bounds.size() * playGround->palette().value(id).scale;
        QPointF centre;
        if (stackedAt)
            centre = *stackedAt;
        else
            centre = QPointF(area.left() + random.bounded(area.width()),
                             area.top() + random.bounded(area.height()));
        // Items are stored by their top-left corner: a 40x20 item centred on (100, 80) is stored
        // at (80, 70). Only the centre is kept inside the background area, so an item may reach
        // over its edge.
        game.items.append(
            { centre - QPointF(size.width() / 2, size.height() / 2), id, double(i + 1) });
    }
    if (!SavedGameCodec::write(path, game))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace Bench
