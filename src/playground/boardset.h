// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "boardretirer.h"
#include "catalogue.h"
#include "gameboard.h"
#include "gameboardrenderer.h"
#include "savedgame.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QStringList>
#include <QUndoGroup>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QGraphicsItem;
class QGraphicsScene;
class QUndoStack;
class QWidget;
class ToDraw;

// The boards of the gameboards shown in this run: for each its scene of placed pictures, its
// history and its background, and for the current one the drawing and the palette. Knows no
// view: a view shows scene() and follows sceneChanged().
//
// A placed picture the child picks up is lent out (takeItem) and comes back through one of
// putBackItem, moveItem or removeItem: until then it is on no board, and the board's
// savedGame() lacks it.
class BoardSet : public QObject
{
    Q_OBJECT

public:
    explicit BoardSet(QObject *parent = nullptr);
    ~BoardSet() override;

    // The catalogue's gameboards; only these can be shown or named by a saved game.
    QList<Catalogue::Entry> scanGameboards();
    // The same with the pics folders scanned already (Catalogue::scanAll, gameboardSuffix).
    QList<Catalogue::Entry> scanGameboards(QList<Catalogue::Entry> entries);
    // Drops the board and history of a gameboard that is gone (not the one shown), so that a
    // new one of its name starts empty.
    void forgetGameboard(const QString &themeFile);
    // Makes themeFile the current gameboard; false, with nothing changed, when it cannot be
    // read or its drawing does not parse.
    bool loadGameboard(const QString &themeFile);
    // The same with its files read already (Gameboard::readFirst of the pics folders), from
    // folder.
    bool loadGameboard(const QString &themeFile, const std::optional<Gameboard> &gameboard,
                       const QString &folder);
    QString currentGameboard() const { return m_gameboardFile; }
    QColor backgroundColor() const { return m_backgroundColor; }

    GameboardRenderer *renderer() { return &m_renderer; }
    const GameboardRenderer *renderer() const { return &m_renderer; }
    // The current gameboard's palette by element id, the drawing's elements only, and their
    // ids in the theme's order.
    const QMap<QString, PaletteObject> &palette() const { return m_palette; }
    const QStringList &paletteOrder() const { return m_paletteOrder; }
    QRectF backgroundRect() const;
    // The current board's drawing, under all its pictures (owned by its scene), or null.
    QGraphicsItem *backgroundItem() const { return m_board ? m_board->background : nullptr; }
    QRectF drawingRect() const;

    // The current board's, or null before the first gameboard. Both change at a load: nothing
    // may keep them, or an item or command of them, across one.
    QGraphicsScene *scene() const;
    QUndoStack *undoStack() const;
    QUndoGroup *undoGroup() { return &m_undoGroup; }
    // Above every item on every board: each put-down and move ends on top.
    double nextZValue() const { return m_nextZValue; }
    // The placed pictures of the current board from the bottom up.
    QList<ToDraw *> placedItems() const;

    // The size in pixels that positions of the oldest saved games refer to: the play area's.
    void setPixelSize(const QSize &size) { m_pixelSize = size; }
    // Deletes retired boards only after a paint of viewport, so that a load shows first.
    void setViewport(QWidget *viewport) { m_retirer.setViewport(viewport); }

    // The board of a gameboard shown in this run as Save writes it; an empty game for a
    // gameboard not shown.
    SavedGame savedGame(const QString &themeFile) const;
    bool saveBoard(const QString &path) const;
    // Reads a saved game whole and checks that it names a gameboard that can be shown.
    LoadResult readBoard(const QString &path, SavedGame &game) const;
    // The current board's items are replaced by the game's, as one step; a game of another
    // gameboard, or one none of whose pictures this gameboard has, is refused.
    LoadResult replaceBoard(const SavedGame &game);
    // The game's items on the current board with an empty history (a kept board brought back).
    LoadResult restoreBoard(const SavedGame &game);
    // New: the current board's pictures go, as one step.
    void clearBoard();

