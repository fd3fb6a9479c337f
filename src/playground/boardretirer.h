// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <memory>

class QElapsedTimer;
class QGraphicsItem;
class QGraphicsScene;
class QUndoStack;
class QWidget;

// Deletes the scenes and histories that loads replaced, once the new board is on screen and a
// few milliseconds at a time: deleting a board of 10,000 items took longer than loading one.
// Nothing may refer to a retired scene or history, nor to their items and commands.
class BoardRetirer : public QObject
{
    Q_OBJECT

public:
    explicit BoardRetirer(QObject *parent = nullptr);
    ~BoardRetirer() override; // deletes what is left at once

    // Starts its work after a paint of viewport (the view's, not owned), or at once while it
    // is hidden or there is none.
    void setViewport(QWidget *viewport);
    void retire(std::unique_ptr<QUndoStack> history, std::unique_ptr<QGraphicsScene> scene);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Retired
    {
        // The history is deleted first: its commands refer to the items on the scene.
        std::unique_ptr<QGraphicsScene> scene; // owns the items left on it
        std::unique_ptr<QUndoStack> history; // its commands own the items off the scene
        QList<QGraphicsItem *> items; // those left to delete, gathered at the first slice
        bool gathered = false;
    };

    void deleteSlice();
    static void gather(Retired &retired);
    static bool deleteSome(Retired &retired, qint64 untilNs, const QElapsedTimer &clock);

    QPointer<QWidget> m_viewport;
    std::deque<Retired> m_retired; // oldest first
    QTimer m_timer; // the next slice, or a fallback for a view that is never painted
    bool m_waitingForPaint = false;
};
