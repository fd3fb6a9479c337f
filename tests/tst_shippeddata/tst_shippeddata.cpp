// SPDX-License-Identifier: GPL-3.0-or-later
// The data that ships with the game, read through the program's own loaders: every gameboard,
// every language and its recordings, the icons, the credits and the About box.
#include "catalogue.h"
#include "elementrender.h"
#include "languagematch.h"
#include "playground.h"
#include "programtranslator.h"
#include "recordinglevels.h"
#include "soundfiledecoder.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "toplevel.h"
#include "windowfixture.h"

#include <QAction>
#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTest>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

using namespace TestSupport;
using namespace Qt::StringLiterals;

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

// The palette ids of every shipped gameboard, by theme file.
QMap<QString, QSet<QString>> picturesByBoard()
{
    QMap<QString, QSet<QString>> boards;
    for (const QString &theme : listed(picsFolder(), QStringLiteral("*.theme"))) {
        QString error;
        const QDomElement root = readRoot(picsFolder() + theme, &error);
        QSet<QString> &ids = boards[theme];
        for (const QDomElement &object : elementsNamed(root, QStringLiteral("object")))
            ids.insert(object.attribute(QStringLiteral("name")));
    }
    return boards;
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor &colour)
{
    auto linear
        = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The alpha-weighted average colour of what an element paints.
QColor averageColour(QSvgRenderer &renderer, const QString &id)
{
    QImage image(96, 96, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, id, QRectF(0, 0, 96, 96));
    painter.end();
    double red = 0, green = 0, blue = 0, weight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red += c.redF() * c.alphaF();
            green += c.greenF() * c.alphaF();
            blue += c.blueF() * c.alphaF();
            weight += c.alphaF();
        }
    }
    if (weight <= 0)
        return {};
    return QColor::fromRgbF(float(red / weight), float(green / weight), float(blue / weight));
}

// The colour that surrounds a box on the whole drawing: the most frequent one on a ring just
// outside it, which is the tile a palette picture sits on.
QColor surroundingColour(const QImage &drawing, const QRectF &box, double margin)
{
    QMap<QRgb, int> counts;
    const QRectF ring = box.adjusted(-margin, -margin, margin, margin);
    for (double t = 0; t <= 1.0; t += 0.01) {
        const double x = ring.left() + t * ring.width();
        const double y = ring.top() + t * ring.height();
        for (const QPointF &p : { QPointF(x, ring.top()), QPointF(x, ring.bottom()),
                                  QPointF(ring.left(), y), QPointF(ring.right(), y) }) {
            const QPoint pixel = p.toPoint();
            if (drawing.rect().contains(pixel))
                ++counts[drawing.pixel(pixel)];
        }
    }
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    }
    return QColor::fromRgb(best);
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
    QMap<QString, QString> texts; // file -> the word shown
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
        theme.texts.insert(file, sound.attribute(QStringLiteral("text")));
        // A recording in another language's folder would be spoken in the wrong language.
        if (!file.startsWith(theme.displayName + QLatin1Char('/')))
            theme.problems.append(name + QStringLiteral(": file outside the language's folder: ")
                                  + file);
    }
    return theme;
}

struct ToolRun
{
    enum Kind { Stat, Samples };
    Kind kind;
    QString file;
    QString program;
    QStringList arguments;
    int exitCode = -1;
    QString output {}; // {}: a run is listed before it has any
    QByteArray samples {}; // Samples: the decoded stdout, apart from any message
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
        if (runs[i].kind == ToolRun::Samples) {
            runs[i].samples = process.readAllStandardOutput();
            runs[i].output = QString::fromUtf8(process.readAllStandardError());
        } else {
            runs[i].output = QString::fromUtf8(process.readAll());
        }
        processes[i].reset();
    };
    for (size_t i = 0; i < runs.size(); ++i) {
        processes[i] = std::make_unique<QProcess>();
        processes[i]->setProcessChannelMode(runs[i].kind == ToolRun::Samples
                                                ? QProcess::SeparateChannels
                                                : QProcess::MergedChannels);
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

// The debug channel during a gameboard load; the loader's only diagnostic is written there.
QStringList *capturedMessages = nullptr;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (capturedMessages)
        capturedMessages->append(message);
    previousHandler(type, context, message);
}

