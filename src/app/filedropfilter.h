// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QMimeData;

// Takes files dragged from a file manager onto the widget it watches (installed as the
// widget's event filter): a drag is accepted only when it holds a local file that `wanted`
// says yes to, and a drop hands the first such file to `dropped`. Anything else is left alone,
// so the drag shows that it cannot land.
class FileDropFilter : public QObject
{
public:
    using Wanted = std::function<bool(const QString &path)>;
    using Dropped = std::function<void(const QString &path)>;

    FileDropFilter(Wanted wanted, Dropped dropped, QObject *parent);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString wantedFile(const QMimeData *data) const;

    Wanted m_wanted;
    Dropped m_dropped;
};
