// SPDX-License-Identifier: GPL-3.0-or-later
// The data that ships with the game, read through the program's own loaders: every gameboard,
// every language and its recordings, the icons, the credits and the About box.
#include "elementrender.h"
#include "playground.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "toplevel.h"

#include <QAction>
#include <QAudioOutput>
#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QMediaPlayer>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <memory>
#include <vector>

using namespace TestSupport;

namespace {

// The catalogues list the folders this way too (case-insensitive pattern, sorted by name).
QStringList listed(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({ pattern });
}

QDomElement readRoot(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": cannot be opened");
        return {};
    }
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(&file, &message, &line)) {
        *error = QStringLiteral("%1:%2: %3").arg(path).arg(line).arg(message);
        return {};
    }
    return document.documentElement();
}

QList<QDomElement> elementsNamed(const QDomElement &root, const QString &tag)
{
    QList<QDomElement> elements;
    const QDomNodeList nodes = root.elementsByTagName(tag);
    for (int i = 0; i < nodes.count(); ++i)
        elements.append(nodes.at(i).toElement());
    return elements;
}

// Every sound name that some shipped gameboard gives a palette object.
QStringList allGameboardSounds()
{
    QSet<QString> sounds;
    for (const QString &theme : listed(picsFolder(), QStringLiteral("*.theme"))) {
        QString error;
        const QDomElement root = readRoot(picsFolder() + theme, &error);
        for (const QDomElement &object : elementsNamed(root, QStringLiteral("object")))
            sounds.insert(object.attribute(QStringLiteral("sound")));
    }
    QStringList result(sounds.cbegin(), sounds.cend());
    result.sort();
    return result;
}

struct ShippedSoundTheme
{
    QString displayName;
    QMap<QString, QString> files; // sound name -> file, relative to the sounds folder
    QStringList problems;
};

ShippedSoundTheme readSoundTheme(const QString &languageFile)
{
    ShippedSoundTheme theme;
    QString error;
    const QDomElement root = readRoot(soundsFolder() + languageFile, &error);
    if (root.isNull()) {
        theme.problems.append(error);
        return theme;
    }
    theme.displayName = root.attribute(QStringLiteral("name"));
    for (const QDomElement &sound : elementsNamed(root, QStringLiteral("sound"))) {
        const QString name = sound.attribute(QStringLiteral("name"));
        const QString file = sound.attribute(QStringLiteral("file"));
        if (name.isEmpty())
            theme.problems.append(QStringLiteral("a sound without a name"));
        else if (theme.files.contains(name))
            theme.problems.append(name
                                  + QStringLiteral(": listed twice, the second is never used"));
        else
            theme.files.insert(name, file);
        // A recording in another language's folder would be spoken in the wrong language.
        if (!file.startsWith(theme.displayName + QLatin1Char('/')))
            theme.problems.append(name + QStringLiteral(": file outside the language's folder: ")
                                  + file);
    }
    return theme;
}

struct ToolRun
{
    QString file;
    QString program;
    QStringList arguments;
    int exitCode = -1;
    QString output;
};

// Runs the tools a few at a time, as many as there are cores; each run is a small file.
void runAll(std::vector<ToolRun> &runs)
{
    const size_t width = size_t(qMax(2, QThread::idealThreadCount()));
    std::vector<std::unique_ptr<QProcess>> processes(runs.size());
    auto finish = [&](size_t i) {
        QProcess &process = *processes[i];
        if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
            runs[i].exitCode = process.exitCode();
        runs[i].output = QString::fromUtf8(process.readAll());
        processes[i].reset();
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        processes[i] = std::make_unique<QProcess>();
        processes[i]->setProcessChannelMode(QProcess::MergedChannels);
        processes[i]->start(runs[i].program, runs[i].arguments);
        if (i >= width)
            finish(i - width);
    }
    for (size_t i = runs.size() > width ? runs.size() - width : 0; i < runs.size(); ++i)
        finish(i);
}

