// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

void TopLevel::registerGameboard(const QString &menuText, const QString &fileName)
{
    auto action = new QAction(menuText, m_gameboardMenu);

    // Keep the menu sorted by text: insert after the last entry whose text is smaller, so an
    // entry registered later stands before an earlier one with the same text.
    const QList<QAction *> actions = m_gameboardMenu->actions();
    QAction *before = actions.isEmpty() ? nullptr : actions.first();
    for (int i = actions.size() - 1; i >= 0; --i) {
        if (actions.at(i)->text() < menuText) {
            before = i + 1 < actions.size() ? actions.at(i + 1) : nullptr;
            break;
        }
    }
    m_gameboardMenu->insertAction(before, action);

    m_gameboardActions.insert(fileName, action);
    action->setData(fileName);
    action->setCheckable(true);
    connect(action, &QAction::toggled, this, &TopLevel::changeGameboard);
    m_gameboardGroup->addAction(action);
}

void TopLevel::registerLanguage(const QString &menuText, const QString &fileName, bool enabled)
{
    QAction *action = m_languageMenu->addAction(menuText);
    m_languageActions.insert(fileName, action);
    action->setEnabled(enabled);
    action->setData(fileName);
    action->setCheckable(true);
    connect(action, &QAction::toggled, this, &TopLevel::changeLanguage);
    m_languageGroup->addAction(action);
}
