// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "loadresult.h"

#include <QCursor>
#include <QGraphicsView>
#include <QHash>
#include <QMap>
#include <QSvgRenderer>
#include <QUndoGroup>

class QGraphicsScene;
class QPrinter;
class QUndoStack;
class ToDraw;
class TopLevel;

// The play area: shows the current gameboard and owns every gameboard's scene and history.
class PlayGround : public QGraphicsView
{
    Q_OBJECT

public:
    explicit PlayGround(TopLevel *parent);
    ~PlayGround() override;

    QString currentGameboard() const;
    QRectF backgroundRect() const;
    void fitGameboardInView();

    void connectUndoAction(QAction *action);
    void connectRedoAction(QAction *action);

    void registerGameboards();
    bool loadGameboard(const QString &themeFile);

    bool saveBoard(const QString &path);
    LoadResult loadBoard(const QString &path);
    void clearBoard();

    QPixmap getPicture();
    bool printPicture(QPrinter *printer);

    // Read-only views of the state, for the main window and the tests.
    QUndoGroup *undoGroup() { return &m_undoGroup; }
    QUndoStack *undoStack() const { return m_undoStack; }
    QSvgRenderer *renderer() { return &m_renderer; }
    const QMap<QString, QString> &objectSounds() const { return m_objectSounds; }
    const QMap<QString, double> &objectScales() const { return m_objectScales; }
    QString pickedObject() const { return m_pickedObject; }
    ToDraw *pickedItem() const { return m_pickedItem; }
    int nextZValue() const { return m_nextZValue; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void pickUp(const QPoint &viewPos);
    void dropNewObject(const QPoint &viewPos);
    void dropHeldItem(const QPoint &viewPos);
    void cancelPickUp();
    QCursor cursorFor(const QString &elementId, int width, int height);

    QString m_gameboardFile;
    QMap<QString, QString> m_objectSounds;
    QMap<QString, double> m_objectScales;
    QUndoStack *m_undoStack = nullptr;
    TopLevel *m_topLevel = nullptr;
    QString m_pickedObject;
    ToDraw *m_pickedItem = nullptr;
    QGraphicsScene *m_scene = nullptr;
    QSvgRenderer m_renderer;
    int m_nextZValue = 1;
    QMap<QString, QGraphicsScene *> m_scenes;
    QMap<QString, QUndoStack *> m_undoStacks;
    QUndoGroup m_undoGroup;
    QHash<QString, QCursor> m_cursors; // cursor pictures by element id and size, see cursorFor
    QHash<QString, QByteArray> m_loadedDrawings; // by theme file: the drawing it last loaded
};

// Draws one element of the drawing stretched over a new, transparent pixmap.
QPixmap renderElementPixmap(const QString &elementId, int width, int height,
                            QSvgRenderer &renderer);