double soxValue(const QString &output, const QString &label)
{
    const QRegularExpression pattern(QRegularExpression::escape(label)
                                     + QStringLiteral(":\\s*(\\S+)"));
    bool ok = false;
    const double value = pattern.match(output).captured(1).toDouble(&ok);
    return ok ? value : qQNaN();
}

QMenu *menuTitled(TopLevel &window, const QString &title)
{
    const QList<QAction *> actions = window.menuBar()->actions();
    for (QAction *action : actions) {
        if (action->menu() && action->text() == title)
            return action->menu();
    }
    return nullptr;
}

// The debug channel during a gameboard load; the loader's only diagnostic is written there.
QStringList *capturedMessages = nullptr;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (capturedMessages)
        capturedMessages->append(message);
    previousHandler(type, context, message);
}

const QStringList languageNames
    = { QStringLiteral("Deutsch"), QStringLiteral("English"), QStringLiteral("Español"),
        QStringLiteral("Français"), QStringLiteral("Italiano") };

// A recording shorter than this is cut off or empty; longer, it still holds untrimmed silence.
constexpr double shortestRecording = 0.15;
constexpr double longestRecording = 3.0;
// Loudness-normalised speech lies well inside this RMS range (full scale is 1).
constexpr double quietestRms = 0.04;
constexpr double loudestRms = 0.4;
// A palette picture whose rendering covers less than this share of its bounds shows nothing
// much: a missing part or an element the renderer cannot draw.
constexpr double leastCoverage = 0.15;
// Drawings stay lean so that a gameboard loads at once.
constexpr qint64 largestDrawing = 256 * 1024;

} // namespace

class TestShippedData : public QObject
{
    Q_OBJECT

    std::unique_ptr<TopLevel> m_window;
    QStringList m_startMessages;

    PlayGround *playGround()
    {
        return m_window->findChild<PlayGround *>(QStringLiteral("playGround"));
    }

    void gameboardRows()
    {
        QTest::addColumn<QString>("themeFile");
        for (const QString &theme : listed(picsFolder(), QStringLiteral("*.theme")))
            QTest::newRow(qPrintable(theme)) << theme;
    }

