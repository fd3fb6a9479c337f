// SPDX-License-Identifier: GPL-3.0-or-later
#include "capturedlog.h"

#include <QLoggingCategory>
#include <QMutex>
#include <QtGlobal>

namespace {

QStringList *currentLines = nullptr;
QtMessageHandler previous = nullptr;
// The window's files are read ahead on a thread (ReadAhead), which logs what it refuses while
// the main thread logs too.
QBasicMutex linesMutex;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QLatin1String category(context.category ? context.category : "");
    if (currentLines && category.startsWith(QLatin1String("blipbuddy."))) {
        const QMutexLocker locker(&linesMutex);
        currentLines->append(category + QLatin1String(": ") + message);
    } else if (previous)
        previous(type, context, message);
}

} // namespace

CapturedLog::CapturedLog()
{
    Q_ASSERT(!currentLines);
    currentLines = &m_lines;
    previous = qInstallMessageHandler(capture);
    QLoggingCategory::setFilterRules(QStringLiteral("blipbuddy.*=true"));
}

CapturedLog::~CapturedLog()
{
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);
    currentLines = nullptr;
}

QStringList CapturedLog::linesWith(const QString &text) const
{
    return m_lines.filter(text);
}