    // The current board's background area drawn from its vectors, fitted into size (the
    // aspect ratio kept, from the top-left corner), transparent where the drawing is; a null
    // image before the first gameboard. Taken from the picture source instead while that has
    // one of the board as it is.
    QImage picture(const QSize &size) const;
    // What shows the current board already drawn: a scene area scaled into a size, or a null
    // image when it has no picture of the board as it is now (see BoardLayer::picture).
    using PictureSource = std::function<QImage(const QRectF &sceneRect, const QSize &size)>;
    void setPictureSource(PictureSource source) { m_pictureSource = std::move(source); }
    // The background area's size with the given longer side, or an empty size.
    QSize pictureSize(int longerSide) const;
    // A picture of the gameboard's board fitted and centred in size: the current one drawn
    // now, another as it was when it was last left (or as setBoardPicture gave it), else its
    // drawing alone. A null image when its drawing cannot be read.
    QImage boardPicture(const QString &themeFile, const QSize &size);
    void setBoardPicture(const QString &themeFile, const QImage &picture);
    // The current board drawn now keptPictureSide pixels on its longer side, another as it
    // was last left (a null image for one not shown in this run).
    QImage boardPictureAsLeft(const QString &themeFile) const;
    bool hasBoardPicture(const QString &themeFile) const
    {
        return themeFile == m_gameboardFile || m_pictures.contains(themeFile);
    }
    // The longer side of the pictures kept of boards left.
    static constexpr int keptPictureSide = 320;

    // Puts a new picture of the palette on the current board at topLeft, as one step.
    void addItem(const QString &elementId, const QPointF &topLeft,
                 const PictureLook &look = PictureLook());
    // Takes a placed picture of the current board off it, lent to the caller.
    std::unique_ptr<ToDraw> takeItem(ToDraw *item);
    // A lent picture comes back: unchanged, moved to topLeft (one step) or taken away (one
    // step).
    void putBackItem(std::unique_ptr<ToDraw> item);
    void moveItem(std::unique_ptr<ToDraw> item, const QPointF &topLeft);
    void moveItem(std::unique_ptr<ToDraw> item, const QPointF &topLeft, const PictureLook &look);
    // Gives a placed picture of the current board another look about its centre, as one step;
    // nothing when the look is the same.
    void changeLook(ToDraw *item, const PictureLook &look);
    // A picture's size on the board in a look.
    QSizeF placedSize(const QString &elementId, const PictureLook &look) const;
    void removeItem(std::unique_ptr<ToDraw> item);
    // A picture of this gameboard's board is lent out.
    bool isLentFrom(const QString &themeFile) const;

signals:
    // Before the drawing changes: whatever holds a picture lets go of it.
    void gameboardAboutToChange();
    // Another gameboard is current, or the current board has a new scene (a load).
    void sceneChanged();
    // The items of a gameboard's board changed: a step done, undone or redone, a New, a load.
    void boardChanged(const QString &themeFile);
    // A gameboard is current for the first time in this run, with an empty board.
    void boardFirstShown(const QString &themeFile);
    // A lent picture came back unchanged: its board is whole again.
    void itemReturned(const QString &themeFile);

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

    bool canShowGameboard(const QString &themeFile) const;
    bool namesAPicture(const SavedGame &game) const;
    bool loadDrawing(const QString &themePath, const QString &themeFile, const QByteArray &drawing);
    void takePalette(const QString &themeFile, const Gameboard &gameboard);
    Board &boardFor(const QString &themeFile);
    std::unique_ptr<QUndoStack> makeUndoStack(const QString &themeFile);
    void renewBoard();
    std::vector<std::unique_ptr<ToDraw>> loadedItems(const SavedGame &game);
    std::unique_ptr<ToDraw> newItem(const PaletteObject &object, const QPointF &pos, double zValue,
                                    const PictureLook &look);
    void returned(ToDraw *item);
    void keepCurrentPicture();
    QImage drawingPicture(const QString &themeFile) const;

    PictureSource m_pictureSource;
    GameboardRenderer m_renderer;
    QUndoGroup m_undoGroup;
    std::map<QString, Board> m_boards; // by theme file
    BoardRetirer m_retirer; // the scenes and histories that loads replaced
    Board *m_board = nullptr; // the current one, or none
    QString m_gameboardFile;
    QColor m_backgroundColor = Qt::white;
    QMap<QString, PaletteObject> m_palette;
    QStringList m_paletteOrder;
    // A double, as the z-values of a saved game are (whole numbers up to 2^53 count exactly).
    double m_nextZValue = 1;
    QSet<QString> m_gameboardFiles; // the theme files in the catalogue
    QHash<QString, QByteArray> m_loadedDrawings; // by theme file: the drawing it last loaded
    QHash<QString, QImage> m_pictures; // by theme file: the boards not current, as last seen
    // The picture lent out, if any: always of the current board, as whatever holds one lets
    // go before another gameboard's drawing is loaded (gameboardAboutToChange).
    const ToDraw *m_lent = nullptr;
    QSize m_pixelSize { 1, 1 };
};
