// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "boardlayer.h"
#include "boardset.h"
#include "hand.h"
#include "picturetarget.h"
#include "sideswap.h"
#include "twofingers.h"

#include <QAccessible>
#include <QCursor>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QHash>
#include <QPointer>

#include <vector>

class PlayGroundHost;
class QPrinter;
class QTouchEvent;

// The play area: shows the current board of its BoardSet (the model) and what its Hand holds,
// and turns mouse, touch and keys into the hand's moves. Paints through its BoardLayer, makes
// the held picture's cursor, and is what assistive tools see of the board.
class PlayGround : public QGraphicsView
{
    Q_OBJECT

public:
    using Target = PictureTarget;
    enum class LookChange { Bigger, Smaller, Mirror, TurnRight, TurnLeft };

    // The host must outlive the play area.
    explicit PlayGround(PlayGroundHost *host, QWidget *parent = nullptr);
    ~PlayGround() override;

    BoardSet *boards() { return &m_boards; }
    const BoardSet *boards() const { return &m_boards; }
    Hand *hand() { return &m_hand; }
    const Hand *hand() const { return &m_hand; }

    // The model's, for the window and the tests.
    QString currentGameboard() const { return m_boards.currentGameboard(); }
    QRectF backgroundRect() const { return m_boards.backgroundRect(); }
    QUndoStack *undoStack() const { return m_boards.undoStack(); }
    GameboardRenderer *renderer() { return m_boards.renderer(); }
    const QMap<QString, PaletteObject> &palette() const { return m_boards.palette(); }
    // The hand's: the palette picture held, and the placed one.
    QString pickedObject() const { return m_hand.item() ? QString() : m_hand.elementId(); }
    ToDraw *pickedItem() const { return m_hand.item(); }

    void fitGameboardInView();
    void connectUndoAction(QAction *action);
    void connectRedoAction(QAction *action);
    // The action changes the held picture, or the placed one in the keyboard's frame; it is
    // enabled only while there is such a picture and the change would change it.
    void connectLookAction(QAction *action, LookChange change);
    // Whether, and what, changes: the picture held, else a placed one in the keyboard's frame.
    bool canChangeLook(LookChange change) const;
    bool changeLook(LookChange change);

    void registerGameboards();
    // The same with the pics folders scanned already (BoardSet::scanGameboards).
    void registerGameboards(const QList<Catalogue::Entry> &entries);
    bool loadGameboard(const QString &themeFile) { return m_boards.loadGameboard(themeFile); }
    bool loadGameboard(const QString &themeFile, const std::optional<Gameboard> &gameboard,
                       const QString &folder)
    {
        return m_boards.loadGameboard(themeFile, gameboard, folder);
    }
    // Reads a saved game whole, shows its gameboard through the host and puts its board there.
    LoadResult loadBoard(const QString &path);
    // A game read already (BoardSet::readBoard) onto its gameboard, as loadBoard does.
    LoadResult loadGame(const SavedGame &game);
    // New: what is held goes back, then the board's pictures go, as one step.
    void clearBoard();
    // Lets go of what is held, as Undo and a gameboard switch do; says whether anything was.
    bool letGo() { return m_hand.letGo(); }

    // The background area as the screen shows it, at the screen's size.
    QPixmap getPicture();
    // The same, exportLongerSide pixels on its longer side or the screen's size if larger.
    QImage exportPicture() const;
    static constexpr int exportLongerSide = 2048;
    // Prints the area's vectors fitted and centred on the page, turned as its shape suits.
    bool printPicture(QPrinter *printer);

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
    // Where a scene rectangle is shown, and the scene point at a point of the view: in a
    // right-to-left window the palette is on the left of the background area (SideSwap).
    // placed: a rectangle of a placed picture, shown with the background area.
    QRect screenRect(const QRectF &sceneRect, bool placed = false) const;
    QPointF sceneAt(const QPoint &viewPos) const;
    const SideSwap &sideSwap() const { return m_swap; }

