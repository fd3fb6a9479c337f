// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "picturelook.h"
#include "soundeffect.h"

#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

class BoardSet;
class ToDraw;

// What the child holds and how, whatever it is fed by: mouse, touch or keys. A hold begins
// with a pick-up and ends in one place (finish): put down, let go, or the board it came from
// going away. Positions are in scene coordinates.
//
// The held picture is either a new one of the palette (an element id) or a placed one lent
// by the board set, which this owns until the hold ends.
class Hand : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Empty, // nothing held
        MousePressed, // picked up by a mouse press still down: held as the cursor
        MouseDragging, // moved far with the button down: the release puts it down
        Carried, // held as the cursor: the next click puts it down
        TouchPressed, // picked up by a finger still down: drawn under it
        TouchDragging, // a finger moves it: where it leaves the screen, it is put down
        Shown, // drawn on the board (after a tap, or by the keys): the next tap or key puts it down
    };
    Q_ENUM(State)
    enum class Input { Mouse, Touch, Keys };

    // The boards must outlive the hand.
    explicit Hand(BoardSet *boards, QObject *parent = nullptr);
    ~Hand() override;

    State state() const { return m_state; }
    bool holding() const { return m_state != State::Empty; }
    // Drawn on the board rather than as the mouse cursor.
    bool shown() const;
    // Held by a press still down (picked up or dragged by it).
    bool pressing() const;
    QString elementId() const { return m_elementId; }
    // The placed picture held, or null for a new one or none.
    ToDraw *item() const { return m_item.get(); }
    // How the held picture is changed: it is put down so (a placed one let go keeps its own).
    PictureLook look() const { return m_look; }
    // Changes the held picture's look; false when nothing is held or the look is the same.
    bool setLook(const PictureLook &look);
    // The held picture's size on the board, and where it is drawn (when shown).
    QSizeF size() const;
    QPointF centre() const { return m_centre; }
    QRectF shownRect() const;

    // Takes a new picture of the palette, or a placed one off its board, at a place (for a
    // touch or the keys: where it is first drawn). False when there is nothing to take.
    bool pickUpNew(const QString &elementId, Input input, const QPointF &at);
    bool pickUpPlaced(ToDraw *item, Input input, const QPointF &at);

    // A press while holding: a mouse puts down there, a finger starts to move the picture.
    void press(Input input, const QPointF &at);
    // The press moved; beyond the drag distance a pick-up turns into a drag.
    void follow(const QPointF &at, bool beyondDragDistance);
    // The press ended there.
    void release(const QPointF &at);
    // The keys take the picture over: it is drawn at start, then moved by (dx, dy) within
    // limits.
    void moveBy(const QPointF &start, const QPointF &delta, const QRectF &limits);
    // Puts the picture down centred at at: on the board if at least a quarter of it is on the
    // background area's visible part; otherwise a new one is not placed and a placed one is
    // taken away.
    void putDown(const QPointF &at);
    // Lets go of what is held: a placed picture goes back, unchanged, to its board. Says
    // whether anything was held.
    bool letGo();

signals:
    // A picture was picked up (its element id): the view shows it and says its name.
    void pickedUp(const QString &elementId);
    // The held picture's look changed: the view draws it anew.
    void lookChanged();
    void stateChanged(Hand::State from, Hand::State to);
    // Where the picture is drawn changed: the area it covered and the one it covers.
    void shownMoved(const QRectF &before, const QRectF &after);
    // A hold ended, however it ended.
    void finished();
    // A hold ends in a put-down on the board or a picture taken off it: the sound of it,
    // asked for first, as the child waits for it.
    void effect(SoundEffect effect);

private:
    enum class Ending { PutDown, LetGo };

    void begin(Input input, const QPointF &at);
    void setState(State state);
    void moveShownTo(const QPointF &at);
    void finish(Ending ending, const QPointF &at);
    bool showsEnough(const QRectF &placed) const;

    BoardSet *m_boards = nullptr; // not owned
    State m_state = State::Empty;
    QString m_elementId; // of the picture held
    std::unique_ptr<ToDraw> m_item; // a placed picture held, lent by the boards
    QPointF m_centre; // where it is drawn while shown
    PictureLook m_look; // of the picture held
};
