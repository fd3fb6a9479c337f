// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawingcache.h"

#include <QSvgRenderer>

#include <functional>

class ToDraw;

// The renderer of a gameboard's drawing, with what its placed items share (see DrawingCache),
// which it empties whenever its drawing changes. Its items tell it where they change, for the
// play area's layer (see BoardLayer).
class GameboardRenderer : public QSvgRenderer
{
    Q_OBJECT

public:
    explicit GameboardRenderer(QObject *parent = nullptr);

    // QSvgRenderer's load, the bytes kept for the cache's threads (see DrawingCache).
    bool load(const QByteArray &drawing);

    DrawingCache &cache() { return m_cache; }

    // Called with an item about to leave its place (arrived false: before a move, a removal,
    // a change of element) and with one just arrived (after an add, a move, a new z-value).
    // A plain function, not a signal: a load of thousands of items calls it for each.
    using ItemWatcher = std::function<void(const ToDraw *item, bool arrived)>;
    void setItemWatcher(ItemWatcher watcher) { m_itemWatcher = std::move(watcher); }
    void itemChanging(const ToDraw *item, bool arrived)
    {
        if (m_itemWatcher)
            m_itemWatcher(item, arrived);
    }

private:
    DrawingCache m_cache { this };
    ItemWatcher m_itemWatcher;
};
