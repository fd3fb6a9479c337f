// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include "keptboards.h"

class BoardSet;
class QDateTime;
class QImage;
struct SavedGame;

// Keeps every gameboard's board in a file of its own (see KeptBoards) and brings it back when
// the gameboard is first shown in a later run. A changed board is written about a second after
// the last change, on a thread of its own so that a click never waits for the disk, and at
// once by writeNow(). Nothing it meets is shown to the child: it writes to the log, and when
// boards cannot be kept it has a quiet notice for a grown-up (notice(), noticeChanged).
class BoardKeeper : public QObject
{
    Q_OBJECT

public:
    // Keeps the boards of boards in folder; with an empty folder, or one that cannot be made,
    // nothing is kept. The boards must outlive the keeper: the window makes the keeper after
    // the play area that owns them, and deletes it first.
    BoardKeeper(BoardSet *boards, const QString &folder, QObject *parent = nullptr);
    ~BoardKeeper() override; // waits for a write under way

    bool isKeeping() const { return !m_folder.isEmpty(); }
    QString filePath(const QString &themeFile) const;
    // Each kept board's picture, for the board chooser after a new start: written with the
    // board, beside the kept boards' folder in "board-pictures" (a PNG per gameboard). A null
    // image when there is none or it cannot be read.
    QString picturePath(const QString &themeFile) const;
    QImage keptPicture(const QString &themeFile) const;

    // Writes every changed board and returns when they are written, or when it has waited
    // KeptBoards::quitWaitMs for locks. For the window's close.
    void writeNow();

    // Why boards are not being kept, translated, for the window's status area; empty while
    // they are. Set at the first failure of the run, and kept.
    QString notice() const { return m_notice; }
    // Keeps the current board in the gallery's folder with its thumbnail: both are taken
    // here, the files written on the keeper's thread, after the boards' writes started before.
    void keepInGallery(const QString &folder, const QImage &thumbnail, const QDateTime &kept);
    // Waits for the gallery's writes under way.
    void waitForGallery() { m_writer.waitForDone(); }

signals:
    // A write of a board's file has ended; written is false when it failed.
    void boardWritten(const QString &themeFile, bool written);
    void noticeChanged(const QString &notice);
    // A keepInGallery has ended: result is a Gallery::WriteResult.
    void galleryKept(int result);

private:
    struct Board
    {
        bool changed = false; // since the last write was started
        bool failing = false; // the last write failed (and was logged)
        bool blocked = false; // holds a file that could not be moved aside: never written
    };

    void noteChange(const QString &themeFile);
    void restore(const QString &themeFile);
    void writeChanged();
    void itemReturned(const QString &themeFile);
    void writeEnded(const QString &themeFile, KeptBoards::WriteResult result, const QString &why);
    void setNotice(const QString &notice);
    QImage boardPicture(const QString &themeFile) const;
    // Runs on the writer's thread, or at the close here, after the board was written.
    static void writePicture(const QString &picturePath, const QImage &picture);

    BoardSet *m_boards = nullptr; // not owned
    QString m_folder; // empty when nothing is kept
    QHash<QString, Board> m_kept; // by theme file
    QTimer m_timer; // restarted by each change
    QElapsedTimer m_oldestChange; // since the first change that is not being written yet
    bool m_restoring = false;
    QThreadPool m_writer; // one thread: writes run in the order they were started
    QString m_notice;
};
