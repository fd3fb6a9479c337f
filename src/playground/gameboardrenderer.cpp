// SPDX-License-Identifier: GPL-3.0-or-later
#include "gameboardrenderer.h"

GameboardRenderer::GameboardRenderer(QObject *parent)
    : QSvgRenderer(parent)
{
    // A load, or an animation frame.
    connect(this, &QSvgRenderer::repaintNeeded, this, [this] {
        m_cache.clear();
        m_cache.setDrawing({}); // until a load through this class says what it is
    });
}

bool GameboardRenderer::load(const QByteArray &drawing)
{
    const bool loaded = QSvgRenderer::load(drawing);
    m_cache.setDrawing(loaded ? drawing : QByteArray());
    return loaded;
}
