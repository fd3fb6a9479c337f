// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <future>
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
    // What taking the lock gave: whether this start may go on, and the lock it then holds
    // (none where there is no folder to keep boards in).
    struct Lock
    {
        bool taken = false;
        std::unique_ptr<QLockFile> file;
    };

    // folder holds the lock and the request to come to the front; locking, when valid, is
    // startLocking(folder)'s.
    explicit OneGame(const QString &folder, std::future<Lock> locking = {},
                     QObject *parent = nullptr);
    ~OneGame() override;

    // Starts taking folder's lock on a thread. No application needs to exist yet: a start takes
    // it while the application connects to the display.
    static std::future<Lock> startLocking(const QString &folder);
    // Takes the bus name and the lock, or hands over to the game that has them: false then,
    // and this start should end. Once only.
    bool claim();

public slots:
    // Called through the bus by a later start (or a desktop's launcher).
    Q_SCRIPTABLE void Activate(const QVariantMap &platformData);

signals:
    // Another start wants the window.
    void activated();

private:
    bool claimBusName();
    static Lock takeLock(const QString &folder);
    void watchRequests();
    void askToComeToFront() const;
    QString requestPath() const;

    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
    std::future<Lock> m_locking; // takeLock() on its thread, until claim() takes its result
    QFileSystemWatcher *m_requests = nullptr; // a child, watching m_folder
};
