// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawingcache.h"

#include <QSvgRenderer>

// The renderer of a gameboard's drawing, with what its placed items share (see DrawingCache),
// which it empties whenever its drawing changes.
class GameboardRenderer : public QSvgRenderer
{
    Q_OBJECT

public:
    explicit GameboardRenderer(QObject *parent = nullptr);

    DrawingCache &cache() { return m_cache; }

private:
    DrawingCache m_cache { this };
};
