// SPDX-License-Identifier: GPL-3.0-or-later
#include "wordheads.h"

#include "safefile.h"
#include "speechplayer.h"
#include "wordstream.h"

#include <QMutexLocker>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

size_t hashOf(const QByteArray &data)
{
    return qHash(data, size_t(0));
}

} // namespace

WordHeads::WordHeads(QObject *parent)
    : QObject(parent)
{
    m_pool.setMaxThreadCount(1);
}

WordHeads::~WordHeads()
{
    {
        QMutexLocker locker(&m_mutex);
        ++m_generation;
    }
    m_pool.waitForDone();
}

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
        QMutexLocker locker(&m_mutex);
        if (generation != m_generation)
            return;
        m_heads.insert(path, { data.size(), hashOf(data), std::move(head) });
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

int WordHeads::count() const
{
    QMutexLocker locker(&m_mutex);
    return int(m_heads.size());
}
