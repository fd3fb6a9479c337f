// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

class ChildLockRing;
class QAction;
class QMainWindow;

// The Child Lock: the window in full screen with only the pictures and the actions kept at
// hand (keepAtHand); no menu bar and every other action hidden, its keys too. Left only by a
// grown-up's gesture a small child does not make by chance: Esc held for two seconds, or a
// finger held as long in a corner of the window, while a ring fills.
class ChildLock : public QObject
{
    Q_OBJECT

public:
    // The window must outlive the lock; the ring is its child.
    explicit ChildLock(QMainWindow *window);
    ~ChildLock() override;

    // An action that stays at hand under the lock.
    void keepAtHand(QAction *action);
    bool isLocked() const { return m_locked; }
    void lock();
    void unlock();

    static constexpr int holdMs = 2000;

signals:
    void lockedChanged(bool locked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool inCorner(const QPointF &globalPos) const;
    void startHold();
    void stopHold();
    void holdTick();

    QMainWindow *m_window = nullptr; // not owned
    ChildLockRing *m_ring = nullptr; // a child of the window
    QList<QAction *> m_atHand;
    QList<QAction *> m_hidden; // what the lock hid, shown again when it ends
    bool m_locked = false;
    bool m_wasFullScreen = false; // before the lock
    QElapsedTimer m_held; // since the gesture began, while it lasts
    QTimer m_tick; // fills the ring
    QTimer m_released; // Esc let go: the hold ends unless it is pressed again at once
};
