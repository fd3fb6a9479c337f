// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport.h"

#include "keptboards.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

// Gives tests a throwaway environment and closes the message boxes they provoke. isolateSettings()
// comes first: it redirects the settings store and the data folders, then sets the flag below,
// which clearSettings() and clearOwnFolders() check before deleting anything there. The XDG folder
// paths are worked out from the environment at each call, so they follow that redirection, while
// pics, sounds and icons lie beside the executable. resetToFixtureGameboards() builds a known
// state from these parts. ModalCatcher works apart from them, by polling from a timer.
bool dataIsolated = false; // never remove the user's own kept boards

} // namespace

namespace TestSupport {

void isolateSettings()
{
    // Static, because a QTemporaryDir deletes its folder when destroyed: the paths set here must
    // stay valid after the function returns. A second call reuses the same folders.
    static QTemporaryDir dir;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    static QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    // No school's folder of the machine running the tests reaches them.
    static QTemporaryDir system;
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system.path()));
    // Set before clearSettings(), which otherwise would leave the kept boards in place.
    dataIsolated = true;
    clearSettings();
}

// The store's names are spelt out here rather than taken from the program, so that a test
// sees a change of them: it would lose every user's settings.
void clearSettings()
{
    QSettings settings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy"));
    settings.clear();
    settings.sync();
    if (dataIsolated)
        QDir(KeptBoards::defaultFolder()).removeRecursively();
}

// A missing key gives an empty string, just like a stored empty value; storeHolds() tells the two
// apart.
QString stored(const QString &key)
{
    return QSettings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy")).value(key).toString();
}

bool storeHolds(const QString &key)
{
    return QSettings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy")).contains(key);
}

void putStored(const QString &key, const QString &value)
{
    QSettings settings(QStringLiteral("zemvolt"), QStringLiteral("qblipbuddy"));
    settings.setValue(key, value);
}

// Always beside the executable, never the installed data the program falls back to when a
// folder is missing: resetDataFolders() deletes them.
static QString besideExecutable(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name + QLatin1Char('/');
}

QString picsFolder()
{
    return besideExecutable(QStringLiteral("pics"));
}

QString soundsFolder()
{
    return besideExecutable(QStringLiteral("sounds"));
}

QString iconsFolder()
{
    return besideExecutable(QStringLiteral("icons"));
}

void resetDataFolders()
{
    for (const QString &folder : { picsFolder(), soundsFolder(), iconsFolder() }) {
        QDir(folder).removeRecursively();
        // Recreated empty, since a missing folder would send the program to its installed data.
        QDir().mkpath(folder);
    }
}

void writeFile(const QString &path, const QByteArray &content)
{
    // Parents are created on demand, so a test can write into a folder that clearOwnFolders() has
    // removed.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write fixture %s", qPrintable(path));
    file.write(content);
}

QByteArray wavBytes(int rate, int channels, int ms)
{
    // Widened before multiplying: 48000 Hz for 60000 ms gives 2,880,000,000, too much for a 32-bit
    // int. A fraction of a frame is dropped.
    const qint64 frames = qint64(rate) * ms / 1000;
    QByteArray samples;
    for (qint64 i = 0; i < frames; ++i) {
        const auto value = qint16(12000 * std::sin(2 * M_PI * 440 * double(i) / rate));
        for (int channel = 0; channel < channels; ++channel) {
            char bytes[2];
            qToLittleEndian(value, bytes);
            samples.append(bytes, 2);
        }
    }
    QByteArray wav;
    // Appends the low bytes of the value. Little-endian order puts them first, so a size of 2
    // keeps the whole of any value up to 65535.
    auto put = [&wav](quint32 value, int size) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wav.append(bytes, size);
    };
    wav.append("RIFF");
    // The size excludes this field and the tag before it: 4 bytes of WAVE, 24 of the format chunk
    // and 8 of the data chunk's header make 36. The defaults give 480 frames, so 960 sample bytes
    // and 996 here.
    put(quint32(36 + samples.size()), 4);
    wav.append("WAVEfmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(quint32(channels), 2);
    put(quint32(rate), 4);
    // Bytes per second, then bytes per frame: 16000 and 2 for 8000 Hz mono.
    put(quint32(rate * channels * 2), 4);
    put(quint32(channels * 2), 2);
    put(16, 2);
    wav.append("data");
    put(quint32(samples.size()), 4);
    return wav + samples;
}

