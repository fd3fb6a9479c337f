// SPDX-License-Identifier: GPL-3.0-or-later
#include "boardkeeper.h"

#include "boardset.h"
#include "gallery.h"
#include "keptboards.h"
#include "safefile.h"
#include "savedgame.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLockFile>
#include <QScopedValueRollback>

namespace {

// A burst of clicks writes once, and steady play at least every two seconds.
const int quietMs = 1000;
const int longestMs = 2000;

} // namespace

BoardKeeper::BoardKeeper(BoardSet *boards, const QString &folder, QObject *parent)
    : QObject(parent)
    , m_boards(boards)
    , m_folder(folder)
{
    m_writer.setMaxThreadCount(1);
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder)) {
        qWarning().noquote() << "Boards are not kept in this run: cannot make the folder"
                             << (m_folder.isEmpty() ? QStringLiteral("(none)") : m_folder);
        if (!m_folder.isEmpty())
            setNotice(tr("Boards are not being kept: %1 cannot be written (%2).")
                          .arg(QDir::toNativeSeparators(m_folder), tr("no such folder")));
        m_folder.clear();
        return;
    }
    const QStringList leftovers = KeptBoards::removeLeftovers(m_folder);
    for (const QString &leftover : leftovers)
        qInfo().noquote() << "Removed" << leftover << "that an interrupted write left behind";
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &BoardKeeper::writeChanged);
    connect(m_boards, &BoardSet::boardChanged, this, &BoardKeeper::noteChange);
    connect(m_boards, &BoardSet::boardFirstShown, this, &BoardKeeper::restore);
    connect(m_boards, &BoardSet::itemReturned, this, &BoardKeeper::itemReturned);
}

BoardKeeper::~BoardKeeper()
{
    m_writer.waitForDone();
}

QString BoardKeeper::filePath(const QString &themeFile) const
{
    return KeptBoards::filePath(m_folder, themeFile);
}

QString BoardKeeper::picturePath(const QString &themeFile) const
{
    if (!isKeeping())
        return QString();
    const QString kept = QFileInfo(filePath(themeFile)).completeBaseName();
    return QFileInfo(m_folder).path() + QStringLiteral("/board-pictures/") + kept
        + QStringLiteral(".png");
}

QImage BoardKeeper::keptPicture(const QString &themeFile) const
{
    QImageReader reader(picturePath(themeFile), "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > 4096 || size.height() > 4096)
        return QImage();
    return reader.read();
}

// A picture that cannot be written costs only the chooser's picture after a new start.
void BoardKeeper::writePicture(const QString &picturePath, const QImage &picture)
{
    if (picturePath.isEmpty() || picture.isNull() || !QDir().mkpath(QFileInfo(picturePath).path()))
        return;
    SafeFile::writePng(picturePath, picture);
}

void BoardKeeper::noteChange(const QString &themeFile)
{
    if (m_restoring)
        return;
    m_kept[themeFile].changed = true;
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
    // A link is never read or written through: anyone who can write the folder could point it
    // at any file of the player's.
    LoadResult result = info.isSymLink() ? LoadResult::Failed : SavedGameCodec::read(path, game);
    if (result == LoadResult::Ok) {
        const QScopedValueRollback<bool> restoring(m_restoring, true);
        result = m_boards->restoreBoard(game);
    }
    if (result == LoadResult::Ok)
        return;
    QFile::remove(picturePath(themeFile)); // of the board that is no more
    const QString aside = KeptBoards::moveAside(path);
    if (aside.isEmpty()) {
        m_kept[themeFile].blocked = true;
        qWarning().noquote() << "The kept board" << path << "is no board of" << themeFile
                             << "and cannot be moved aside: this board is not kept in this run";
    } else {
        qWarning().noquote() << "The kept board" << path << "is no board of" << themeFile
                             << "and was moved to" << aside;
    }
}

// The board is taken from the model here; the thread only writes it. A board a picture is
// lent from is left until the picture comes back (itemReturned, or a change).
void BoardKeeper::writeChanged()
{
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        Board &board = it.value();
        if (!board.changed || board.blocked || m_boards->isLentFrom(it.key()))
            continue;
        const QString &themeFile = it.key();
        board.changed = false;
        const QString path = filePath(themeFile);
        const SavedGame game = m_boards->savedGame(themeFile);
        const QString pictureFile = picturePath(themeFile);
        const QImage picture = boardPicture(themeFile);
        m_writer.start([this, themeFile, path, game, pictureFile, picture] {
            QString why;
            const KeptBoards::WriteResult result
                = KeptBoards::write(path, game, KeptBoards::lockWaitMs, &why);
            if (result == KeptBoards::WriteResult::Written)
                writePicture(pictureFile, picture);
            QMetaObject::invokeMethod(
                this, [this, themeFile, result, why] { writeEnded(themeFile, result, why); },
                Qt::QueuedConnection);
        });
    }
}

