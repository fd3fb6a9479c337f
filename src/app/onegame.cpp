// SPDX-License-Identifier: GPL-3.0-or-later
#include "onegame.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLockFile>
#include <QSaveFile>

#include <future>

namespace {

const QString serviceName = QStringLiteral("net.zemvolt.BlipBuddy");
const QString objectPath = QStringLiteral("/net/zemvolt/BlipBuddy");

} // namespace

OneGame::OneGame(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{ }

OneGame::~OneGame() = default;

// The lock is tried on a thread while the bus answers: both are mostly waiting (the bus's
// replies; a lock file written and synced, one left by a game that was killed replaced first).
bool OneGame::claim()
{
    std::future<bool> locking = std::async(std::launch::async, [this] { return claimLock(); });
    const bool named = claimBusName();
    const bool locked = locking.get();
    if (!named) {
        m_lock.reset(); // the game that has the name keeps its boards
        return false;
    }
    if (!locked) {
        askToComeToFront();
        return false;
    }
    watchRequests();
    return true;
}

// The bus gives the name to one caller only; whoever has it is asked to come to the front.
// Without a bus the lock alone decides.
bool OneGame::claimBusName()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return true;
    QDBusConnectionInterface *names = bus.interface();
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = names->registerService(serviceName, QDBusConnectionInterface::DontQueueService,
                                 QDBusConnectionInterface::DontAllowReplacement);
    if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered) {
        bus.registerObject(objectPath, this, QDBusConnection::ExportScriptableSlots);
        return true;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        serviceName, objectPath, QStringLiteral("org.freedesktop.Application"),
        QStringLiteral("Activate"));
    call << QVariantMap();
    bus.call(call, QDBus::Block, 5000);
    return false;
}

// Held for the whole run; a lock left by a game that crashed is stale (its process is gone)
// and taken over.
bool OneGame::claimLock()
{
    if (!QDir().mkpath(m_folder))
        return true; // nowhere to keep boards either: nothing two games could both write
    m_lock = std::make_unique<QLockFile>(m_folder + QStringLiteral("/running.lock"));
    m_lock->setStaleLockTime(0);
    return m_lock->tryLock(0) || m_lock->error() == QLockFile::PermissionError;
}

void OneGame::watchRequests()
{
    QFile::remove(requestPath());
    m_requests = new QFileSystemWatcher({ m_folder }, this);
    connect(m_requests, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (QFile::remove(requestPath()))
            emit activated();
    });
}

void OneGame::askToComeToFront() const
{
    QSaveFile request(requestPath());
    if (request.open(QIODevice::WriteOnly))
        request.commit();
}

QString OneGame::requestPath() const
{
    return m_folder + QStringLiteral("/come-to-front");
}

void OneGame::Activate(const QVariantMap &)
{
    emit activated();
}