struct ShippedLanguage
{
    const char *file;
    const char *name; // the Speech menu's entry and the folder
    const char *code; // BCP-47, for choosing the theme of the desktop's language
};
const ShippedLanguage shippedLanguages[] = {
    { "deutsch.soundtheme", "Deutsch", "de" },   { "english.soundtheme", "English", "en" },
    { "espanol.soundtheme", "Español", "es" },   { "francais.soundtheme", "Français", "fr" },
    { "italiano.soundtheme", "Italiano", "it" }, { "nederlands.soundtheme", "Nederlands", "nl" },
    { "polski.soundtheme", "Polski", "pl" },     { "portugues.soundtheme", "Português", "pt" },
    { "svenska.soundtheme", "Svenska", "sv" },   { "turkce.soundtheme", "Türkçe", "tr" },
    { "arabic.soundtheme", "العربية", "ar" },    { "greek.soundtheme", "Ελληνικά", "el" },
    { "russian.soundtheme", "Русский", "ru" },   { "ukrainian.soundtheme", "Українська", "uk" },
    { "hindi.soundtheme", "हिन्दी", "hi" },       { "chinese.soundtheme", "中文", "zh" },
    { "romana.soundtheme", "Română", "ro" },     { "cestina.soundtheme", "Čeština", "cs" },
    { "magyar.soundtheme", "Magyar", "hu" },     { "suomi.soundtheme", "Suomi", "fi" },
};

QStringList shippedLanguageNames()
{
    QStringList names;
    for (const ShippedLanguage &language : shippedLanguages)
        names.append(QString::fromUtf8(language.name));
    names.sort();
    return names;
}

constexpr int sampleRate = RecordingLevels::sampleRate;
// One loudness for every word (tools/voices/make_voices.sh aims at -20 LUFS) and headroom
// for the decoder and the mixer.
constexpr double wordLoudness = -20;
constexpr double loudnessTolerance = 2;
constexpr double highestTruePeak = -1;

// The game decodes every recording itself, as sox (through libvorbisfile) does to a
// sample's rounding, and in the format its stream is opened in before the first word:
// otherwise that word waits for a new stream.
QStringList gameDecoderProblems(const QString &path, const QByteArray &soxSamples)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { QStringLiteral("cannot be read") };
    QString error;
    const std::unique_ptr<SoundFileDecoder> decoder
        = SoundFileDecoder::open(file.readAll(), &error);
    if (!decoder)
        return { QStringLiteral("the game's decoder cannot open it: ") + error };
    if (decoder->sampleRate() != sampleRate || decoder->channelCount() != 1)
        return { QStringLiteral("%1 Hz, %2 channels, not %3 Hz mono")
                     .arg(decoder->sampleRate())
                     .arg(decoder->channelCount())
                     .arg(sampleRate) };
    const qsizetype expected = soxSamples.size() / 2;
    std::vector<float> pcm(size_t(expected) + 16384);
    qsizetype samples = 0;
    while (qsizetype got = decoder->read(reinterpret_cast<char *>(pcm.data() + samples),
                                         qsizetype(pcm.size() - samples) * 4))
        samples += got / 4;
    if (samples != expected)
        return { QStringLiteral("the game decodes %1 samples, sox %2").arg(samples).arg(expected) };
    const auto *theirs = reinterpret_cast<const qint16 *>(soxSamples.constData());
    for (qsizetype i = 0; i < samples; ++i) {
        const double ours = double(pcm[size_t(i)]) * 32768;
        if (std::abs(ours - theirs[i]) > 1.5)
            return { QStringLiteral("sample %1 differs from sox's: %2 against %3")
                         .arg(i)
                         .arg(ours)
                         .arg(theirs[i]) };
    }
    return {};
}

QStringList levelProblems(const QByteArray &pcm)
{
    QStringList problems = RecordingLevels::endsProblems(pcm);
    const double loudness = RecordingLevels::loudness(pcm);
    if (std::abs(loudness - wordLoudness) > loudnessTolerance)
        problems.append(QStringLiteral("loudness %1 LUFS").arg(loudness, 0, 'f', 1));
    const double peak = RecordingLevels::truePeak(pcm);
    if (peak > highestTruePeak)
        problems.append(QStringLiteral("true peak %1 dBTP").arg(peak, 0, 'f', 2));
    return problems;
}

