// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardretirer.h"

#include "todraw.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QUndoStack>
#include <QWidget>

#include <algorithm>

namespace {

// Short enough not to be felt between two frames.
const qint64 sliceNs = 2'000'000;
// A view that is shown but never painted (covered, minimised) gets its old boards deleted
// anyway.
const int paintWaitMs = 500;

} // namespace

BoardRetirer::BoardRetirer(QObject *parent)
    : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &BoardRetirer::deleteSlice);
}

void BoardRetirer::setViewport(QWidget *viewport)
{
    if (m_viewport)
        m_viewport->removeEventFilter(this);
    m_viewport = viewport;
    if (m_viewport)
        m_viewport->installEventFilter(this);
}

BoardRetirer::~BoardRetirer() = default;

void BoardRetirer::retire(std::unique_ptr<QUndoStack> history,
                          std::unique_ptr<QGraphicsScene> scene)
{
    scene->installEventFilter(this);
    Retired &retired = m_retired.emplace_back();
    retired.scene = std::move(scene);
    retired.history = std::move(history);
    if (m_timer.isActive() && !m_waitingForPaint)
        return;
    m_waitingForPaint = m_viewport && m_viewport->isVisible();
    m_timer.start(m_waitingForPaint ? paintWaitMs : 0);
}

// The viewport's paint is under way when the filter sees it: the zero timer runs after it.
bool BoardRetirer::eventFilter(QObject *watched, QEvent *event)
{
    // The view tells a scene it leaves that the window went inactive, and the scene tells
    // each of its items, which are about to go.
    if (watched != m_viewport.data())
        return event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate;
    if (event->type() == QEvent::Paint && m_waitingForPaint) {
        m_waitingForPaint = false;
        m_timer.start(0);
    }
    return false;
}

void BoardRetirer::deleteSlice()
{
    m_waitingForPaint = false;
    QElapsedTimer clock;
    clock.start();
    while (!m_retired.empty()) {
        if (!deleteSome(m_retired.front(), sliceNs, clock))
            break;
        m_retired.pop_front();
    }
    if (!m_retired.empty())
        m_timer.start(0);
}

// The scene's top-level items in the order they arrived on it, which is the order of the
// scene's own list of them: an item removed from its front is found at once, one from
// elsewhere is searched for through all the others (deleting 30,000 took 190 ms, not 5).
// A child goes with its parent.
void BoardRetirer::gather(Retired &retired)
{
    const QList<QGraphicsItem *> items = retired.scene->items();
    for (QGraphicsItem *item : items) {
        if (!item->parentItem())
            retired.items.append(item);
    }
    const auto arrival = [](const QGraphicsItem *item) -> quint64 {
        const auto *picture = qgraphicsitem_cast<const ToDraw *>(item);
        return picture ? picture->sceneArrival() : 0;
    };
    std::stable_sort(
        retired.items.begin(), retired.items.end(),
        [&](const QGraphicsItem *a, const QGraphicsItem *b) { return arrival(a) < arrival(b); });
}

// Deletes until the clock passes untilNs; says whether all of retired is gone. The history
// goes first and at once: its commands refer to the items on the scene.
bool BoardRetirer::deleteSome(Retired &retired, qint64 untilNs, const QElapsedTimer &clock)
{
    if (retired.history) {
        retired.history.reset();
        return false;
    }
    if (!retired.gathered) {
        gather(retired);
        retired.gathered = true;
    }
    while (!retired.items.isEmpty()) {
        if (clock.nsecsElapsed() > untilNs)
            return false;
        delete retired.items.takeFirst();
    }
    retired.scene.reset();
    return true;
}
