// SPDX-License-Identifier: GPL-3.0-or-later
#include "playground.h"

#include "actionadd.h"
#include "todraw.h"
#include "toplevel.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QSaveFile>
#include <QUndoStack>
#include <QtEndian>

#include <memory>
#include <vector>

namespace {

const QString headerV2 = QStringLiteral("StickafaceSaveGameV2");
const QString headerV3 = QStringLiteral("StickafaceSaveGameV3");
const QString headerV4 = QStringLiteral("StickafaceSaveGameV4");

// Far more than any child places; a file claiming more is refused instead of filling memory.
const std::size_t maximumItems = 100000;

// QDataStream reserves memory for a string while it reads it, up to all the rest of the file,
// before it finds that the string runs past the end: 200 MB of noise took 340 MB. A length
// field at offset that claims more bytes than the file of that size still holds is refused
// unread. The size is passed in: asking the file for it costs a system call per record.
bool stringFits(QIODevice &device, qint64 size, int offset)
{
    char field[20];
    Q_ASSERT(offset + 4 <= int(sizeof field));
    if (device.peek(field, offset + 4) < offset + 4)
        return true; // cut short: the read itself fails
    const quint32 length = qFromBigEndian<quint32>(field + offset);
    return length == 0xffffffffu || qint64(length) <= size - device.pos() - offset - 4;
}

} // namespace

bool PlayGround::saveBoard(const QString &path)
{
    if (!m_scene)
        return false;
    // A save file replaces the old file only once everything is written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_5);
    stream << QString::fromLatin1("StickafaceSaveGameV4");
    stream << QFileInfo(m_gameboardFile).fileName();
    const QList<QGraphicsItem *> items = m_scene->items();
    for (QGraphicsItem *item : items) {
        if (item->type() == ToDraw::Type)
            static_cast<ToDraw *>(item)->writeRecord(stream);
    }
    // commit() does not notice a failed flush of the write buffer (a full disk) and would
    // replace the old file with a short one, so the buffer is flushed and checked first.
    return stream.status() == QDataStream::Ok && file.flush() && file.error() == QFile::NoError
        && file.commit();
}

LoadResult PlayGround::loadBoard(const QString &path)
{
    // Only a file: opening a named pipe would wait for a writer for ever.
    if (!QFileInfo(path).isFile())
        return LoadFailed;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LoadFailed;
    const qint64 size = file.size();
    QDataStream stream(&file);
    stream.setVersion(QDataStream::Qt_4_5);
    QString header;
    if (!stringFits(file, size, 0))
        return LoadOldVersion;
    stream >> header;

    bool convertPixels = false;
    if (header == headerV2 || header == headerV3) {
        // The old versions were written in text mode: carriage returns are not part of the data.
        convertPixels = header == headerV2;
        file.close();
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return LoadFailed;
        stream.setDevice(&file);
        stream.setVersion(QDataStream::Qt_4_5);
        stream.resetStatus();
        stream >> header;
    } else if (header != headerV4) {
        return LoadOldVersion;
    }

    if (stream.atEnd())
        return LoadFailed;
    QString gameboard;
    if (!stringFits(file, size, 0))
        return LoadFailed;
    stream >> gameboard;
    if (stream.status() != QDataStream::Ok)
        return LoadFailed;

    // The whole file is read and checked before the board is touched, so a damaged file
    // leaves the board as it was.
    std::vector<std::unique_ptr<ToDraw>> items;
    while (!stream.atEnd()) {
        if (!stringFits(file, size, 16)) // the element id follows the position
            return LoadFailed;
        auto item = std::make_unique<ToDraw>();
        item->readRecord(stream);
        if (stream.status() != QDataStream::Ok || items.size() == maximumItems)
            return LoadFailed;
        items.push_back(std::move(item));
    }
    if (file.error() != QFile::NoError)
        return LoadFailed;

    m_topLevel->selectGameboard(gameboard);
    if (!m_scene)
        return LoadFailed;
    clearBoard();

    const QSize drawingSize = m_renderer.defaultSize();
    const double fx = double(drawingSize.width()) / width();
    const double fy = double(drawingSize.height()) / height();
    // Out of the undo group while the commands are pushed: through it every push updated the
    // Undo and Redo actions, a fifth of a large load.
    m_undoGroup.setActiveStack(nullptr);
    for (auto &item : items) {
        item->setSharedRenderer(&m_renderer);
        const double scale = m_objectScales.value(item->elementId());
        item->setTransform(QTransform::fromScale(scale, scale), true);
        if (convertPixels)
            item->setPos(QPointF(item->pos().x() * fx, item->pos().y() * fy));
        m_undoStack->push(new ActionAdd(item.release(), m_scene));
    }
    m_undoGroup.setActiveStack(m_undoStack);
    return LoadOk;
}

void PlayGround::clearBoard()
{
    if (!m_scene)
        return;
    const QList<QGraphicsItem *> items = m_scene->items();
    for (QGraphicsItem *item : items) {
        if (item->type() == ToDraw::Type)
            delete item;
    }
    m_undoStack->clear();
}
