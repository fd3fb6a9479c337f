// SPDX-License-Identifier: GPL-3.0-or-later
#include "readahead.h"

#include "datafolders.h"

// Starts one thread that does the start-up reads and hands each result over through its own
// promise. The names are copied for the thread and also kept, to compare with what is asked for
// later. gameboards(), languages(), takeGameboard() and takeLanguage() wait until their result is
// set. The thread works in a fixed order, so asking for the language waits for the three reads
// before it as well.
ReadAhead::ReadAhead(const QString &themeFile, const QString &languageFile)
    : m_themeFile(themeFile)
    , m_languageFile(languageFile)
{
    std::promise<QList<Catalogue::Entry>> gameboards;
    std::promise<QList<Catalogue::Entry>> languages;
    std::promise<Board> board;
    std::promise<std::optional<SoundTheme>> language;
    // Each future is taken before its promise is moved into the thread's lambda, which leaves the
    // local promise without a state.
    m_gameboards = gameboards.get_future();
    m_languages = languages.get_future();
    m_board = board.get_future();
    m_language = language.get_future();
    // The folders are found here, on the calling thread, as the plain readers find them; the
    // files are read in the order the window asks for them.
    m_thread = std::async(
        std::launch::async,
        [pics = DataFolders::picsFolders(), sounds = DataFolders::soundsFolders(), themeFile,
         languageFile, gameboards = std::move(gameboards), languages = std::move(languages),
         board = std::move(board), language = std::move(language)]() mutable {
            gameboards.set_value(Catalogue::scanAll(pics, Catalogue::gameboardSuffix()));
            languages.set_value(Catalogue::scanAll(sounds, Catalogue::languageSuffix()));
            Board read;
            if (!themeFile.isEmpty())
                read.gameboard = Gameboard::readFirst(pics, themeFile, &read.folder);
            board.set_value(std::move(read));
            language.set_value(languageFile.isEmpty()
                                   ? std::nullopt
                                   : SoundTheme::readFirst(sounds, languageFile));
        });
}

ReadAhead::~ReadAhead() = default;

QList<Catalogue::Entry> ReadAhead::gameboards()
{
    return m_gameboards.get();
}

QList<Catalogue::Entry> ReadAhead::languages()
{
    return m_languages.get();
}

bool ReadAhead::takeGameboard(const QString &themeFile, std::optional<Gameboard> &gameboard,
                              QString &folder)
{
    // get() leaves the future without a result, so valid() turns a second take down before it
    // reaches get().
    if (themeFile.isEmpty() || themeFile != m_themeFile || !m_board.valid())
        return false;
    // Returning true says only that this file was the one read: gameboard is empty when
    // readFirst() could use none.
    Board board = m_board.get();
    gameboard = std::move(board.gameboard);
    folder = board.folder;
    return true;
}

bool ReadAhead::takeLanguage(const QString &fileName, std::optional<SoundTheme> &theme)
{
    if (fileName.isEmpty() || fileName != m_languageFile || !m_language.valid())
        return false;
    theme = m_language.get();
    return true;
}
