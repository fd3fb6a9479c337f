// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardkeeper.h"

#include "keptboards.h"
#include "playground.h"
#include "savedgame.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QScopedValueRollback>

namespace {

// A burst of clicks writes once, and steady play at least every two seconds.
const int quietMs = 1000;
const int longestMs = 2000;

} // namespace

BoardKeeper::BoardKeeper(PlayGround *playGround, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_playGround(playGround)
    , m_folder(folder)
{
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder)) {
        qWarning().noquote() << "Boards are not kept in this run: cannot make the folder"
                             << (m_folder.isEmpty() ? QStringLiteral("(none)") : m_folder);
        m_folder.clear();
        return;
    }
    const QStringList leftovers = KeptBoards::removeLeftovers(m_folder);
    for (const QString &leftover : leftovers)
        qInfo().noquote() << "Removed" << leftover << "that an interrupted write left behind";
    m_writer.setMaxThreadCount(1);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &BoardKeeper::writeChanged);
    connect(m_playGround, &PlayGround::boardChanged, this, &BoardKeeper::noteChange);
    connect(m_playGround, &PlayGround::boardFirstShown, this, &BoardKeeper::restore);
}

BoardKeeper::~BoardKeeper()
{
    m_writer.waitForDone();
}

QString BoardKeeper::filePath(const QString &themeFile) const
{
    return KeptBoards::filePath(m_folder, themeFile);
}

void BoardKeeper::noteChange(const QString &themeFile)
{
    if (m_restoring)
        return;
    m_boards[themeFile].changed = true;
    if (!m_timer.isActive())
        m_oldestChange.start();
    m_timer.start(qBound(0, longestMs - int(m_oldestChange.elapsed()), quietMs));
}

// The file is read whole and checked before the board is touched; whatever is there and is
// not a board of this gameboard is moved aside, and the board starts empty.
void BoardKeeper::restore(const QString &themeFile)
{
    if (!isKeeping())
        return;
    const QString path = filePath(themeFile);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return;
    QLockFile lock(KeptBoards::lockPath(path));
    if (!lock.tryLock(KeptBoards::lockWaitMs))
        qWarning().noquote() << "Reading the kept board" << path << "without its lock";
    SavedGame game;
    LoadResult result = SavedGameCodec::read(path, game);
    if (result == LoadResult::Ok) {
        const QScopedValueRollback<bool> restoring(m_restoring, true);
        result = m_playGround->restoreBoard(game);
    }
    if (result == LoadResult::Ok)
        return;
    const QString aside = KeptBoards::moveAside(path);
    if (aside.isEmpty()) {
        m_boards[themeFile].blocked = true;
        qWarning().noquote() << "The kept board" << path << "is no board of" << themeFile
                             << "and cannot be moved aside: this board is not kept in this run";
    } else {
        qWarning().noquote() << "The kept board" << path << "is no board of" << themeFile
                             << "and was moved to" << aside;
    }
}

// The board is taken from the play area here; the thread only writes it. A board an item is
// held from is left for later: the held item is on no board until it is put down.
void BoardKeeper::writeChanged()
{
    bool waiting = false;
    for (auto it = m_boards.begin(); it != m_boards.end(); ++it) {
        Board &board = it.value();
        if (!board.changed || board.blocked)
            continue;
        const QString &themeFile = it.key();
        if (m_playGround->pickedItem() && themeFile == m_playGround->currentGameboard()) {
            waiting = true;
            continue;
        }
        board.changed = false;
        const QString path = filePath(themeFile);
        const SavedGame game = m_playGround->savedGame(themeFile);
        m_writer.start([this, themeFile, path, game] {
            const bool written = KeptBoards::write(path, game);
            QMetaObject::invokeMethod(
                this, [this, themeFile, written] { writeEnded(themeFile, written); },
                Qt::QueuedConnection);
        });
    }
    if (waiting)
        m_timer.start(quietMs);
}

void BoardKeeper::writeNow()
{
    if (!isKeeping())
        return;
    m_timer.stop();
    m_playGround->cancelPickUp();
    m_writer.waitForDone();
    QStringList due;
    for (auto it = m_boards.begin(); it != m_boards.end(); ++it) {
        if (it->changed && !it->blocked)
            due.append(it.key());
        it->changed = false;
    }
    for (const QString &themeFile : std::as_const(due))
        writeEnded(themeFile,
                   KeptBoards::write(filePath(themeFile), m_playGround->savedGame(themeFile)));
}

// A failed write is tried again with the next change; it is logged once until one succeeds.
void BoardKeeper::writeEnded(const QString &themeFile, bool written)
{
    Board &board = m_boards[themeFile];
    if (!written) {
        if (!board.failing)
            qWarning().noquote() << "Could not keep the board of" << themeFile << "in"
                                 << filePath(themeFile) << "(tried again with the next change)";
        board.changed = true;
    }
    board.failing = !written;
    emit boardWritten(themeFile, written);
}
