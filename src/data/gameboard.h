// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A picture of a gameboard's palette: an element of the drawing, the sound spoken for it and
// the scale it is placed at.
struct PaletteObject
{
    QString elementId;
    QString sound;
    // A lookup that finds no picture gives one of no size: 0.
    double scale = 0;
};

// A gameboard as its theme file describes it, with its drawing read and checked.
struct Gameboard
{
    QString displayName; // the root element's "name", with its mnemonic
    QColor backgroundColor = Qt::white;
    QByteArray drawing;
    QList<PaletteObject> objects; // as the theme lists them; the drawing may lack some

    // Reads picsFolder + themeFile and the drawing it names. Nothing when either cannot be
    // read or checked, or the theme lists no objects; then one line of blipbuddy.data names
    // the file and says why, as errorString does when given.
    static std::optional<Gameboard> read(const QString &picsFolder, const QString &themeFile,
                                         QString *errorString = nullptr);
    // read() from the first of picsFolders whose themeFile can be used, so that a broken file
    // of the user's never hides the shipped one of its name; folder, when given, is set to
    // the folder it came from.
    static std::optional<Gameboard> readFirst(const QStringList &picsFolders,
                                              const QString &themeFile, QString *folder = nullptr);
};