    // Whether the held picture is drawn on the board (touch and keyboard play), and where.
    bool showsPreview() const { return m_hand.shown(); }
    QRectF previewRect() const { return m_hand.shownRect(); }
    // Where the preview's middle is on the background area, as row and column (from 1) of a
    // grid of heldGridSide() by heldGridSide(); a null point off the area or with no preview.
    QPoint heldCell() const;
    static int heldGridSide() { return 5; }
    // The palette picture that the keys just put on the board (its element id), until the
    // next key: assistive tools hear its put-down as the frame goes back to it.
    QString putDownTold() const { return m_putDownTold; }

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void useOwnAccessibleInterface();
    void watchItems();
    void watchBoards();
    void watchHand();
    void showScene();
    void updateSideSwap();
    QPointF handAt(const QPoint &viewPos) const;
    QPointF nowhereInScene() const;
    void drawLayer(QPainter *painter, const QRegion &region) const;
    void drawHeld(QPainter *painter) const;
    void heldStateChanged(Hand::State from, Hand::State to);
    void pickedUp(const QString &elementId);

    QString paletteAt(const QPointF &point);
    bool pickUpAt(const QPoint &viewPos, Hand::Input input);
    void makeHeldCursor();
    QCursor cursorFor(const QString &elementId, const PictureLook &look, int width, int height);
    void updateShownArea(const QRectF &sceneRect);
    void drawFocusFrame(QPainter *painter, const QRectF &viewRect) const;

    bool keyboardKey(QKeyEvent *event);
    bool lookKey(QKeyEvent *event);
    ToDraw *framedItem() const;
    void heldLookChanged();
    void updateLookActions();
    void twoFingers(QTouchEvent *event);
    void keyboardSelect();
    void putDownByKeys();
    void setPutDownTold(const QString &elementId);
    bool letGoByKeys();
    void notifyHeldMoved();
    void moveFocus(int step);
    void moveFocusToward(int dx, int dy);
    QRectF sceneRectOf(const Target &target) const;
    void stepHeld(int dx, int dy, bool small);
    void showKeyboardFocus(bool shown);
    void notifyAccessibleFocus();
    void notifyAccessibleChild(int index, QAccessible::Event type);
    QList<Target> collectTargets() const;
    void targetsChanged();
    void heldTargetChanged();
    void setTargets(QList<Target> after);

    PlayGroundHost *m_host = nullptr;
    BoardSet m_boards; // declared before the hand, which gives a held picture back to it
    Hand m_hand { &m_boards };
    BoardLayer m_layer; // what the screen shows of the board (see playground_layer.cpp)
    SideSwap m_swap; // where the screen shows the layer's sides, for the view as it is now

    QPoint m_pressPos; // of the press that picked something up, for a drag
    QString m_doubleClickKeeps; // the palette picture the last press picked up
    QCursor m_heldCursor; // the held picture at its placed size, also drawn as the preview
    Target m_focus; // the picture the keys last reached
    QString m_putDownTold; // see putDownTold()
    QPoint m_heldCellTold; // the held picture's cell as tools last heard it (notifyHeldMoved)
    QString m_shownGameboard; // whose scene is shown
    bool m_keyboardFocusShown = false; // the keys are in use: their frame is drawn
    QList<Target> m_targets; // see targets(); brought up to date by targetsChanged()
    QHash<QString, QCursor> m_cursors; // cursor pictures by element id and size, see cursorFor
    int m_wheelAngle = 0; // turned and not yet a size step, in eighths of a degree
    TwoFingers m_twoFingers; // a pinch and a turn of two fingers on a touch screen
    struct LookAction
    {
        QPointer<QAction> action;
        LookChange change;
    };
    std::vector<LookAction> m_lookActions;
    QString m_lastSpoken; // the palette picture whose name a pick-up said last, and when
    QElapsedTimer m_lastSpokenAt;
    static constexpr int sameNameAgainMs = 1000;
};
