// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordheads.h"

#include "safefile.h"
#include "speechplayer.h"
#include "wordstream.h"

#include <QDateTime>
#include <QFile>
#include <QMutexLocker>

#include <sys/stat.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// The seed is fixed, so equal bytes give equal hashes in every call; a head is matched by this and
// the size, without keeping the file's bytes.
size_t hashOf(const QByteArray &data)
{
    return qHash(data, size_t(0));
}

qint64 nanoseconds(const timespec &time)
{
    return qint64(time.tv_sec) * 1000 * 1000 * 1000 + time.tv_nsec;
}

} // namespace

WordHeads::WordHeads(QObject *parent)
    : QObject(parent)
{
    // With one thread the runs of makeAll follow one another, and an outdated one ends at its next
    // check of the generation.
    m_pool.setMaxThreadCount(1);
}

WordHeads::~WordHeads()
{
    {
        // The new generation makes a running makeAll stop early. The lock is released before the
        // wait, since makeAll needs it to get to its end.
        QMutexLocker locker(&m_mutex);
        ++m_generation;
    }
    m_pool.waitForDone();
}

// Drops the old heads at once and fills the new ones in the background. The stream is held as a
// plain pointer, so it must outlive the run.
void WordHeads::make(const WordStream *stream, const QStringList &paths)
{
    int generation = 0;
    {
        QMutexLocker locker(&m_mutex);
        generation = ++m_generation;
        m_heads.clear();
    }
    m_pool.start([this, stream, paths, generation] { makeAll(stream, paths, generation); });
}

bool WordHeads::isCurrent(int generation) const
{
    QMutexLocker locker(&m_mutex);
    return generation == m_generation;
}

// On the pool's thread.
void WordHeads::makeAll(const WordStream *stream, const QStringList &paths, int generation)
{
    int made = 0;
    for (const QString &path : paths) {
        if (!isCurrent(generation))
            return;
        // Taken before the read and compared with a second one after the decode, so that a file
        // changed in between does not keep its stamp.
        Stamp stamp = stampOf(path);
        QByteArray data;
        if (!SafeFile::readRegularFile(path, data, SpeechPlayer::maxWordFileSize)) {
            qInfo("Speech: no head for %s: not a regular file that can be read, or too large",
                  qUtf8Printable(path));
            continue;
        }
        QString error;
        WordHead head = stream->decodeHead(data, &error);
        if (!head.isValid()) {
            qInfo("Speech: no head for %s: %s", qUtf8Printable(path), qUtf8Printable(error));
            continue;
        }
        const qint64 now = QDateTime::currentMSecsSinceEpoch() * 1000 * 1000;
        // A file changed less than settledMs ago could change again without its times showing it.
        // Its head is kept without a stamp: find can still match it by its bytes, findUnchanged
        // cannot.
        if (stamp.size != data.size() || !(stamp == stampOf(path))
            || now - std::max(stamp.modified, stamp.changed) < qint64(settledMs) * 1000 * 1000)
            stamp = {};
        QMutexLocker locker(&m_mutex);
        // make may have cleared the heads during the decode, which runs without the lock; a head
        // of the old list must not get among the new ones.
        if (generation != m_generation)
            return;
        m_heads.insert(path, { data.size(), hashOf(data), stamp, std::move(head) });
        ++made;
    }
#ifdef __GLIBC__
    // The decoders' tables, freed word by word, stay in this thread's heap: given back, they
    // are no part of the game's idle memory.
    malloc_trim(0);
#endif
    QMetaObject::invokeMethod(
        this,
        [this, made, generation] {
            // Checked again on this object's thread, as a newer make may have come while the call
            // was queued.
            if (isCurrent(generation))
                emit this->made(made);
        },
        Qt::QueuedConnection);
}

std::optional<WordHead> WordHeads::find(const QString &path, const QByteArray &data) const
{
    const size_t hash = hashOf(data);
    QMutexLocker locker(&m_mutex);
    const auto found = m_heads.constFind(path);
    if (found == m_heads.cend() || found->size != data.size() || found->hash != hash)
        return std::nullopt;
    return found->head;
}

// A plain stat: QFileInfo would cost more than the look saves.
WordHeads::Stamp WordHeads::stampOf(const QString &path)
{
    struct stat status
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return {};
    // The change time is there because a tool can set the modification time back, but not this
    // one.
    return { qint64(status.st_size), nanoseconds(status.st_mtim), nanoseconds(status.st_ctim),
             quint64(status.st_ino), quint64(status.st_dev) };
}

// Trusts the stamp alone, so the file is not read here. The returned function reads it when called
// and gives empty bytes if size or hash no longer fit the head; it holds copies only, so it does
// not depend on this object.
std::optional<WordHeads::Unchanged> WordHeads::findUnchanged(const QString &path) const
{
    const Stamp stamp = stampOf(path);
    if (!stamp.isKnown())
        return std::nullopt;
    QMutexLocker locker(&m_mutex);
    const auto found = m_heads.constFind(path);
    if (found == m_heads.cend() || !found->stamp.isKnown() || !(found->stamp == stamp))
        return std::nullopt;
    const qsizetype size = found->size;
    const size_t hash = found->hash;
    auto bytes = [path, size, hash] {
        QByteArray data;
        if (!SafeFile::readRegularFile(path, data, SpeechPlayer::maxWordFileSize)
            || data.size() != size || hashOf(data) != hash)
            return QByteArray();
        return data;
    };
    return Unchanged { found->head, bytes };
}

int WordHeads::count() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_heads.size());
}