// Samples of a synthetic word: silence, a tone, then a decay of some length.
QByteArray syntheticWord(double leadSeconds, double toneSeconds, double decaySeconds,
                         double trailSeconds, double amplitude = 29000, double frequency = 220)
{
    QByteArray pcm;
    auto append = [&](double seconds, auto amplitudeAt) {
        const int n = qRound(seconds * sampleRate);
        for (int i = 0; i < n; ++i) {
            const double a = amplitudeAt(double(i) / qMax(1, n));
            const auto sample
                = qint16(qRound(a * amplitude * std::sin(i * 2 * M_PI * frequency / sampleRate)));
            pcm.append(reinterpret_cast<const char *>(&sample), sizeof sample);
        }
    };
    append(leadSeconds, [](double) { return 0.0; });
    append(toneSeconds, [](double) { return 1.0; });
    append(decaySeconds, [](double t) { return std::pow(1 - t, 4); });
    append(trailSeconds, [](double) { return 0.0; });
    return pcm;
}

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
constexpr qint64 largestDrawing = qint64(256) * 1024;
// Enough worlds and pictures that a child does not exhaust them in an afternoon, and few enough
// pictures per board to see them all at once, each board a world of its own.
constexpr int shippedBoards = 16;
constexpr int leastPictures = 500;
constexpr int leastDifferentPictures = 450;
constexpr int fewestPerBoard = 25;
constexpr int mostPerBoard = 40;
constexpr int leastOwnPerBoard = 20;
// A palette tile a four-year-old's finger hits: at least this many pixels each way in the
// default window on a 1920x1080 screen, which is half the screen (TopLevel's start size).
constexpr int smallestTilePixels = 44;
const QSize defaultWindow(960, 540);
// Menu bar plus toolbar, at least: desktop styles and fonts vary, so the measured chrome is not
// trusted below this.
constexpr int leastChromePixels = 64;
// The painted part of a picture spans at least this share of its box, its larger way.
constexpr double leastFill = 0.8;
// WCAG contrast of a tile against its picture's average colour; Garden's grey cloud on its pale
// tile was 1.2.
constexpr double leastContrast = 2.0;

// A picture as a child sees it from afar: its element shrunk to a few pixels each way (a
// smooth scale: each pixel is the average of its part of the picture, alpha included).
constexpr int thumbnailPixels = 6;
constexpr double leastThumbnailDistance = 0.06;

QImage thumbnail(QSvgRenderer &renderer, const QString &id)
{
    return renderElement(renderer, id, QSizeF(96, 96), QPainter::Antialiasing)
        .convertToFormat(QImage::Format_ARGB32)
        .scaled(thumbnailPixels, thumbnailPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// How unlike two thumbnails are, 0 (the same) to 1: the mean distance in RGB (over mid grey, so
// that neither white nor black pictures look alike for their colour alone) of the pixels that
// either picture paints.
double thumbnailDistance(const QImage &a, const QImage &b)
{
    auto over = [](QRgb p, int channel) {
        const double alpha = qAlpha(p) / 255.0;
        return channel * alpha + 128 * (1 - alpha);
    };
    double sum = 0;
    int painted = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAlpha(p) < 26 && qAlpha(q) < 26)
                continue;
            const double dr = over(p, qRed(p)) - over(q, qRed(q));
            const double dg = over(p, qGreen(p)) - over(q, qGreen(q));
            const double db = over(p, qBlue(p)) - over(q, qBlue(q));
            sum += std::sqrt(dr * dr + dg * dg + db * db) / (255 * std::sqrt(3.0));
            ++painted;
        }
    }
    return painted ? sum / painted : 0;
}

} // namespace

class TestShippedData : public QObject
{
    Q_OBJECT

    std::unique_ptr<TopLevel> m_window;
    QStringList m_startMessages;