    void languageRows()
    {
        QTest::addColumn<QString>("languageFile");
        for (const QString &language : listed(soundsFolder(), QStringLiteral("*.soundtheme")))
            QTest::newRow(qPrintable(language)) << language;
    }

private slots:
    void initTestCase()
    {
        isolateSettings();
        for (const QString &folder : { picsFolder(), soundsFolder(), iconsFolder() })
            QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder + " is not staged"));
        ModalCatcher catcher;
        m_window = std::make_unique<TopLevel>();
        m_startMessages = catcher.texts();
        // Nothing of this test should be heard.
        auto player = m_window->findChild<SpeechPlayer *>()->mediaObject();
        QVERIFY(player && player->audioOutput());
        player->audioOutput()->setMuted(true);
    }

    void cleanupTestCase() { m_window.reset(); }

    // A first start on the shipped data shows the default gameboard without any message.
    void firstStart()
    {
        QVERIFY2(m_startMessages.isEmpty(), qPrintable(m_startMessages.join(QLatin1Char('\n'))));
        QCOMPARE(playGround()->currentGameboard(), QStringLiteral("default_theme.theme"));
    }

    void gameboardMenu()
    {
        QMenu *menu = menuTitled(*m_window, QStringLiteral("Game &Board"));
        QVERIFY(menu);
        const QList<QAction *> entries = menu->actions();
        QCOMPARE(entries.size(), 4);
        QCOMPARE(entries.size(), listed(picsFolder(), QStringLiteral("*.theme")).size());
        QSet<QString> texts, mnemonics, files;
        for (QAction *entry : entries) {
            QVERIFY2(entry->isEnabled(), qPrintable(entry->text()));
            QVERIFY2(!entry->text().isEmpty(), qPrintable(entry->data().toString()));
            texts.insert(entry->text());
            mnemonics.insert(QKeySequence::mnemonic(entry->text()).toString());
            files.insert(entry->data().toString());
        }
        QCOMPARE(texts.size(), entries.size());
        // Each entry can be reached by its own letter.
        QVERIFY(!mnemonics.contains(QString()));
        QCOMPARE(mnemonics.size(), entries.size());
        QVERIFY(files.contains(QStringLiteral("default_theme.theme")));
    }

    void speechMenu()
    {
        QMenu *menu = menuTitled(*m_window, QStringLiteral("&Speech"));
        QVERIFY(menu);
        QList<QAction *> entries = menu->actions();
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries.takeFirst()->text(), QStringLiteral("&No Sound"));
        QCOMPARE(entries.size(), listed(soundsFolder(), QStringLiteral("*.soundtheme")).size());
        QStringList texts;
        // Each entry, and No Sound, can be reached by a letter of its own.
        QSet<QString> mnemonics { QStringLiteral("Alt+N") };
        for (QAction *entry : entries) {
            // The shipped names have no ampersand: the one in the text marks the mnemonic.
            const QString name = QString(entry->text()).remove(QLatin1Char('&'));
            // A disabled entry means the language's folder is missing.
            QVERIFY2(entry->isEnabled(), qPrintable(name));
            QVERIFY2(QFileInfo(soundsFolder() + name).isDir(), qPrintable(name));
            texts.append(name);
            mnemonics.insert(QKeySequence::mnemonic(entry->text()).toString());
        }
        QVERIFY(!mnemonics.contains(QString()));
        QCOMPARE(mnemonics.size(), entries.size() + 1);
        texts.sort();
        QCOMPARE(texts, languageNames);
    }

    void gameboard_data() { gameboardRows(); }

    // The theme parses, loads through the program, and every object is on the palette.
    void gameboard()
    {
        QFETCH(QString, themeFile);
        QString error;
        const QDomElement root = readRoot(picsFolder() + themeFile, &error);
        QVERIFY2(!root.isNull(), qPrintable(error));
        QVERIFY(!root.attribute(QStringLiteral("name")).isEmpty());
        const QString drawing = root.attribute(QStringLiteral("gameboard"));
        QVERIFY(!drawing.isEmpty());
        QVERIFY2(QFileInfo(picsFolder() + drawing).size() <= largestDrawing, qPrintable(drawing));
        // An unreadable colour would silently give white.
        const QString bgcolor = root.attribute(QStringLiteral("bgcolor"));
        QVERIFY2(QColor::isValidColor(bgcolor), qPrintable(bgcolor));

        QStringList messages;
        capturedMessages = &messages;
        previousHandler = qInstallMessageHandler(captureMessage);
        const bool loaded = playGround()->loadGameboard(themeFile);
        qInstallMessageHandler(previousHandler);
        capturedMessages = nullptr;
        QVERIFY(loaded);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
        QCOMPARE(playGround()->currentGameboard(), themeFile);
        QCOMPARE(playGround()->backgroundBrush().color(), QColor(bgcolor));

        // Enough pictures to choose from, few enough to scan.
        const QList<QDomElement> objects = elementsNamed(root, QStringLiteral("object"));
        QVERIFY2(objects.size() >= 20 && objects.size() <= 40,
                 qPrintable(QString::number(objects.size())));
        QStringList problems;
        QSet<QString> ids;
        for (const QDomElement &object : objects) {
            const QString id = object.attribute(QStringLiteral("name"));
            if (ids.contains(id))
                problems.append(id + QStringLiteral(": listed twice"));
            ids.insert(id);
            if (!playGround()->renderer()->elementExists(id))
                problems.append(id + QStringLiteral(": no such element"));
            const QString sound = object.attribute(QStringLiteral("sound"));
            if (sound.isEmpty())
                problems.append(id + QStringLiteral(": no sound name"));
            if (playGround()->palette().value(id).sound != sound)
                problems.append(id + QStringLiteral(": not on the palette with its sound"));
            const double scale = playGround()->palette().value(id).scale;
            if (!(scale > 0) || !qIsFinite(scale))
                problems.append(id + QStringLiteral(": scale ")
                                + object.attribute(QStringLiteral("scale")));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(playGround()->palette().size(), objects.size());
    }

    void layout_data() { gameboardRows(); }

    // Where the background area and the palette pictures lie, as the program finds them.
    void layout()
    {
        QFETCH(QString, themeFile);
        QVERIFY(playGround()->loadGameboard(themeFile));
        QSvgRenderer *renderer = playGround()->renderer();
        const QRectF drawing(QPointF(0, 0), QSizeF(renderer->defaultSize()));
        QVERIFY(!drawing.isEmpty());
        QVERIFY(renderer->elementExists(QStringLiteral("background")));
        const QRectF area = playGround()->backgroundRect();
        QVERIFY(!area.isEmpty());
        QVERIFY2(drawing.contains(area), qPrintable(themeFile));
        // The bounds that the program uses leave out the transforms of enclosing groups; with
        // such a group the picture would be drawn elsewhere than it is clicked.
        QVERIFY(renderer->transformForElement(QStringLiteral("background")).isIdentity());

        QStringList problems;
        const QMap<QString, PaletteObject> &palette = playGround()->palette();
        for (auto it = palette.cbegin(); it != palette.cend(); ++it) {
            const QString &id = it.key();
            const QRectF bounds = renderer->boundsOnElement(id);
            if (bounds.isEmpty() || !drawing.contains(bounds))
                problems.append(id + QStringLiteral(": not inside the drawing"));
            if (bounds.intersects(area))
                problems.append(id + QStringLiteral(": overlaps the background area"));
            if (!renderer->transformForElement(id).isIdentity())
                problems.append(id + QStringLiteral(": inside a transformed group"));
            for (auto other = std::next(it); other != palette.cend(); ++other) {
                if (bounds.intersects(renderer->boundsOnElement(other.key())))
                    problems.append(id + QStringLiteral(" overlaps ") + other.key());
            }
            // A placed copy that is larger than the area can never be seen whole.
            const double scale = playGround()->palette().value(id).scale;
            if (bounds.width() * scale > area.width() || bounds.height() * scale > area.height())
                problems.append(id + QStringLiteral(": placed copy larger than the area"));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void palettePictures_data() { gameboardRows(); }

    // Each palette picture draws something: no element the renderer cannot draw.
    void palettePictures()
    {
        QFETCH(QString, themeFile);
        QVERIFY(playGround()->loadGameboard(themeFile));
        QSvgRenderer *renderer = playGround()->renderer();
        QStringList problems;
        const QList<QString> ids = playGround()->palette().keys();
        for (const QString &id : ids) {
            const QSizeF bounds = renderer->boundsOnElement(id).size();
            const QSize size
                = bounds.scaled(64, 64, Qt::KeepAspectRatio).toSize().expandedTo({ 1, 1 });
            const QImage image
                = renderElement(*renderer, id, QSizeF(size), QPainter::TextAntialiasing)
                      .convertToFormat(QImage::Format_ARGB32);
            qsizetype covered = 0;
            for (int y = 0; y < image.height(); ++y) {
                const auto line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    covered += qAlpha(line[x]) > 0;
            }
            const double share = double(covered) / (image.width() * image.height());
            if (share < leastCoverage)
                problems.append(id + QStringLiteral(": covers %1 of its bounds").arg(share));
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void language_data() { languageRows(); }

    // Every sound name of every gameboard is spoken in this language, through the program.
    void language()
    {
        QFETCH(QString, languageFile);
        ShippedSoundTheme theme = readSoundTheme(languageFile);
        QVERIFY2(languageNames.contains(theme.displayName), qPrintable(theme.displayName));
        QVERIFY2(QFileInfo(soundsFolder() + theme.displayName).isDir(),
                 qPrintable(theme.displayName + " has no folder"));

        ModalCatcher catcher;
        m_window->selectLanguage(languageFile);
        QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.texts().join(QLatin1Char('\n'))));
        QVERIFY(m_window->soundEnabled());
        auto player = m_window->findChild<SpeechPlayer *>()->mediaObject();
        const QStringList sounds = allGameboardSounds();
        QVERIFY(!sounds.isEmpty());
        for (const QString &sound : sounds) {
            player->setSource(QUrl());
            m_window->playSound(sound);
            const QString spoken = player->source().toLocalFile();
            player->stop();
            if (!theme.files.contains(sound))
                theme.problems.append(sound + QStringLiteral(": missing"));
            else if (spoken != soundsFolder() + theme.files.value(sound))
                theme.problems.append(sound + QStringLiteral(": not played (") + spoken
                                      + QLatin1Char(')'));
        }
        QVERIFY2(theme.problems.isEmpty(), qPrintable(theme.problems.join(QLatin1Char('\n'))));
    }

    void recordings_data() { languageRows(); }

    // Every recording exists, decodes whole, is found by the media back end the game plays
    // through (GStreamer), and sounds like a trimmed, normalised word.
    void recordings()
    {
        QFETCH(QString, languageFile);
        const ShippedSoundTheme theme = readSoundTheme(languageFile);
        QVERIFY(!theme.files.isEmpty());
        const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
        const QString discoverer
            = QStandardPaths::findExecutable(QStringLiteral("gst-discoverer-1.0"));
        QVERIFY2(!sox.isEmpty(), "sox is missing (Debian packages sox, libsox-fmt-all)");
        QVERIFY2(!discoverer.isEmpty(),
                 "gst-discoverer-1.0 is missing (Debian package gstreamer1.0-plugins-base-apps)");

        QStringList problems;
        std::vector<ToolRun> runs;
        QSet<QString> named;
        for (const QString &file : theme.files) {
            const QString path = soundsFolder() + file;
            named.insert(QFileInfo(path).fileName());
            if (!QFileInfo(path).isFile()) {
                problems.append(file + QStringLiteral(": missing"));
                continue;
            }
            runs.push_back({ file, sox, { path, QStringLiteral("-n"), QStringLiteral("stat") } });
            runs.push_back({ file, discoverer, { path } });
        }
        // Files that no entry names are dead weight, often a renamed picture's old recording.
        const QStringList present = QDir(soundsFolder() + theme.displayName).entryList(QDir::Files);
        for (const QString &file : present) {
            if (!named.contains(file))
                problems.append(theme.displayName + QLatin1Char('/') + file
                                + QStringLiteral(": not named by ") + languageFile);
        }

        runAll(runs);
        const QRegularExpression duration(QStringLiteral("Duration: (\\d+):(\\d+):([\\d.]+)"));
        for (const ToolRun &run : runs) {
            if (run.program == sox) {
                const double length = soxValue(run.output, QStringLiteral("Length (seconds)"));
                const double rms = soxValue(run.output, QStringLiteral("RMS     amplitude"));
                if (run.exitCode != 0
                    || !(length >= shortestRecording && length <= longestRecording)
                    || !(rms >= quietestRms && rms <= loudestRms))
                    problems.append(QStringLiteral("%1: sox: exit %2, %3 s, RMS %4")
                                        .arg(run.file)
                                        .arg(run.exitCode)
                                        .arg(length)
                                        .arg(rms));
            } else {
                const QRegularExpressionMatch match = duration.match(run.output);
                const double seconds = match.captured(1).toDouble() * 3600
                    + match.captured(2).toDouble() * 60 + match.captured(3).toDouble();
                if (run.exitCode != 0 || !match.hasMatch() || !(seconds > 0)
                    || !run.output.contains(QStringLiteral("audio #"))
                    || run.output.contains(QStringLiteral("error"), Qt::CaseInsensitive))
                    problems.append(run.file + QStringLiteral(": gst-discoverer: ")
                                    + run.output.simplified().right(200));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A folder copied from another language would speak the wrong words.
    void recordingsDifferAcrossLanguages()
    {
        QMap<QByteArray, QString> seen; // content hash -> first file with it
        QStringList problems;
        for (const QString &language : listed(soundsFolder(), QStringLiteral("*.soundtheme"))) {
            for (const QString &file : readSoundTheme(language).files) {
                QFile audio(soundsFolder() + file);
                if (!audio.open(QIODevice::ReadOnly))
                    continue; // reported by recordings()
                const QByteArray hash
                    = QCryptographicHash::hash(audio.readAll(), QCryptographicHash::Sha256);
                if (seen.contains(hash))
                    problems.append(file + QStringLiteral(" is the same recording as ")
                                    + seen.value(hash));
                else
                    seen.insert(hash, file);
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void icons_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name :
             { "document-new", "document-save", "document-open", "document-print",
               "application-exit", "edit-undo", "edit-redo", "view-fullscreen" })
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void icons()
    {
        QFETCH(QString, name);
        for (int size : { 16, 24, 32 }) {
            const QString path = iconsFolder() + QStringLiteral("%1-%2.png").arg(name).arg(size);
            const QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
            QCOMPARE(image.size(), QSize(size, size));
        }
    }

    void credits_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("licence");
        QTest::newRow("pictures") << "Twemoji"
                                  << "CC-BY 4.0";
        QTest::newRow("icons") << "Adwaita"
                               << "CC BY-SA 3.0";
        QTest::newRow("voices") << "eSpeak NG"
                                << "GPL-3.0-or-later";
    }

    // Each source is credited together with its licence, in one section.
    void credits()
    {
        QFETCH(QString, source);
        QFETCH(QString, licence);
        QFile file(QStringLiteral(BLIPBUDDY_CREDITS_FILE));
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), BLIPBUDDY_CREDITS_FILE);
        const QStringList sections
            = QString::fromUtf8(file.readAll()).split(QStringLiteral("\n## "));
        bool credited = false;
        for (const QString &section : sections)
            credited = credited || (section.contains(source) && section.contains(licence));
        QVERIFY2(credited, qPrintable(source + " with " + licence));
    }

    // Every drawing and every voice folder that ships is named in the credits.
    void creditsNameShippedFiles()
    {
        QFile file(QStringLiteral(BLIPBUDDY_CREDITS_FILE));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString credits = QString::fromUtf8(file.readAll());
        QStringList missing;
        for (const QString &drawing : listed(picsFolder(), QStringLiteral("*.svg"))) {
            if (!credits.contains(drawing))
                missing.append(drawing);
        }
        for (const QString &folder :
             QDir(soundsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (!credits.contains(folder + QLatin1Char('/')))
                missing.append(folder + QLatin1Char('/'));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    void aboutBox()
    {
        ModalCatcher catcher;
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "aboutApplication"));
        QCOMPARE(catcher.messages.size(), 1);
        QCOMPARE(catcher.messages.at(0).title, QStringLiteral("Blip Buddy"));
        const QStringList lines = catcher.messages.at(0).text.split(QStringLiteral("<br>"));
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines.at(0).contains(QStringLiteral("Blip Buddy")));
        QVERIFY2(lines.at(1).contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(lines.at(1)));
        // The icon set and the pictures, each with its licence, as in the credits.
        for (const char *credit : { "Adwaita", "CC BY-SA 3.0", "Twemoji", "CC-BY 4.0" })
            QVERIFY2(lines.at(2).contains(QLatin1String(credit)), credit);
        QCOMPARE(lines.at(3), QStringLiteral("1.0.2"));
        QCOMPARE(lines.at(3), QStringLiteral(BLIPBUDDY_VERSION));
    }
};

QTEST_MAIN(TestShippedData)
#include "tst_shippeddata.moc"
