// SPDX-License-Identifier: GPL-3.0-or-later
#include "childlock.h"

#include "childlockring.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTouchEvent>

ChildLock::ChildLock(QMainWindow *window)
    : QObject(window)
    , m_window(window)
    , m_ring(new ChildLockRing(window))
{
    m_tick.setInterval(30);
    connect(&m_tick, &QTimer::timeout, this, &ChildLock::holdTick);
    m_released.setSingleShot(true);
    m_released.setInterval(150);
    connect(&m_released, &QTimer::timeout, this, &ChildLock::stopHold);
}

ChildLock::~ChildLock() = default;

void ChildLock::keepAtHand(QAction *action)
{
    m_atHand.append(action);
    // Their keys work with the menu bar hidden too.
    m_window->addAction(action);
}

void ChildLock::lock()
{
    if (m_locked)
        return;
    m_locked = true;
    m_wasFullScreen = m_window->isFullScreen();
    const QList<QAction *> actions = m_window->findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->isVisible() && !m_atHand.contains(action)) {
            action->setVisible(false);
            m_hidden.append(action);
        }
    }
    m_window->menuBar()->hide();
    m_window->setWindowState(m_window->windowState() | Qt::WindowFullScreen);
    qApp->installEventFilter(this);
    emit lockedChanged(true);
}

void ChildLock::unlock()
{
    if (!m_locked)
        return;
    m_locked = false;
    qApp->removeEventFilter(this);
    stopHold();
    for (QAction *action : std::as_const(m_hidden))
        action->setVisible(true);
    m_hidden.clear();
    m_window->menuBar()->show();
    if (!m_wasFullScreen)
        m_window->setWindowState(m_window->windowState() & ~Qt::WindowFullScreen);
    emit lockedChanged(false);
}

// Watches every key and touch of the program while locked; takes none of them, so Esc still
// lets go of a picture held.
bool ChildLock::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Escape || key->isAutoRepeat() || !watched->isWidgetType())
            break;
        // A key held down repeats as releases and presses that are not always told apart
        // from real ones: a release ends the hold only when no press follows at once.
        if (event->type() == QEvent::KeyPress) {
            m_released.stop();
            startHold();
        } else {
            m_released.start();
        }
        break;
    }
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate: {
        auto touch = static_cast<QTouchEvent *>(event);
        const bool cornered = touch->points().size() == 1
            && inCorner(touch->points().constFirst().globalPosition());
        if (!cornered)
            stopHold();
        else if (event->type() == QEvent::TouchBegin)
            startHold();
        break;
    }
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        stopHold();
        break;
    // A widget that takes no touch events gets them as mouse events made by Qt.
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease: {
        auto mouse = static_cast<QMouseEvent *>(event);
        if (mouse->source() == Qt::MouseEventNotSynthesized)
            break;
        if (event->type() == QEvent::MouseButtonRelease || !inCorner(mouse->globalPosition()))
            stopHold();
        else if (event->type() == QEvent::MouseButtonPress)
            startHold();
        break;
    }
    case QEvent::Close:
        // No way out but the grown-up's (a window manager's close key, say).
        if (watched == m_window && event->spontaneous()) {
            event->ignore();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// A square of a tenth of the window's shorter side in each of its corners.
bool ChildLock::inCorner(const QPointF &globalPos) const
{
    const QRectF window(m_window->mapToGlobal(QPoint(0, 0)), m_window->size());
    const double side = qMin(window.width(), window.height()) / 10;
    const QPointF p = globalPos - window.topLeft();
    const bool left = p.x() < side;
    const bool right = p.x() > window.width() - side;
    const bool top = p.y() < side;
    const bool bottom = p.y() > window.height() - side;
    return (left || right) && (top || bottom);
}

void ChildLock::startHold()
{
    if (m_tick.isActive())
        return;
    m_held.start();
    m_tick.start();
    holdTick();
}

void ChildLock::stopHold()
{
    m_released.stop();
    m_tick.stop();
    m_held.invalidate();
    m_ring->setProgress(0);
}

void ChildLock::holdTick()
{
    const double progress = double(m_held.elapsed()) / holdMs;
    if (progress >= 1) {
        unlock();
        return;
    }
    m_ring->setProgress(qMax(progress, 0.02));
}
