// SPDX-License-Identifier: GPL-3.0-or-later
#include "toplevel.h"

#include "languagematch.h"
#include "programtranslator.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QRegularExpression>

namespace {

// The letter after a single '&', lower case, or none.
QChar mnemonicOf(const QString &text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) != QLatin1Char('&'))
            return text.at(i + 1).toLower();
        ++i;
    }
    return QChar();
}

// A name without a mnemonic gets its first letter that no entry of the menu uses yet. (Any
// ampersand in it is then part of an escaped "&&", so a letter after it is free to take.)
QString withMnemonic(const QString &name, const QMenu *menu)
{
    if (!mnemonicOf(name).isNull())
        return name;
    QList<QChar> used;
    const QList<QAction *> actions = menu->actions();
    for (const QAction *action : actions)
        used.append(mnemonicOf(action->text()));
    for (int i = 0; i < name.size(); ++i) {
        const QChar letter = name.at(i);
        if (letter.isLetterOrNumber() && !used.contains(letter.toLower()))
            return name.left(i) + QLatin1Char('&') + name.mid(i);
    }
    return name;
}

// The name as a board's picture and title show it: without its key letter, also where it is
// written after the name in brackets, as Chinese and Hindi menus do ("花园(&G)").
QString withoutMnemonic(const QString &text)
{
    static const QRegularExpression bracketed(QStringLiteral("\\s*\\(&[^&\\s]\\)"));
    QString name = text;
    name.remove(bracketed);
    name.replace(QLatin1String("&&"), QString(QChar(0xfffe))).remove(QLatin1Char('&'));
    return name.replace(QChar(0xfffe), QLatin1Char('&')).trimmed();
}

void setGameboardText(QAction *action, const QString &text)
{
    action->setText(text);
    action->setIconText(withoutMnemonic(text));
}

} // namespace

void TopLevel::registerGameboard(const QString &menuText, const QString &fileName,
                                 const QMap<QString, QString> &localNames)
{
    auto action = new QAction(m_gameboardMenu);
    m_gameboardNames.insert(fileName, { menuText, localNames });
    setGameboardText(action, gameboardName(fileName));
    insertGameboardAction(action);

    m_gameboardActions.insert(fileName, action);
    action->setData(fileName);
    action->setCheckable(true);
    connect(action, &QAction::toggled, this, &TopLevel::changeGameboard);
    m_gameboardGroup->addAction(action);
}

// After the languages in the Speech menu, with a letter they left.
void TopLevel::addEffectsSwitch()
{
    m_effectsAction->setText(withMnemonic(m_effectsAction->text(), m_languageMenu));
    m_languageMenu->insertAction(m_recordSeparator, m_effectsAction);
}

QString TopLevel::gameboardName(const QString &fileName) const
{
    const GameboardNames names = m_gameboardNames.value(fileName);
    return LanguageMatch::textIn(names.local, ProgramTranslator::languageOfTexts(), names.fallback);
}

// Keeps the menu sorted by text: inserts after the last entry whose text is smaller, so an
// entry inserted later stands before an earlier one with the same text.
void TopLevel::insertGameboardAction(QAction *action)
{
    const QList<QAction *> actions = m_gameboardMenu->actions();
    QAction *before = actions.isEmpty() ? nullptr : actions.first();
    for (int i = actions.size() - 1; i >= 0; --i) {
        if (actions.at(i)->text() < action->text()) {
            before = i + 1 < actions.size() ? actions.at(i + 1) : nullptr;
            break;
        }
    }
    m_gameboardMenu->insertAction(before, action);
}

// The program's texts changed language: so do the gameboards' names, and their order.
void TopLevel::renameGameboards()
{
    for (auto it = m_gameboardActions.cbegin(); it != m_gameboardActions.cend(); ++it) {
        setGameboardText(it.value(), gameboardName(it.key()));
        m_gameboardMenu->removeAction(it.value());
    }
    for (QAction *action : std::as_const(m_gameboardActions))
        insertGameboardAction(action);
}

void TopLevel::registerLanguage(const QString &menuText, const QString &fileName, bool enabled)
{
    auto action = new QAction(withMnemonic(menuText, m_languageMenu), m_languageMenu);
    m_languageMenu->insertAction(m_recordSeparator, action);
    m_languageActions.insert(fileName, action);
    action->setEnabled(enabled);
    action->setData(fileName);
    action->setCheckable(true);
    connect(action, &QAction::toggled, this, &TopLevel::changeLanguage);
    m_languageGroup->addAction(action);
}
