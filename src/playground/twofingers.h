// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

// Two fingers on a touch screen, spread or pinched and turned: how many size steps and turns
// of 45 degrees they made since the last time asked. A step counts once its half is passed,
// so a finger that wavers at one steps to and fro no more than once.
class TwoFingers
{
public:
    struct Steps
    {
        int size = 0; // bigger is positive
        int turn = 0; // clockwise on the screen is positive
    };

    void start(const QPointF &first, const QPointF &second);
    // The fingers' new places; nothing before a start or after an end.
    Steps move(const QPointF &first, const QPointF &second);
    void end() { m_active = false; }
    bool active() const { return m_active; }

private:
    bool m_active = false;
    double m_startDistance = 0;
    double m_startAngle = 0; // degrees
    int m_sizeSteps = 0; // given so far since the start
    int m_turnSteps = 0;
};
