// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "catalogue.h"
#include "gameboard.h"
#include "soundtheme.h"

#include <QList>
#include <QString>

#include <future>
#include <optional>

// What the window reads while it is being made, read on a thread meanwhile: the gameboards'
// and the languages' catalogues, and the gameboard and the language the settings name, in
// that order. Each is what its plain reader gives (the same functions, the same folders), only
// read earlier, a few milliseconds before it is asked for, while the main thread waits for the
// session bus, builds menus and parses the drawing. Each result is taken once; one never taken
// is dropped.
//
// One thread: more were quicker to their results but slowed the main thread down as much (each
// thread's first memory, its stack and its own heap, is mapped while the others run). std::async
// rather than a pool: its future waits for the thread when it goes, so nothing outlives the
// object.
class ReadAhead
{
public:
    // Starts reading at once; an empty file name reads nothing of its kind.
    ReadAhead(const QString &themeFile, const QString &languageFile);
    ~ReadAhead();

    // Catalogue::scanAll of the pics folders, waited for; once only.
    QList<Catalogue::Entry> gameboards();
    // Catalogue::scanAll of the sounds folders, waited for; once only.
    QList<Catalogue::Entry> languages();
    // Whether themeFile is the gameboard read ahead and not taken yet; then gameboard and folder
    // are what Gameboard::readFirst gave for the pics folders.
    bool takeGameboard(const QString &themeFile, std::optional<Gameboard> &gameboard,
                       QString &folder);
    // Whether fileName is the language read ahead and not taken yet; then theme is what
    // SoundTheme::readFirst gave for the sounds folders.
    bool takeLanguage(const QString &fileName, std::optional<SoundTheme> &theme);

private:
    struct Board
    {
        std::optional<Gameboard> gameboard;
        QString folder;
    };

    QString m_themeFile;
    QString m_languageFile;
    std::future<QList<Catalogue::Entry>> m_gameboards;
    std::future<QList<Catalogue::Entry>> m_languages;
    std::future<Board> m_board;
    std::future<std::optional<SoundTheme>> m_language;
    std::future<void> m_thread; // declared last: goes first, waiting for the thread
};
