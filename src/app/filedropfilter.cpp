// SPDX-License-Identifier: GPL-3.0-or-later
#include "filedropfilter.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include <utility>

// Turns file drops on a watched widget into calls of one function. Enter, move and drop events
// each ask wantedFile() afresh, so nothing is remembered between them; an event without a wanted
// file goes to the base class, which lets the widget have it.
FileDropFilter::FileDropFilter(Wanted wanted, Dropped dropped, QObject *parent)
    : QObject(parent)
    , m_wanted(std::move(wanted))
    , m_dropped(std::move(dropped))
{ }

QString FileDropFilter::wantedFile(const QMimeData *data) const
{
    if (!data || !data->hasUrls())
        return QString();
    const QList<QUrl> urls = data->urls();
    for (const QUrl &url : urls) {
        if (url.isLocalFile() && m_wanted(url.toLocalFile()))
            return url.toLocalFile();
    }
    return QString();
}

bool FileDropFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both.
        auto drag = static_cast<QDragMoveEvent *>(event);
        if (wantedFile(drag->mimeData()).isEmpty())
            return QObject::eventFilter(watched, event);
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto drop = static_cast<QDropEvent *>(event);
        // Copied into a string now, since m_dropped runs later from the event loop, when the event
        // and its mime data may be gone.
        const QString path = wantedFile(drop->mimeData());
        if (path.isEmpty())
            return QObject::eventFilter(watched, event);
        drop->acceptProposedAction();
        // The drag's source waits for the answer: a message box of the load comes after it.
        QMetaObject::invokeMethod(
            this, [this, path] { m_dropped(path); }, Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}
