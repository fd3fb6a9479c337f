// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gameboard.h"
#include "gameboardrenderer.h"
#include "savedgame.h"

#include <QCursor>
#include <QGraphicsView>
#include <QHash>
#include <QMap>
#include <QUndoGroup>

#include <map>
#include <memory>

class PlayGroundHost;
class QGraphicsScene;
class QPrinter;
class QUndoStack;
class ToDraw;

// The play area: shows the current gameboard and owns every gameboard's scene and history.
class PlayGround : public QGraphicsView
{
    Q_OBJECT

public:
    // The host must outlive the play area.
    explicit PlayGround(PlayGroundHost *host, QWidget *parent = nullptr);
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
    QUndoStack *undoStack() const;
    GameboardRenderer *renderer() { return &m_renderer; }
    // The current gameboard's palette by element id, the drawing's elements only.
    const QMap<QString, PaletteObject> &palette() const { return m_palette; }
    QString pickedObject() const { return m_pickedObject; }
    ToDraw *pickedItem() const { return m_pickedItem.get(); }
    int nextZValue() const { return m_nextZValue; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A gameboard once shown: its items and their history, kept while the program runs.
    struct Board
    {
        std::unique_ptr<QGraphicsScene> scene; // owns the items on the board
        std::unique_ptr<QUndoStack> undoStack; // its commands own the items off the board
        ~Board();
    };

    bool loadDrawing(const QString &themeFile, const QByteArray &drawing);
    void showBoard(const QString &themeFile, const Gameboard &gameboard);
    Board &boardFor(const QString &themeFile);
    void placeLoadedItems(const SavedGame &game);

    void pickUp(const QPoint &viewPos);
    void dropNewObject(const QPoint &viewPos);
    void dropHeldItem(const QPoint &viewPos);
    void cancelPickUp();
    QCursor cursorFor(const QString &elementId, int width, int height);

    PlayGroundHost *m_host = nullptr;
    GameboardRenderer m_renderer;
    QUndoGroup m_undoGroup;
    std::map<QString, Board> m_boards; // by theme file
    Board *m_board = nullptr; // the one shown, or none
    QString m_gameboardFile;
    QMap<QString, PaletteObject> m_palette;
    QString m_pickedObject;
    // A placed item picked up is off the board and belongs to nobody else until it is put
    // down (back on the board, or away through an undo command).
    std::unique_ptr<ToDraw> m_pickedItem;
    int m_nextZValue = 1;
    QHash<QString, QCursor> m_cursors; // cursor pictures by element id and size, see cursorFor
    QHash<QString, QByteArray> m_loadedDrawings; // by theme file: the drawing it last loaded
};
