// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the tests of files: saved game bytes built by hand, items placed as the play area
// places them, targets that refuse writing, and a driver for the file dialog.
#pragma once

#include "actionadd.h"
#include "playground.h"
#include "testsupport.h"
#include "todraw.h"
#include "windowfixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QUndoStack>
#include <QtEndian>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileTestSupport {

inline const QString headerV2 = QStringLiteral("StickafaceSaveGameV2");
inline const QString headerV3 = QStringLiteral("StickafaceSaveGameV3");
inline const QString headerV4 = QStringLiteral("StickafaceSaveGameV4");
inline const QString headerV5 = QStringLiteral("StickafaceSaveGameV5");

inline QByteArray be32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray beDouble(double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    QByteArray bytes(8, '\0');
    qToBigEndian(bits, bytes.data());
    return bytes;
}

// A string as the format stores it: byte length, then UTF-16 code units, big-endian.
inline QByteArray utf16String(const QString &text)
{
    QByteArray bytes = be32(quint32(text.size()) * 2);
    for (const QChar c : text) {
        bytes.append(char(c.unicode() >> 8));
        bytes.append(char(c.unicode() & 0xff));
    }
    return bytes;
}

inline QByteArray record(double x, double y, const QString &id, double z)
{
    return beDouble(x) + beDouble(y) + utf16String(id) + beDouble(z);
}

// What the fifth format adds to each record: a size step and a mirror byte, then the angle.
inline QByteArray lookBytes(int step, int mirrored, double angle)
{
    return QByteArray(1, char(step)) + QByteArray(1, char(mirrored)) + beDouble(angle);
}

inline QByteArray savedGame(const QString &header, const QString &gameboard,
                            const QByteArray &records = QByteArray())
{
    return utf16String(header) + utf16String(gameboard) + records;
}

// What a writer in text mode on Windows made of the data: a carriage return before each
// line feed byte.
inline QByteArray withCarriageReturns(const QByteArray &data)
{
    QByteArray result;
    for (const char c : data) {
        if (c == '\n')
            result.append('\r');
        result.append(c);
    }
    return result;
}

inline QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Puts an item on the current board the way a click in the background area does: the
// element's scale from the theme, shared renderer, one ActionAdd.
inline ToDraw *placeItem(PlayGround *playGround, const QString &id, const QPointF &pos, double z,
                         const PictureLook &look = PictureLook())
{
    auto item = new ToDraw;
    item->setElementId(id);
    item->setPos(pos);
    item->setSharedRenderer(playGround->renderer());
    item->setZValue(z);
    item->setLook(playGround->palette().value(id).scale, look);
    playGround->undoStack()->push(
        new ActionAdd(std::unique_ptr<ToDraw>(item), playGround->scene()));
    return item;
}

// A board worth keeping: two items and a history of three steps, one of them undone.
inline void decorateBoard(PlayGround *playGround)
{
    placeItem(playGround, QStringLiteral("red"), QPointF(30, 30), 101);
    placeItem(playGround, QStringLiteral("blue"), QPointF(60, 90), 102);
    placeItem(playGround, QStringLiteral("wide"), QPointF(90, 120), 103);
    playGround->undoStack()->undo();
}

struct ItemState
{
    QPointF pos;
    QString id;
    double z;
    bool operator==(const ItemState &other) const
    {
        return pos == other.pos && id == other.id && z == other.z;
    }
};

inline QList<ItemState> itemStates(QGraphicsScene *scene)
{
    QList<ItemState> result;
    for (ToDraw *item : TestSupport::placedItems(scene))
        result.append({ item->pos(), item->elementId(), item->zValue() });
    return result;
}

inline char *toString(const ItemState &state)
{
    return qstrdup(QStringLiteral("(%1, %2) %3 z=%4")
                       .arg(state.pos.x())
                       .arg(state.pos.y())
                       .arg(state.id)
                       .arg(state.z)
                       .toUtf8()
                       .constData());
}

