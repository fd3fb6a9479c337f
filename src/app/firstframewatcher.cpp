// SPDX-License-Identifier: GPL-3.0-or-later
#include "firstframewatcher.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

FirstFrameWatcher::FirstFrameWatcher(QWidget *window, std::function<void()> call)
    : QObject(window)
    , m_call(std::move(call))
{ }

void FirstFrameWatcher::callAfterFirstFrame(QWidget *window, std::function<void()> call)
{
    QWindow *handle = window->windowHandle();
    if (!handle)
        return;
    auto watcher = new FirstFrameWatcher(window, std::move(call));
    // Some platforms expose the window within show().
    if (handle->isExposed())
        watcher->callSoon();
    else
        handle->installEventFilter(watcher);
}

void FirstFrameWatcher::callSoon()
{
    QTimer::singleShot(0, this, [this] {
        m_call();
        deleteLater();
    });
}

// The widget paints and flushes its first frame while it handles the first expose event; a
// zero timer started then runs once that is done.
bool FirstFrameWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        callSoon();
    }
    return false;
}
