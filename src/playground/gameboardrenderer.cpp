// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameboardrenderer.h"

GameboardRenderer::GameboardRenderer(QObject *parent)
    : QSvgRenderer(parent)
{
    // A load, or an animation frame.
    connect(this, &QSvgRenderer::repaintNeeded, this, [this] { m_cache.clear(); });
}