// A folder that refuses new entries and renames. Permission bits do not stop root, so as
// root the folder gets the immutable attribute (needs CAP_LINUX_IMMUTABLE and a file system
// that has it); otherwise mode 0555 does. isLocked() says whether the folder really refuses
// a new file.
class LockedFolder
{
public:
    explicit LockedFolder(const QString &path)
        : m_path(path)
    {
        if (geteuid() == 0) {
            m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
            int flags = 0;
            if (m_fd >= 0 && ioctl(m_fd, FS_IOC_GETFLAGS, &flags) == 0) {
                m_oldFlags = flags;
                flags |= FS_IMMUTABLE_FL;
                m_immutable = ioctl(m_fd, FS_IOC_SETFLAGS, &flags) == 0;
            }
            how = QStringLiteral("immutable attribute");
        } else {
            m_chmod = ::chmod(QFile::encodeName(path).constData(), 0555) == 0;
            how = QStringLiteral("mode 0555");
        }
    }
    ~LockedFolder()
    {
        if (m_immutable)
            ioctl(m_fd, FS_IOC_SETFLAGS, &m_oldFlags);
        if (m_fd >= 0)
            ::close(m_fd);
        if (m_chmod)
            ::chmod(QFile::encodeName(m_path).constData(), 0755);
    }
    bool isLocked() const
    {
        QFile probe(m_path + QStringLiteral("/probe"));
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            return false;
        }
        return true;
    }
    QString how;

private:
    QString m_path;
    int m_fd = -1;
    int m_oldFlags = 0;
    bool m_immutable = false;
    bool m_chmod = false;
};

// Lets no file of this process grow beyond a few bytes, as a full disk would: writes fail
// with EFBIG for root too. The signal that the limit raises is ignored while it lasts.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool isActive() const { return m_active; }

private:
    rlimit m_old {};
    void (*m_oldHandler)(int) = nullptr;
    bool m_active = false;
};

struct SeenDialog
{
    QString title;
    QStringList nameFilters;
    QFileDialog::AcceptMode acceptMode;
    QFileDialog::FileMode fileMode;
    bool modal;
    bool parentIsWindow;
};

// Answers every file dialog: selects the given path and accepts, or cancels for an empty
// path. A dialog that stays open after that is cancelled and counted as refused.
class FileDialogDriver
{
public:
    FileDialogDriver(TestSupport::ModalCatcher &catcher, QWidget *window)
    {
        catcher.dialogHandler = [this, window](QWidget *widget) {
            auto dialog = qobject_cast<QFileDialog *>(widget);
            if (!dialog) {
                others.append(QLatin1String(widget->metaObject()->className()));
                widget->close();
                return;
            }
            if (m_handled.contains(dialog)) {
                if (m_answered.contains(dialog)) {
                    ++refused;
                    dialog->reject();
                }
                return;
            }
            m_handled.insert(dialog);
            // A later dialog may be made at the address of one that is gone.
            QObject::connect(dialog, &QObject::destroyed, [this, dialog] {
                m_handled.remove(dialog);
                m_answered.remove(dialog);
            });
            seen.append({ dialog->windowTitle(), dialog->nameFilters(), dialog->acceptMode(),
                          dialog->fileMode(), dialog->isModal(),
                          dialog->parentWidget() == window });
            // Answered from an event of its own: accepting may open the dialog's overwrite
            // question, which the catcher can only answer outside its own timer event.
            const QString path = answer;
            QTimer::singleShot(0, dialog, [this, dialog, path] {
                m_answered.insert(dialog);
                if (path.isEmpty()) {
                    dialog->reject();
                } else {
                    // As a user does: type the path into the name field and press the
                    // accept button. (selectFile() leaves a focused name field alone.)
                    auto name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                    auto buttons
                        = dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
                    QPushButton *accept = nullptr;
                    if (buttons) {
                        for (QAbstractButton *button : buttons->buttons()) {
                            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
                                accept = qobject_cast<QPushButton *>(button);
                        }
                    }
                    if (!name || !accept) {
                        ++refused;
                        dialog->reject();
                        return;
                    }
                    name->setText(path);
                    accept->click();
                }
            });
        };
    }

    QString answer;
    QList<SeenDialog> seen;
    QStringList others;
    int refused = 0;

private:
    QSet<QFileDialog *> m_handled;
    QSet<QFileDialog *> m_answered;
};

inline QStringList folderListing(const QString &path)
{
    return QDir(path).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace FileTestSupport

Q_DECLARE_METATYPE(FileTestSupport::ItemState)
