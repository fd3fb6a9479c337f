// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "boardlayer.h"
#include "boardretirer.h"
#include "gameboard.h"
#include "gameboardrenderer.h"
#include "savedgame.h"

#include <QCursor>
#include <QGraphicsView>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QUndoGroup>

#include <map>
#include <memory>

class PlayGroundHost;
class QGraphicsItem;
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

    // The board of a gameboard shown in this run as Save writes it (an item held is not on
    // it); an empty game for a gameboard not shown.
    SavedGame savedGame(const QString &themeFile) const;
    bool saveBoard(const QString &path);
    LoadResult loadBoard(const QString &path);
    // Loads a game of the current gameboard into it as Load does, with an empty history; a
    // game of another gameboard is refused. Never changes the current gameboard.
    LoadResult restoreBoard(const SavedGame &game);
    void clearBoard();
    // Lets go of what is held: a placed item goes back, unchanged, to its board.
    void cancelPickUp();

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
    double nextZValue() const { return m_nextZValue; }

    // A picture that keyboard play and assistive tools reach: a palette picture (no item), a
    // placed one, or the one held (held is set; item is null for a palette picture held).
    struct Target
    {
        QString elementId;
        ToDraw *item = nullptr;
        bool held = false;
        bool operator==(const Target &other) const
        {
            return elementId == other.elementId && item == other.item && held == other.held;
        }
    };
    // The palette pictures in the theme's order, the placed ones from the bottom up, then the
    // held one. Gathered once per change.
    QList<Target> targets() const { return m_targets; }
    // The keyboard's focus among the targets, or -1.
    int focusIndex() const;
    // The picture's name as people read it: in the language spoken when its sound theme says
    // the words, else its sound name with spaces for underscores.
    QString pictureName(const QString &elementId) const;
    // The host's names of the pictures changed (another language): tells assistive tools.
    void picturesRenamed();
    // Where a target is shown, in the view's coordinates.
    QRect viewRect(const Target &target) const;

    // Whether the held picture is drawn on the board (touch and keyboard play), and where.
    bool showsPreview() const { return m_previewShown; }
    QRectF previewRect() const;

    // Lets go of what is held, as a gameboard switch does; says whether anything was held.
    bool letGo();

signals:
    // The items of a gameboard's board changed: a step done, undone or redone, a New, a load.
    void boardChanged(const QString &themeFile);
    // A gameboard is shown for the first time in this run, with an empty board.
    void boardFirstShown(const QString &themeFile);

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A gameboard once shown: its items and their history, kept while the program runs. A
    // load gives it a new scene and history (see renewBoard).
    struct Board
    {
        std::unique_ptr<QGraphicsScene> scene; // owns the items on the board
        std::unique_ptr<QUndoStack> undoStack; // its commands own the items off the board
        QGraphicsItem *background = nullptr; // owned by the scene, moved to each new one
        ~Board();
    };

    void useOwnAccessibleInterface();
    void watchItems();
    bool loadDrawing(const QString &themeFile, const QByteArray &drawing);
    bool canShowGameboard(const QString &themeFile) const;
    void showBoard(const QString &themeFile, const Gameboard &gameboard);
    Board &boardFor(const QString &themeFile);
    std::unique_ptr<QUndoStack> makeUndoStack(const QString &themeFile);
    void renewBoard();
    LoadResult replaceBoard(const SavedGame &game);
    void removeAllItems();
    void placeLoadedItems(const SavedGame &game);

    bool holding() const { return m_pickedItem || !m_pickedObject.isNull(); }
    void pickUp(const QPoint &viewPos);
    void pickUpObject(const PaletteObject &object, const QSize &viewSize);
    void pickUpItem(ToDraw *item);
    void dropNewObject(const QPointF &point);
    // A placed picture of the drawing shown, not yet on a board; the caller owns it.
    std::unique_ptr<ToDraw> newItem(const QString &elementId, const QPointF &pos, double zValue,
                                    double scale);
    void dropHeldItem(const QPointF &point);
    void putDown(const QPointF &point);
    QCursor cursorFor(const QString &elementId, int width, int height);

    void showPreview(const QPointF &centre);
    void hidePreview();
    void updatePreviewArea();
    QSizeF heldSize() const;
    void drawFocusFrame(QPainter *painter, const QRectF &sceneRect) const;

    bool keyboardKey(QKeyEvent *event);
    void keyboardSelect();
    void moveFocus(int step);
    void stepHeld(int dx, int dy, bool small);
    void showKeyboardFocus(bool shown);
    void notifyAccessibleFocus();
    QList<Target> collectTargets() const;
    void targetsChanged();

    PlayGroundHost *m_host = nullptr;
    GameboardRenderer m_renderer;
    BoardLayer m_layer; // what the screen shows of the board (see playground_layer.cpp)
    QUndoGroup m_undoGroup;
    std::map<QString, Board> m_boards; // by theme file
    BoardRetirer m_retirer { viewport() }; // the scenes and histories that loads replaced
    Board *m_board = nullptr; // the one shown, or none
    QString m_gameboardFile;
    QMap<QString, PaletteObject> m_palette;
    QString m_pickedObject;
    // A placed item picked up is off the board and belongs to nobody else until it is put
    // down (back on the board, or away through an undo command).
    std::unique_ptr<ToDraw> m_pickedItem;
    // Above every item on every board: each put-down and move ends on top. A double, as the
    // z-values of a saved game are (whole numbers up to 2^53 count exactly).
    double m_nextZValue = 1;
    QSet<QString> m_gameboardFiles; // the theme files in the catalogue, as registered
    bool m_quietChanges = false; // while a load pushes its items: one boardChanged at the end
    QStringList m_paletteOrder; // the palette's element ids in the theme's order

    // The press that picked something up, for a drag: moved beyond the drag distance with the
    // button held, its release puts the picture down.
    QPoint m_pressPos;
    bool m_pressPickedUp = false;
    bool m_dragging = false;
    bool m_dropOnRelease = false; // a touch while holding puts down where the finger leaves
    QString m_doubleClickKeeps; // the palette picture the last press picked up
    QCursor m_heldCursor; // the held picture at its placed size, also drawn as the preview
    bool m_previewShown = false;
    QPointF m_previewCentre; // in scene coordinates
    Target m_focus;
    QList<Target> m_targets; // see targets(); brought up to date by targetsChanged()
    bool m_keyboardFocusShown = false;
    QHash<QString, QCursor> m_cursors; // cursor pictures by element id and size, see cursorFor
    QHash<QString, QByteArray> m_loadedDrawings; // by theme file: the drawing it last loaded
};
