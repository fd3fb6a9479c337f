// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <memory>

class QFileSystemWatcher;
class QLockFile;

// One game at a time for each user: two would lie on top of each other and both write the
// kept boards. The first start owns the session bus name net.zemvolt.BlipBuddy (the desktop
// entry's, with org.freedesktop.Application's Activate) and a lock file beside the kept
// boards, for a session without a bus. A later start asks the first to come to the front,
// through the bus or a file the first watches, and ends.
class OneGame : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    // folder holds the lock and the request to come to the front.
    explicit OneGame(const QString &folder, QObject *parent = nullptr);
    ~OneGame() override;

    // Takes the bus name and the lock, or hands over to the game that has them: false then,
    // and this start should end.
    bool claim();

public slots:
    // Called through the bus by a later start (or a desktop's launcher).
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);

signals:
    // Another start wants the window.
    void activated();

private:
    bool claimBusName();
    bool claimLock();
    void watchRequests();
    void askToComeToFront() const;
    QString requestPath() const;

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    QFileSystemWatcher *m_requests = nullptr; // a child, watching m_folder
};
