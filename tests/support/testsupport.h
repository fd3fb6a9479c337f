// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <functional>

class QColor;
class QSize;
class QWidget;

namespace TestSupport {

// Points the settings store and the user's data folder (where boards are kept) at fresh
// temporary folders for this test run.
void isolateSettings();
// Empties the settings store and removes the kept boards.
void clearSettings();
// The program's settings store, read and written as the program would at its next access.
QString stored(const QString &key);
bool storeHolds(const QString &key);
void putStored(const QString &key, const QString &value);

// The folders beside the test executable that the program reads its data from.
QString picsFolder();
QString soundsFolder();
QString iconsFolder();
// Removes and recreates pics/, sounds/ and icons/ beside the test executable.
void resetDataFolders();
void writeFile(const QString &path, const QByteArray &content);
// A PNG file of one colour: a file of a valid format that is not the one asked for.
QByteArray pngBytes(const QColor &colour, const QSize &size);
// A WAV file of 16-bit samples: a loud 440 Hz tone of the given length, the same in every
// channel. The game's stream decodes it, so a word written with it is spoken.
QByteArray wavBytes(int rate = 8000, int channels = 1, int ms = 60);

// A small gameboard drawing of 400 x 300 units. The background area is (20, 20, 240, 200).
// Palette elements (none of them overlaps the area):
//   "red"   square (280, 20, 40, 40), fully opaque
//   "ring"  (280, 80, 40, 40): a ring of outer radius 20, inner 10; transparent centre and corners
//   "blue"  square (340, 20, 40, 40), fully opaque
//   "wide"  rectangle (280, 140, 80, 20), fully opaque
QByteArray fixtureDrawing();
// Writes pics/<themeFile> naming <drawingFile> (also written, with fixtureDrawing()) and the
// objects red (scale 1, sound "Red"), ring (scale 2, sound "Ring"), blue (scale 0.5, sound
// "Blue") and wide (scale 1, sound "Wide"), and the name in other languages (BCP 47 tag ->
// name) as the shipped themes give it. A folder, when given, takes the place of pics/.
void writeFixtureGameboard(const QString &themeFile, const QString &displayName,
                           const QString &bgcolor = QStringLiteral("#336699"),
                           const QString &drawingFile = QStringLiteral("fixture.svg"),
                           const QMap<QString, QString> &localNames = {},
                           const QString &folder = QString());
// The user's own pics/ and sounds/ (under XDG_DATA_HOME) and a school's (the first of
// XDG_DATA_DIRS), which isolateSettings() points at temporary folders; emptied here.
QString userPicsFolder();
QString userSoundsFolder();
QString systemPicsFolder();
QString systemSoundsFolder();
void clearOwnFolders();
// The start of most test functions: an empty settings store and data folders that hold only
// the fixture gameboards default_theme.theme ("&Default", background #336699) and
// other.theme ("&Other", background red).
void resetToFixtureGameboards();

// Records every modal message box that opens while it lives and closes it with its accept
// button (OK, or Yes for a question). Other modal dialogs go to the handler, if one is set,
// which must close them.
class ModalCatcher : public QObject
{
public:
    struct Message
    {
        QString title;
        QString text;
        int icon;
    };

    ModalCatcher();
    ~ModalCatcher() override;

    QList<Message> messages;
    std::function<void(QWidget *)> dialogHandler;

    QStringList texts() const;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    int m_timer = 0;
};

} // namespace TestSupport
