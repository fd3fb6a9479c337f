// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wordhead.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <optional>

class WordStream;

// The heads of the words in play (WordHead), made on a thread of its own, so that a pick-up
// neither opens a decoder nor decodes on the GUI thread. A head is used only for the very
// bytes it was made from: a file changed since is played as a word without one. A file that
// cannot be read or decoded gets no head and one line in the log.
class WordHeads : public QObject
{
    Q_OBJECT

public:
    explicit WordHeads(QObject *parent = nullptr);
    // Waits for the word the thread is decoding, if any; the heads of the others are not made.
    ~WordHeads() override;

    // Drops the heads there are and makes those of the files at paths through stream, which
    // must outlive this object; the heads of an earlier call still being made are dropped.
    void make(const WordStream *stream, const QStringList &paths);
    // The head made from exactly data, the bytes of the file at path, if there is one.
    std::optional<WordHead> find(const QString &path, const QByteArray &data) const;
    // A head and the file's bytes for it, without reading the file first.
    struct Unchanged
    {
        WordHead head;
        // Reads the file: its bytes while they are still those the head was made from, else
        // nothing. Safe on any thread, also after this object is gone.
        std::function<QByteArray()> bytes;
    };
    // The head of the file at path, when the file's size, times and inode are still those it
    // had when its head was made (a look at them costs a small part of reading it).
    std::optional<Unchanged> findUnchanged(const QString &path) const;
    // A file changed this shortly before its head was made is read at each pick-up: a change
    // within the same tick of the file system's clock would not show in its times.
    static constexpr int settledMs = 200;
    int count() const;

signals:
    // The heads of the last make() are made: count of them, the others skipped.
    void made(int count);

private:
    // What a file looks like from outside; unknown (all 0) for a file changed just before
    // its head was made, whose times may not show a change made within the same tick.
    struct Stamp
    {
        qint64 size = 0;
        qint64 modified = 0; // ns
        qint64 changed = 0; // ns
        quint64 inode = 0;
        quint64 device = 0;

        bool isKnown() const { return inode != 0; }
        bool operator==(const Stamp &other) const
        {
            return size == other.size && modified == other.modified && changed == other.changed
                && inode == other.inode && device == other.device;
        }
    };
    static Stamp stampOf(const QString &path);

    struct Entry
    {
        qsizetype size = 0;
        size_t hash = 0;
        Stamp stamp;
        WordHead head;
    };

    void makeAll(const WordStream *stream, const QStringList &paths, int generation);
    bool isCurrent(int generation) const;

    mutable QMutex m_mutex; // guards the two below: the GUI thread and the pool's use them
    QHash<QString, Entry> m_heads;
    int m_generation = 0; // one more at each make(): the older ones' work is dropped
    QThreadPool m_pool; // one thread; destroyed first
};