// A picture taken up and given back unchanged: a write its hold put off is due now.
void BoardKeeper::itemReturned(const QString &themeFile)
{
    const auto found = m_kept.constFind(themeFile);
    if (found != m_kept.constEnd() && found->changed && !m_timer.isActive())
        m_timer.start(0);
}

// Every lock together is waited for quitWaitMs at most: a lock that cannot be taken (a folder
// at its name) made Quit wait seconds.
void BoardKeeper::writeNow()
{
    if (!isKeeping())
        return;
    const QDeadlineTimer deadline(KeptBoards::quitWaitMs);
    m_timer.stop();
    m_writer.waitForDone(int(deadline.remainingTime()));
    QStringList due;
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
        if (it->changed && !it->blocked)
            due.append(it.key());
        it->changed = false;
    }
    for (const QString &themeFile : std::as_const(due)) {
        QString why;
        const KeptBoards::WriteResult result
            = KeptBoards::write(filePath(themeFile), m_boards->savedGame(themeFile),
                                int(deadline.remainingTime()), &why);
        if (result == KeptBoards::WriteResult::Written)
            writePicture(picturePath(themeFile), boardPicture(themeFile));
        writeEnded(themeFile, result, why);
    }
}

// A failed write is tried again with the next change; it is logged once until one succeeds,
// and the first failure of the run gives the notice.
void BoardKeeper::writeEnded(const QString &themeFile, KeptBoards::WriteResult result,
                             const QString &why)
{
    Board &board = m_kept[themeFile];
    const bool written = result == KeptBoards::WriteResult::Written;
    if (!written) {
        if (!board.failing)
            qWarning().noquote() << "Could not keep the board of" << themeFile << "in"
                                 << filePath(themeFile) << "(" << why
                                 << "; tried again with the next change)";
        board.changed = true;
        const QString path = QDir::toNativeSeparators(filePath(themeFile));
        setNotice(
            result == KeptBoards::WriteResult::Locked
                ? tr("Boards are not being kept: %1 is locked.")
                      .arg(QDir::toNativeSeparators(KeptBoards::lockPath(filePath(themeFile))))
                : tr("Boards are not being kept: %1 cannot be written (%2).").arg(path, why));
    }
    board.failing = !written;
    emit boardWritten(themeFile, written);
}

void BoardKeeper::setNotice(const QString &notice)
{
    if (!m_notice.isEmpty())
        return;
    m_notice = notice;
    emit noticeChanged(m_notice);
}

void BoardKeeper::keepInGallery(const QString &folder, const QImage &thumbnail,
                                const QDateTime &kept)
{
    const SavedGame game = m_boards->savedGame(m_boards->currentGameboard());
    m_writer.start([this, folder, game, thumbnail, kept] {
        const Gallery::WriteResult result = Gallery::write(folder, game, thumbnail, kept);
        QMetaObject::invokeMethod(
            this, [this, result] { emit galleryKept(int(result)); }, Qt::QueuedConnection);
    });
}

QImage BoardKeeper::boardPicture(const QString &themeFile) const
{
    return m_boards->boardPictureAsLeft(themeFile);
}
