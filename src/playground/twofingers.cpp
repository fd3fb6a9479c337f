// SPDX-License-Identifier: GPL-3.0-or-later
#include "twofingers.h"

#include <QLineF>

#include <cmath>

namespace {

// Fingers closer than this (in pixels) give no steady distance or angle.
constexpr double closest = 8;

} // namespace

void TwoFingers::start(const QPointF &first, const QPointF &second)
{
    const QLineF line(first, second);
    m_active = line.length() >= closest;
    m_startDistance = line.length();
    m_startAngle = -line.angle(); // QLineF counts counter-clockwise with y up
    m_sizeSteps = 0;
    m_turnSteps = 0;
}

TwoFingers::Steps TwoFingers::move(const QPointF &first, const QPointF &second)
{
    const QLineF line(first, second);
    if (!m_active || line.length() < closest)
        return {};
    // Three size steps double the size: a spread to twice the distance is three of them.
    const int size = int(std::lround(3 * std::log2(line.length() / m_startDistance)));
    double turned = std::remainder(-line.angle() - m_startAngle, 360.0);
    const int turn = int(std::lround(turned / 45.0));
    const Steps steps { size - m_sizeSteps, turn - m_turnSteps };
    m_sizeSteps = size;
    m_turnSteps = turn;
    return steps;
}