QByteArray pngBytes(const QColor &colour, const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray fixtureDrawing()
{
    // The text starts right after the opening delimiter because an XML declaration must be the
    // very first thing in a document.
    return QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="400" height="300" viewBox="0 0 400 300">
  <rect id="background" x="20" y="20" width="240" height="200" fill="#ffffcc"/>
  <rect id="red" x="280" y="20" width="40" height="40" fill="#ff0000"/>
  <path id="ring" fill="#00aa00" fill-rule="evenodd"
        d="M 280 100 A 20 20 0 1 0 320 100 A 20 20 0 1 0 280 100 Z M 290 100 A 10 10 0 1 0 310 100 A 10 10 0 1 0 290 100 Z"/>
  <rect id="blue" x="340" y="20" width="40" height="40" fill="#0000ff"/>
  <rect id="wide" x="280" y="140" width="80" height="20" fill="#ff00ff"/>
</svg>
)");
}

void writeFixtureGameboard(const QString &themeFile, const QString &displayName,
                           const QString &bgcolor, const QString &drawingFile,
                           const QMap<QString, QString> &localNames, const QString &folder)
{
    // File names are appended directly, so a given folder must end with a slash.
    const QString pics = folder.isEmpty() ? picsFolder() : folder;
    writeFile(pics + drawingFile, fixtureDrawing());
    QString names;
    for (auto it = localNames.cbegin(); it != localNames.cend(); ++it)
        names += QStringLiteral("  <name xml:lang=\"%1\">%2</name>\n")
                     .arg(it.key().toHtmlEscaped(), it.value().toHtmlEscaped());
    // The display name is escaped, so "&Default" is written as "&amp;Default"; the drawing's name
    // and the colour go in as they are and must already suit an attribute. One arg() call fills
    // all four places, so a "%1" inside a name is not replaced in turn.
    const QString theme = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<gameboard name="%1" gameboard="%2" bgcolor="%3">
%4  <object name="red" sound="Red" scale="1"/>
  <object name="ring" sound="Ring" scale="2"/>
  <object name="blue" sound="Blue" scale="0.5"/>
  <object name="wide" sound="Wide" scale="1"/>
</gameboard>
)")
                              .arg(displayName.toHtmlEscaped(), drawingFile, bgcolor, names);
    writeFile(pics + themeFile, theme.toUtf8());
}

static QString dataFolder(const char *variable, const QString &name)
{
    // Keeps the first entry of a colon-separated list: "/a:/b" gives "/a".
    const QString root = QFile::decodeName(qgetenv(variable)).section(QLatin1Char(':'), 0, 0);
    return root + QStringLiteral("/blipbuddy/") + name + QLatin1Char('/');
}

QString userPicsFolder()
{
    return dataFolder("XDG_DATA_HOME", QStringLiteral("pics"));
}

QString userSoundsFolder()
{
    return dataFolder("XDG_DATA_HOME", QStringLiteral("sounds"));
}

QString systemPicsFolder()
{
    return dataFolder("XDG_DATA_DIRS", QStringLiteral("pics"));
}

QString systemSoundsFolder()
{
    return dataFolder("XDG_DATA_DIRS", QStringLiteral("sounds"));
}

void clearOwnFolders()
{
    // Without the redirection these paths would come from the inherited environment and could hold
    // real data, so the run is aborted.
    if (!dataIsolated)
        qFatal("clearOwnFolders() before isolateSettings()");
    for (const QString &folder :
         { userPicsFolder(), userSoundsFolder(), systemPicsFolder(), systemSoundsFolder() })
        QDir(folder).removeRecursively();
}

void resetToFixtureGameboards()
{
    clearSettings();
    // Must precede the writing of the fixtures, as it empties the folder they go into.
    resetDataFolders();
    writeFixtureGameboard(QStringLiteral("default_theme.theme"), QStringLiteral("&Default"));
    writeFixtureGameboard(QStringLiteral("other.theme"), QStringLiteral("&Other"),
                          QStringLiteral("red"));
}

ModalCatcher::ModalCatcher()
{
    // The timer also fires inside the nested event loop of a blocking exec(), which is how a
    // dialog gets closed while the test's own code is held up in it.
    m_timer = startTimer(5);
}

ModalCatcher::~ModalCatcher()
{
    killTimer(m_timer);
}

QStringList ModalCatcher::texts() const
{
    QStringList result;
    for (const Message &message : messages)
        result.append(message.text);
    return result;
}

void ModalCatcher::timerEvent(QTimerEvent *)
{
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    if (auto box = qobject_cast<QMessageBox *>(modal)) {
        // Recorded before the click, which runs the connected slots and may bring up another box;
        // the messages thus stay in order of appearance.
        messages.append({ box->windowTitle(), box->text(), int(box->icon()) });
        QAbstractButton *button = box->button(QMessageBox::Ok);
        if (!button)
            button = box->button(QMessageBox::Yes);
        if (button)
            button->click();
        else
            box->done(0);
        return;
    }
    // Called again at each tick for as long as the dialog stays open.
    if (dialogHandler)
        dialogHandler(modal);
}

} // namespace TestSupport
