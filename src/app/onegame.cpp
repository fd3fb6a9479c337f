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

namespace {

const QString serviceName = QStringLiteral("net.zemvolt.BlipBuddy");
const QString objectPath = QStringLiteral("/net/zemvolt/BlipBuddy");

} // namespace

OneGame::OneGame(const QString &folder, std::future<Lock> locking, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
    , m_locking(std::move(locking))
{ }

OneGame::~OneGame() = default;

// The lock is taken on a thread: it is mostly waiting (a lock file written and synced, one left
// by a game that was killed replaced first), as the bus's replies are.
std::future<OneGame::Lock> OneGame::startLocking(const QString &folder)
{
    return std::async(std::launch::async, [folder] { return takeLock(folder); });
}

bool OneGame::claim()
{
    if (!m_locking.valid())
        m_locking = startLocking(m_folder);
    const bool named = claimBusName();
    Lock lock = m_locking.get();
    if (!named)
        return false; // the lock goes: the game that has the name keeps its boards
    m_lock = std::move(lock.file);
    if (!lock.taken) {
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
OneGame::Lock OneGame::takeLock(const QString &folder)
{
    Lock lock;
    if (!QDir().mkpath(folder)) {
        lock.taken = true; // nowhere to keep boards either: nothing two games could both write
        return lock;
    }
    lock.file = std::make_unique<QLockFile>(folder + QStringLiteral("/running.lock"));
    lock.file->setStaleLockTime(0);
    lock.taken = lock.file->tryLock(0) || lock.file->error() == QLockFile::PermissionError;
    return lock;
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