    PlayGround *playGround() { return playGroundOf(*m_window); }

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
            QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder + u" is not staged"_s));
        // Nothing of this test should be heard: no sound server for the words' stream.
        qputenv("PULSE_SERVER", "unix:" + QFile::encodeName(QDir::currentPath()) + "/no-server");
        ModalCatcher catcher;
        m_window = std::make_unique<TopLevel>();
        m_startMessages = catcher.texts();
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
        QCOMPARE(entries.size(), shippedBoards);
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

    void gameboardNames_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : ProgramTranslator::shippedLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // Every shipped gameboard is named in each of the program's languages: the open window's
    // Game Board menu shows the names as the language is chosen, each reached by a letter of
    // its own and in the order of the names as shown (the menu sorts by the text with its "&",
    // so each name starts with its letter), and the English ones again once it is gone.
    void gameboardNames()
    {
        QFETCH(QString, language);
        // Words the language shares with English.
        const QHash<QString, QStringList> sameAsEnglish { { u"fr"_s, { u"jungle.theme"_s } },
                                                          { u"it"_s, { u"picnic.theme"_s } },
                                                          { u"nl"_s, { u"jungle.theme"_s } },
                                                          { u"ro"_s, { u"picnic.theme"_s } } };
        // A row that failed left its catalogue's change behind.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QMenu *menu = menuTitled(*m_window, QStringLiteral("Game &Board"));
        QVERIFY(menu);
        const auto textsByFile = [menu] {
            QMap<QString, QString> texts;
            for (QAction *entry : menu->actions())
                texts.insert(entry->data().toString(), entry->text());
            return texts;
        };
        const QMap<QString, QString> english = textsByFile();
        // Found as the window finds it ("zh" names the board for the "zh_CN" catalogue).
        for (const Catalogue::Entry &entry : Catalogue::scan(picsFolder(), u".theme"_s))
            QVERIFY2(LanguageMatch::firstMatch({ language }, entry.localNames.keys()) >= 0,
                     qPrintable(entry.fileName));
        {
            const ProgramTranslator translator({ language });
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
            const QMap<QString, QString> shown = textsByFile();
            QCOMPARE(shown.keys(), english.keys());
            QSet<QString> mnemonics;
            for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
                if (it.value() == english.value(it.key())
                    && !sameAsEnglish.value(language).contains(it.key()))
                    QFAIL(qPrintable(u"still English: "_s + it.value()));
                mnemonics.insert(QKeySequence::mnemonic(it.value()).toString());
            }
            QVERIFY(!mnemonics.contains(QString()));
            QCOMPARE(mnemonics.size(), shown.size());
            QStringList inMenu;
            for (QAction *entry : menu->actions())
                inMenu.append(entry->iconText());
            QStringList sorted = inMenu;
            sorted.sort();
            QCOMPARE(inMenu, sorted);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(textsByFile(), english);
    }

    void speechMenu()
    {
        QMenu *menu = menuTitled(*m_window, QStringLiteral("&Speech"));
        QVERIFY(menu);
        QList<QAction *> entries = menu->actions();
        QVERIFY(!entries.isEmpty());
        QCOMPARE(entries.takeFirst()->text(), QStringLiteral("&No Sound"));
        QCOMPARE(entries.takeLast()->text(), QStringLiteral("&Record Names..."));
        QVERIFY(entries.takeLast()->isSeparator());
        QCOMPARE(entries.takeLast()->text().remove(QLatin1Char('&')),
                 QStringLiteral("Sound Effects"));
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
        QCOMPARE(texts, shippedLanguageNames());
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
        QVERIFY2(objects.size() >= fewestPerBoard && objects.size() <= mostPerBoard,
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

    // Sixteen worlds, at least 500 pictures on their palettes and 450 different ones.
    void boardCollection()
    {
        const QMap<QString, QSet<QString>> boards = picturesByBoard();
        QCOMPARE(boards.size(), shippedBoards);
        QSet<QString> all;
        qsizetype onPalettes = 0;
        for (const QSet<QString> &ids : boards) {
            all.unite(ids);
            onPalettes += ids.size();
        }
        QVERIFY2(onPalettes >= leastPictures, qPrintable(QString::number(onPalettes)));
        QVERIFY2(all.size() >= leastDifferentPictures, qPrintable(QString::number(all.size())));
    }

    void ownPictures_data() { gameboardRows(); }

    // Pictures may repeat where they fit, but a board is not a copy of the others.
    void ownPictures()
    {
        QFETCH(QString, themeFile);
        const QMap<QString, QSet<QString>> boards = picturesByBoard();
        QSet<QString> own = boards.value(themeFile);
        QVERIFY(!own.isEmpty());
        for (auto it = boards.cbegin(); it != boards.cend(); ++it) {
            if (it.key() != themeFile)
                own.subtract(it.value());
        }
        QVERIFY2(own.size() >= leastOwnPerBoard, qPrintable(QString::number(own.size())));
    }

    void paletteTiles_data() { gameboardRows(); }

    // At the default window size every palette picture is a target of 44 px or more each way,
    // its painting fills its box, and the pictures fill the palette column without empty bands.
    void paletteTiles()
    {
        QFETCH(QString, themeFile);
        QVERIFY(playGround()->loadGameboard(themeFile));
        m_window->showNormal();
        m_window->resize(defaultWindow);
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTRY_COMPARE(m_window->size(), defaultWindow);
        QSvgRenderer *renderer = playGround()->renderer();
        const QSizeF drawing = renderer->defaultSize();
        // The scale the view shows the drawing at, as fitInView computes it (2 px margins).
        auto fitScale = [&](const QSize &viewport) {
            return qMin((viewport.width() - 4) / drawing.width(),
                        (viewport.height() - 4) / drawing.height());
        };
        const QSize viewport = playGround()->viewport()->size();
        const int chrome = defaultWindow.height() - viewport.height();
        const double scale = qMin(
            fitScale(viewport), fitScale(viewport - QSize(0, qMax(0, leastChromePixels - chrome))));
        QVERIFY2(qAbs(playGround()->transform().m11() - fitScale(viewport)) < 1e-6,
                 "the view does not fit the drawing as assumed");

        QStringList problems;
        QList<QRectF> boxes;
        const QList<QString> ids = playGround()->palette().keys();
        for (const QString &id : ids) {
            const QRectF box = renderer->boundsOnElement(id);
            boxes.append(box);
            const double pixels = qMin(box.width(), box.height()) * scale;
            if (pixels < smallestTilePixels)
                problems.append(QStringLiteral("%1: %2 px").arg(id).arg(pixels, 0, 'f', 1));
            const QImage image
                = renderElement(*renderer, id, QSizeF(100, 100), QPainter::TextAntialiasing);
            QRect painted;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) > 0)
                        painted |= QRect(x, y, 1, 1);
                }
            }
            const double fill = qMax(painted.width() / double(image.width()),
                                     painted.height() / double(image.height()));
            if (fill < leastFill)
                problems.append(QStringLiteral("%1: paints %2 of its box").arg(id).arg(fill));
        }
        // Empty bands: no strip of the background's height without a picture that is taller
        // than half a picture.
        const QRectF area = playGround()->backgroundRect();
        std::sort(boxes.begin(), boxes.end(),
                  [](const QRectF &a, const QRectF &b) { return a.top() < b.top(); });
        double reached = area.top();
        double band = 0;
        for (const QRectF &box : std::as_const(boxes)) {
            band = qMax(band, box.top() - reached);
            reached = qMax(reached, box.bottom());
        }
        band = qMax(band, area.bottom() - reached);
        if (!boxes.isEmpty() && band > boxes.first().height() / 2)
            problems.append(QStringLiteral("an empty band of %1 units in the palette").arg(band));
        m_window->hide();
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("view scale %1, chrome %2 px\n").arg(scale).arg(chrome)
                            + problems.join(QLatin1Char('\n'))));
    }

    void paletteContrast_data() { gameboardRows(); }

    // Every picture stands out from its tile: no pale picture on a pale tile.
    void paletteContrast()
    {
        QFETCH(QString, themeFile);
        QVERIFY(playGround()->loadGameboard(themeFile));
        QSvgRenderer *renderer = playGround()->renderer();
        QImage drawing(renderer->defaultSize(), QImage::Format_ARGB32);
        drawing.fill(Qt::black);
        QPainter painter(&drawing);
        renderer->render(&painter);
        painter.end();
        QStringList problems;
        const QList<QString> ids = playGround()->palette().keys();
        for (const QString &id : ids) {
            const QColor tile = surroundingColour(drawing, renderer->boundsOnElement(id), 3);
            const QColor picture = averageColour(*renderer, id);
            const double ratio = picture.isValid() ? contrastRatio(tile, picture) : 0;
            if (ratio < leastContrast)
                problems.append(QStringLiteral("%1: %2 on %3, contrast %4")
                                    .arg(id, picture.name(), tile.name())
                                    .arg(ratio, 0, 'f', 2));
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

    void paletteNearTwins_data() { gameboardRows(); }

    // No two pictures of a board look alike at a glance: their thumbnails (a few pixels each
    // way: the gist of a picture, its colours and where they are) differ enough. The elephant
    // and the rhino and hippo of Jungle, the shiny star and the sun of Outer Space were closer
    // than this. (Run with BLIPBUDDY_TWIN_DISTANCES=1 and -maxwarnings 0 for every pair.)
    void paletteNearTwins()
    {
        QFETCH(QString, themeFile);
        QVERIFY(playGround()->loadGameboard(themeFile));
        QSvgRenderer *renderer = playGround()->renderer();
        const QList<QString> ids = playGround()->palette().keys();
        QList<QImage> thumbnails;
        for (const QString &id : ids)
            thumbnails.append(thumbnail(*renderer, id));
        QStringList problems;
        for (qsizetype a = 0; a < ids.size(); ++a) {
            for (qsizetype b = a + 1; b < ids.size(); ++b) {
                const double d = thumbnailDistance(thumbnails.at(a), thumbnails.at(b));
                if (qEnvironmentVariableIsSet("BLIPBUDDY_TWIN_DISTANCES"))
                    qInfo("%s %s %s %.4f", qPrintable(themeFile), qPrintable(ids.at(a)),
                          qPrintable(ids.at(b)), d);
                if (d < leastThumbnailDistance)
                    problems.append(QStringLiteral("%1 and %2: %3")
                                        .arg(ids.at(a), ids.at(b))
                                        .arg(d, 0, 'f', 3));
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void language_data() { languageRows(); }

    // Every sound name of every gameboard is spoken in this language, through the program.
    void language()
    {
        QFETCH(QString, languageFile);
        ShippedSoundTheme theme = readSoundTheme(languageFile);
        QVERIFY2(shippedLanguageNames().contains(theme.displayName), qPrintable(theme.displayName));
        QVERIFY2(QFileInfo(soundsFolder() + theme.displayName).isDir(),
                 qPrintable(theme.displayName + u" has no folder"_s));

        ModalCatcher catcher;
        m_window->selectLanguage(languageFile);
        QVERIFY2(catcher.messages.isEmpty(), qPrintable(catcher.texts().join(QLatin1Char('\n'))));
        QVERIFY(m_window->soundEnabled());
        QSignalSpy words(m_window->findChild<SpeechPlayer *>(), &SpeechPlayer::wordStarted);
        const QStringList sounds = allGameboardSounds();
        QVERIFY(!sounds.isEmpty());
        for (const QString &sound : sounds) {
            words.clear();
            m_window->playSound(sound);
            const QString spoken = words.isEmpty() ? QString() : words.last().at(0).toString();
            if (!theme.files.contains(sound))
                theme.problems.append(sound + QStringLiteral(": missing"));
            else if (spoken != soundsFolder() + theme.files.value(sound))
                theme.problems.append(sound + QStringLiteral(": not played (") + spoken
                                      + QLatin1Char(')'));
        }
        QVERIFY2(theme.problems.isEmpty(), qPrintable(theme.problems.join(QLatin1Char('\n'))));
    }

    void recordings_data() { languageRows(); }

    // Every recording exists, decodes whole (with sox and with the game's own decoder), and
    // sounds like a trimmed, normalised word that is heard at once and
    // dies away instead of being cut off.
    void recordings()
    {
        QFETCH(QString, languageFile);
        const ShippedSoundTheme theme = readSoundTheme(languageFile);
        QVERIFY(!theme.files.isEmpty());
        const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
        QVERIFY2(!sox.isEmpty(), "sox is missing (Debian packages sox, libsox-fmt-all)");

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
            runs.push_back({ ToolRun::Stat,
                             file,
                             sox,
                             { path, QStringLiteral("-n"), QStringLiteral("stat") } });
            runs.push_back(
                { ToolRun::Samples,
                  file,
                  sox,
                  { QStringLiteral("-V1"), path, QStringLiteral("-t"), QStringLiteral("raw"),
                    QStringLiteral("-e"), QStringLiteral("signed"), QStringLiteral("-b"),
                    QStringLiteral("16"), QStringLiteral("-c"), QStringLiteral("1"),
                    QStringLiteral("-r"), QString::number(sampleRate), QStringLiteral("-") } });
        }
        // Files that no entry names are dead weight, often a renamed picture's old recording.
        const QStringList present = QDir(soundsFolder() + theme.displayName).entryList(QDir::Files);
        for (const QString &file : present) {
            if (!named.contains(file))
                problems.append(theme.displayName + QLatin1Char('/') + file
                                + QStringLiteral(": not named by ") + languageFile);
        }

        runAll(runs);
        for (const ToolRun &run : runs) {
            if (run.kind == ToolRun::Samples) {
                QStringList ends = run.exitCode == 0
                    ? levelProblems(run.samples)
                    : QStringList { QStringLiteral("sox cannot decode: ") + run.output };
                if (run.exitCode == 0)
                    ends += gameDecoderProblems(soundsFolder() + run.file, run.samples);
                for (const QString &problem : ends)
                    problems.append(run.file + QStringLiteral(": ") + problem);
            } else if (run.kind == ToolRun::Stat) {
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
            }
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    void languageCode_data()
    {
        QTest::addColumn<QString>("languageFile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("code");
        for (const ShippedLanguage &language : shippedLanguages)
            QTest::newRow(language.file)
                << QString::fromUtf8(language.file) << QString::fromUtf8(language.name)
                << QString::fromLatin1(language.code);
    }

    // Each shipped theme names its language's code, by which the game matches the desktop's
    // language on a first start.
    void languageCode()
    {
        QFETCH(QString, languageFile);
        QFETCH(QString, name);
        QFETCH(QString, code);
        QString error;
        const QDomElement root = readRoot(soundsFolder() + languageFile, &error);
        QVERIFY2(!root.isNull(), qPrintable(error));
        QCOMPARE(root.attribute(QStringLiteral("name")), name);
        QCOMPARE(root.attribute(QStringLiteral("lang")), code);
    }

    // Every theme that ships carries a code of its own: two themes with one code would leave
    // the choice at a first start to the order of the files.
    void languageCodesUnique()
    {
        const QRegularExpression bcp47(QStringLiteral("^[a-z]{2,3}(-[A-Za-z0-9]{2,8})*$"));
        QMap<QString, QString> seen; // code -> theme file
        QStringList problems;
        for (const QString &language : listed(soundsFolder(), QStringLiteral("*.soundtheme"))) {
            QString error;
            const QDomElement root = readRoot(soundsFolder() + language, &error);
            const QString code = root.attribute(QStringLiteral("lang"));
            if (!bcp47.match(code).hasMatch())
                problems.append(language + QStringLiteral(": lang \"") + code
                                + QStringLiteral("\" is no language code ") + error);
            else if (seen.contains(code))
                problems.append(language + QStringLiteral(": lang ") + code
                                + QStringLiteral(" also in ") + seen.value(code));
            else
                seen.insert(code, language);
        }
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(seen.size(), int(std::size(shippedLanguages)));
    }

    void voiceEndsCheck_data()
    {
        QTest::addColumn<QByteArray>("pcm");
        QTest::addColumn<QString>("problem"); // empty: none
        QTest::newRow("quiet lead-in, fades") << syntheticWord(0.005, 0.4, 0.015, 0.03) << "";
        QTest::newRow("onset cut") << syntheticWord(0, 0.4, 0.015, 0.03) << "onset is cut";
        QTest::newRow("late start") << syntheticWord(0.03, 0.4, 0.015, 0.03) << "starts after";
        QTest::newRow("stops at full level") << syntheticWord(0.005, 0.4, 0, 0.03) << "hard ending";
        QTest::newRow("fades to the last sample")
            << syntheticWord(0.005, 0.4, 0.015, 0) << "not end in silence";
        QTest::newRow("silence only") << syntheticWord(0.3, 0, 0, 0) << "nothing reaches";
    }

    // The check that recordings() applies finds what it is for (a tone in place of a word).
    void voiceEndsCheck()
    {
        QFETCH(QByteArray, pcm);
        QFETCH(QString, problem);
        const QStringList problems = RecordingLevels::endsProblems(pcm);
        if (problem.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        else
            QVERIFY2(!problems.filter(problem).isEmpty(),
                     qPrintable(problems.join(QStringLiteral("; "))));
    }

    // The loudness and the true peak are those the standard gives for test tones: a 997 Hz sine
    // at full scale is -3.01 LUFS (the filters designed for 22050 Hz stay within 0.3 dB of the
    // standard's 48 kHz ones there), a tenth of it 20 LU less, and a sine at a quarter of the
    // rate sampled 45 degrees off its crests peaks 3 dB above its samples.
    void levelMeasures()
    {
        const double full = RecordingLevels::loudness(syntheticWord(0, 1, 0, 0, 32767, 997));
        QVERIFY2(std::abs(full + 3.01) < 0.3, qPrintable(QString::number(full)));
        const double tenth = RecordingLevels::loudness(syntheticWord(0, 1, 0, 0, 3276.7, 997));
        QVERIFY2(std::abs(full - tenth - 20) < 0.02, qPrintable(QString::number(tenth)));
        QByteArray offCrest; // a second of it, rising and falling smoothly (no edge rings)
        for (int i = 0; i < sampleRate; ++i) {
            const double window = std::pow(std::sin(M_PI * i / sampleRate), 2);
            const auto sample = qint16(qRound(16384 * window * std::sin(M_PI * i / 2 + M_PI / 4)));
            offCrest.append(reinterpret_cast<const char *>(&sample), sizeof sample);
        }
        const double samplePeakDb = 20 * std::log10(16384 * std::sqrt(0.5) / 32768);
        const double truePeak = RecordingLevels::truePeak(offCrest);
        QVERIFY2(std::abs(truePeak - 20 * std::log10(0.5)) < 0.2 && truePeak > samplePeakDb + 2.5,
                 qPrintable(QString::number(truePeak)));
    }

    // A folder copied from another language would speak the wrong words. The same word in two
    // languages whose voices share one set of phonemes (Russian and Ukrainian банан, слон) is
    // rightly the same recording, and so is a word the two spell apart but say alike.
    void recordingsDifferAcrossLanguages()
    {
        const QSet<QString> spokenAlike { u"Українська/elf.ogg Русский/elf.ogg"_s, // ельф, эльф
                                          u"Українська/fishbowl.ogg Русский/fishbowl.ogg"_s };
        QMap<QByteArray, std::pair<QString, QString>> seen; // content hash -> first file, word
        QStringList problems;
        for (const QString &language : listed(soundsFolder(), QStringLiteral("*.soundtheme"))) {
            const ShippedSoundTheme theme = readSoundTheme(language);
            for (const QString &file : theme.files) {
                QFile audio(soundsFolder() + file);
                if (!audio.open(QIODevice::ReadOnly))
                    continue; // reported by recordings()
                const QByteArray hash
                    = QCryptographicHash::hash(audio.readAll(), QCryptographicHash::Sha256);
                const QString text = theme.texts.value(file);
                if (!seen.contains(hash))
                    seen.insert(hash, { file, text });
                else if (seen.value(hash).second != text
                         && !spokenAlike.contains(file + u' ' + seen.value(hash).first))
                    problems.append(file + QStringLiteral(" is the same recording as ")
                                    + seen.value(hash).first);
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
        QTest::newRow("English voice") << "cmu_us_slt_arctic_hts"
                                       << "BSD-3-Clause";
        QTest::newRow("voice decoder") << "libvorbis"
                                       << "BSD-3-Clause";
        QTest::newRow("sound file library") << "libsndfile"
                                            << "LGPL-2.1-or-later";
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
        QVERIFY2(credited, qPrintable(source + u" with "_s + licence));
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

    // The program's icon, at every size it is drawn in, reaches its windows after the first
    // frame, not before (reading it is no part of the start).
    void iconAfterFirstFrame()
    {
        auto restore = qScopeGuard([] { QApplication::setWindowIcon(QIcon()); });
        TopLevel window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setIconAfterFirstFrame();
        QVERIFY(window.windowIcon().isNull());
        QTRY_VERIFY(!window.windowIcon().isNull());
        const QList<QSize> sizes = window.windowIcon().availableSizes();
        for (const QSize size : { QSize(16, 16), QSize(32, 32), QSize(64, 64) })
            QVERIFY2(sizes.contains(size), qPrintable(QString::number(size.width())));
        QCOMPARE(window.windowIcon().pixmap(QSize(48, 48)).size(), QSize(48, 48));
    }

    void aboutBox()
    {
        ModalCatcher catcher;
        QVERIFY(QMetaObject::invokeMethod(m_window.get(), "aboutApplication"));
        QCOMPARE(catcher.messages.size(), 1);
        QCOMPARE(catcher.messages.at(0).title, QStringLiteral("Blip Buddy"));
        const QStringList lines = catcher.messages.at(0).text.split(QStringLiteral("<br>"));
        QCOMPARE(lines.size(), 6);
        QVERIFY(lines.at(0).contains(QStringLiteral("Blip Buddy")));
        QVERIFY2(lines.at(1).contains(QStringLiteral("GPL-3.0-or-later")), qPrintable(lines.at(1)));
        // The icon set, the pictures and the voices, each with its licence, as in the credits.
        for (const char *credit : { "Adwaita", "CC BY-SA 3.0", "Twemoji", "CC-BY 4.0", "Festival",
                                    "HTS", "eSpeak NG", "GPL-3.0-or-later" })
            QVERIFY2(lines.at(2).contains(QLatin1String(credit)), credit);
        // The voices' decoder, as in the credits.
        for (const char *credit :
             { "libsndfile", "LGPL-2.1-or-later", "libvorbis", "Xiph.Org", "BSD-3-Clause" })
            QVERIFY2(lines.at(3).contains(QLatin1String(credit)), credit);
        // The source the words and the Speech menu's language names were checked against.
        for (const char *credit : { "Unicode CLDR", "Unicode License v3" })
            QVERIFY2(lines.at(4).contains(QLatin1String(credit)), credit);
        QCOMPARE(lines.at(5), QStringLiteral(BLIPBUDDY_VERSION));
    }

    void languageHasProgramTexts_data() { languageRows(); }

    // A child hearing a language has the menus and messages in it too: each sound theme's
    // "lang" is English or has a catalogue built into the program.
    void languageHasProgramTexts()
    {
        QFETCH(QString, languageFile);
        const auto entries = Catalogue::scan(soundsFolder(), QStringLiteral(".soundtheme"));
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](const auto &e) { return e.fileName == languageFile; });
        QVERIFY(entry != entries.end());
        if (entry->languageCode.isEmpty())
            QSKIP("the sound theme names no lang");
        QStringList offered = ProgramTranslator::shippedLanguages();
        offered.append(QStringLiteral("en"));
        QVERIFY2(LanguageMatch::firstMatch({ entry->languageCode }, offered) >= 0,
                 qPrintable(entry->languageCode));
    }
};

QTEST_MAIN(TestShippedData)
#include "tst_shippeddata.moc"
