// SPDX-License-Identifier: GPL-3.0-or-later
// Files made to hurt: saved games with lying length fields or of 200 MB, XML that expands
// entities or nests without end, drawings of absurd size or depth, themes and sound themes
// that point out of their folders, and data files that are pipes or devices. Each must be
// refused, skipped or harmless, leave what is shown alone, and stay fast and small: the peak
// memory of the whole run is checked after every case.
#include "drawingcheck.h"
#include "filetestsupport.h"
#include "safexml.h"
#include "speechplayer.h"
#include "testsupport.h"
#include "toplevel.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>

#include <sys/resource.h>
#include <sys/stat.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BLIPBUDDY_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(BLIPBUDDY_ASAN)
// AddressSanitizer keeps freed memory aside (256 MB by default) to catch late uses, and it
// counts as resident: the peak would then measure the sanitizer, not the program. A smaller
// reserve still catches uses soon after the free. ASAN_OPTIONS from the environment come on
// top of this.
extern "C" const char *__asan_default_options()
{
    return "quarantine_size_mb=16";
}
#endif

using namespace TestSupport;
using namespace Qt::StringLiterals;
using namespace FileTestSupport;

namespace {

const QString defaultTheme = QStringLiteral("default_theme.theme");
const QString otherTheme = QStringLiteral("other.theme");
const QString oldVersionText = QStringLiteral(
    "The saved file is from an old version of Blip Buddy and unfortunately cannot be opened "
    "with this version.");
const QString loadFailedText = QStringLiteral("Could not load file.");
const QString soundFailedText = QStringLiteral("Error while loading the sound file.");
const qint64 memoryLimit = 512LL * 1024 * 1024;

// The peak resident memory of the whole run so far.
qint64 peakMemory()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

// The current and the peak resident memory from /proc/self/status; the peak can be set back
// to the current value, so that one step's own peak can be read.
qint64 statusMemory(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

bool resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// Ten levels of entities, each made of ten of the one below: three thousand million
// characters from a file of a few hundred bytes.
QByteArray billionLaughs(const QByteArray &document)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n  <!ENTITY l0 \"lol\">\n";
    for (int level = 1; level < 10; ++level) {
        xml += "  <!ENTITY l" + QByteArray::number(level) + " \"";
        for (int i = 0; i < 10; ++i)
            xml += "&l" + QByteArray::number(level - 1) + ';';
        xml += "\">\n";
    }
    return xml + "]>\n" + document;
}

// One entity just below the parser's limit for a single entity, used 300,000 times: a file of
// 900 kB that expands to 1,200 million characters.
QByteArray quadraticBlowUp(const QByteArray &before, const QByteArray &after)
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n  <!ENTITY a \""
        + QByteArray(4000, 'a') + "\">\n]>\n" + before;
    for (int i = 0; i < 300000; ++i)
        xml += "&a;";
    return xml + after;
}

// A gzip file of data, as a compressed drawing (.svgz) is stored: the deflate stream that
// qCompress makes, between a gzip header and a trailer of CRC-32 and length.
QByteArray gzipped(const QByteArray &data)
{
    // 4 bytes of length, 2 of zlib header, the deflate stream, 4 of Adler-32.
    const QByteArray zlib = qCompress(data, 9);
    quint32 crc = 0xffffffffu;
    for (const char byte : data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    crc = ~crc;
    QByteArray gzip = QByteArray::fromHex("1f8b0800000000000203") + zlib.mid(6, zlib.size() - 10);
    for (const quint32 value : { crc, quint32(data.size()) })
        for (int shift = 0; shift < 32; shift += 8)
            gzip.append(char((value >> shift) & 0xff));
    return gzip;
}

QByteArray nested(const QByteArray &open, const QByteArray &inner, const QByteArray &close,
                  int depth)
{
    return open.repeated(depth) + inner + close.repeated(depth);
}

const QByteArray svgOpen
    = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"400\" height=\"300\">"
      "<rect id=\"background\" x=\"20\" y=\"20\" width=\"240\" height=\"200\"/>";

QByteArray themeFile(const QString &drawing)
{
    return QStringLiteral("<gameboard name=\"Hostile\" gameboard=\"%1\">"
                          "<object name=\"red\" sound=\"Red\"/><object name=\"ring\" scale=\"2\"/>"
                          "</gameboard>\n")
        .arg(drawing.toHtmlEscaped())
        .toUtf8();
}

// The fixture drawing with every coordinate times factor and the given declared size: the
// background area (20, 20, 240, 200) and the palette squares at (280, 20) and (340, 20), 40
// wide, are scaled with it, so they stay where a click can reach them.
QByteArray scaledDrawing(double factor, const QByteArray &size)
{
    const auto n = [factor](double v) { return QByteArray::number(v * factor, 'f', 0); };
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + " viewBox=\"0 0 " + n(400) + ' '
        + n(300) + "\"><rect id=\"background\" x=\"" + n(20) + "\" y=\"" + n(20) + "\" width=\""
        + n(240) + "\" height=\"" + n(200) + "\" fill=\"#ffffcc\"/><rect id=\"red\" x=\"" + n(280)
        + "\" y=\"" + n(20) + "\" width=\"" + n(40) + "\" height=\"" + n(40)
        + "\" fill=\"#ff0000\"/><rect id=\"ring\" x=\"" + n(340) + "\" y=\"" + n(20) + "\" width=\""
        + n(40) + "\" height=\"" + n(40) + "\" fill=\"#00aa00\"/></svg>\n";
}

// What a failed gameboard load must leave alone: the gameboard, its scene, its drawing in the
// shared renderer, its board and its history.
struct ShownBoard
{
    explicit ShownBoard(PlayGround *playGround)
        : gameboard(playGround->currentGameboard())
        , scene(playGround->scene())
        , background(playGround->backgroundRect())
        , size(playGround->renderer()->defaultSize())
        , items(itemStates(playGround->scene()))
        , steps(playGround->undoStack()->count())
        , index(playGround->undoStack()->index())
    { }
    QString gameboard;
    QGraphicsScene *scene;
    QRectF background;
    QSize size;
    QList<ItemState> items;
    int steps;
    int index;
};

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    static void verifyUnchanged(TopLevel &window, const ShownBoard &before)
    {
        PlayGround *playGround = playGroundOf(window);
        QCOMPARE(playGround->currentGameboard(), before.gameboard);
        QCOMPARE(playGround->scene(), before.scene);
        QCOMPARE(playGround->backgroundRect(), before.background);
        QCOMPARE(playGround->renderer()->defaultSize(), before.size);
        QVERIFY(playGround->renderer()->elementExists(QStringLiteral("red")));
        QCOMPARE(itemStates(playGround->scene()), before.items);
        QCOMPARE(playGround->undoStack()->count(), before.steps);
        QCOMPARE(playGround->undoStack()->index(), before.index);
        QAction *shown = gameboardAction(&window, before.gameboard);
        QVERIFY(shown && shown->isChecked());
    }

    // Shows the window with a play area of 804 x 604 pixels and the drawing fitted afresh.
    static void showWindow(TopLevel &window) { QVERIFY(showWithPlayArea(window, QSize(804, 604))); }

    static void click(PlayGround *playGround, const QPointF &scenePoint)
    {
        QTest::mouseClick(playGround->viewport(), Qt::LeftButton, Qt::NoModifier,
                          playGround->mapFromScene(scenePoint));
    }

    static void grabPlayArea(PlayGround *playGround)
    {
        const QImage image = playGround->grab().toImage();
        QCOMPARE(image.size(), playGround->size() * playGround->devicePixelRatio());
    }

private slots:
    void initTestCase()
    {
        isolateSettings();
        QVERIFY(m_dir.isValid());
    }

    void init() { resetToFixtureGameboards(); }

    // Every case must stay well below the memory that a blow-up would take; the peak covers
    // the whole run so far.
    void cleanup()
    {
        const qint64 peak = peakMemory();
        qInfo("peak memory so far: %lld MB", peak / (1024 * 1024));
        QVERIFY2(peak < memoryLimit, qPrintable(QString::number(peak / (1024 * 1024))));
    }

    // A length field that claims more than the file holds, or an odd number of bytes for
    // UTF-16, is refused: a header, a gameboard name or an element id that cannot be read
    // makes the file unloadable. Nothing changes.
    void savedGameLengthField_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray headerText = utf16String(headerV4).mid(4);
        const QByteArray head = utf16String(headerV4);
        const QByteArray name = utf16String(otherTheme);
        const QByteArray rec = record(40, 50, QStringLiteral("ring"), 6);
        const QByteArray position = beDouble(40) + beDouble(50);
        const QByteArray id = utf16String(QStringLiteral("ring")).mid(4);
        const QByteArray z = beDouble(6);
        for (const quint32 length : { 0xfffffff0u, 0x7fffffffu, 3u }) {
            const QByteArray field = be32(length);
            const QByteArray hex = "0x" + QByteArray::number(length, 16);
            QTest::newRow("header length " + hex)
                << field + headerText + name + rec << loadFailedText;
            QTest::newRow("gameboard name length " + hex)
                << head + field + name.mid(4) + rec << loadFailedText;
            QTest::newRow("element id length " + hex)
                << head + name + position + field + id + z + rec << loadFailedText;
            QTest::newRow("element id length " + hex + " in the second record")
                << head + name + rec + position + field + id + z << loadFailedText;
            QTest::newRow("version 3, gameboard name length " + hex)
                << utf16String(headerV3) + field + name.mid(4) + rec << loadFailedText;
            QTest::newRow("version 2, element id length " + hex)
                << utf16String(headerV2) + name + position + field + id + z << loadFailedText;
            QTest::newRow("version 5, element id length " + hex)
                << utf16String(headerV5) + name + position + field + id + z + lookBytes(1, 0, 45)
                << loadFailedText;
        }
        // The fifth format's look: a size step, mirror byte or angle no program writes.
        const QByteArray v5 = utf16String(headerV5) + name + rec + lookBytes(1, 1, 90) + rec;
        const struct
        {
            const char *what;
            QByteArray look;
        } looks[] = {
            { "size step 4", lookBytes(4, 0, 0) },
            { "size step -128", lookBytes(-128, 0, 0) },
            { "mirror byte 7", lookBytes(0, 7, 0) },
            { "angle NaN", lookBytes(0, 0, qQNaN()) },
            { "angle infinite", lookBytes(0, 0, -qInf()) },
            { "angle 720", lookBytes(0, 0, 720) },
            { "angle 22.5", lookBytes(0, 0, 22.5) },
            { "look cut short", lookBytes(0, 0, 45).left(9) },
        };
        for (const auto &look : looks)
            QTest::newRow(QByteArray("version 5, ") + look.what)
                << v5 + look.look << loadFailedText;
    }

    void savedGameLengthField()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString file = m_dir.filePath(QStringLiteral("length.stickface"));
        writeFile(file, bytes);
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const ShownBoard before(playGround);

        ModalCatcher catcher;
        window.openBoardFile(file);
        QCOMPARE(catcher.texts(), QStringList { message });
        QCOMPARE(catcher.messages.first().title, QStringLiteral("Blip Buddy"));
        verifyUnchanged(window, before);
        QFile::remove(file);
    }

    // 200 MB after a valid header and gameboard name: records that are all valid but far
    // more than 100,000 (with short or long names), or noise. All are refused before they
    // are read, for their size, and cost nothing. The file is written in pieces and removed after.
    void bigSavedGame_data()
    {
        QTest::addColumn<bool>("garbage");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("growthLimitMb");
        QTest::newRow("200 MB of garbage") << true << QString() << 32;
        QTest::newRow("200 MB of valid records") << false << QStringLiteral("ring") << 32;
        QTest::newRow("200 MB of records with names of 1,000 letters")
            << false << QString(1000, QLatin1Char('r')) << 32;
    }

    void bigSavedGame()
    {
        QFETCH(bool, garbage);
        QFETCH(QString, id);
        QFETCH(int, growthLimitMb);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("big.stickface"));
        const qint64 bulk = 200LL * 1024 * 1024;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(savedGame(headerV4, otherTheme)) > 0);
            QByteArray chunk;
            if (!garbage) {
                const QByteArray rec = record(40, 50, id, 6);
                chunk = rec.repeated((1 << 20) / rec.size());
            }
            quint64 state = 0x9e3779b97f4a7c15ULL; // xorshift64*: the same noise every run
            for (qint64 written = 0; written < bulk; written += chunk.size()) {
                if (garbage) {
                    chunk.resize(1 << 20);
                    auto words = reinterpret_cast<quint64 *>(chunk.data());
                    for (int i = 0; i < chunk.size() / 8; ++i) {
                        state ^= state >> 12;
                        state ^= state << 25;
                        state ^= state >> 27;
                        words[i] = state * 0x2545f4914f6cdd1dULL;
                    }
                }
                QCOMPARE(file.write(chunk), qint64(chunk.size()));
            }
            QVERIFY(file.size() > bulk);
        }

        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const ShownBoard before(playGround);
        ModalCatcher catcher;
        const qint64 rssBefore = statusMemory("VmRSS");
        const bool measured = rssBefore > 0 && resetPeakMemory();
        QElapsedTimer timer;
        timer.start();
        window.openBoardFile(path);
        qInfo("refused in %lld ms", timer.elapsed());
        if (measured) {
            const qint64 growth = statusMemory("VmHWM") - rssBefore;
            qInfo("memory taken by the load: %lld MB", growth / (1024 * 1024));
            QVERIFY2(growth < qint64(growthLimitMb) * 1024 * 1024,
                     qPrintable(QStringLiteral("%1 MB").arg(growth / (1024 * 1024))));
        }
        QCOMPARE(catcher.texts(), QStringList { loadFailedText });
        verifyUnchanged(window, before);
        QVERIFY(QFile::remove(path));
    }

    // Data files are refused unparsed above their documented size, and read up to it: a
    // gameboard's theme file and a language's sound theme file (neither is listed, and
    // choosing one fails), a drawing (its gameboard fails to load), a saved game ("Could not
    // load file."). Each file is padded to the limit, or two bytes beyond it.
    void oversizedDataFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        const QList<std::pair<QString, qint64>> limits {
            { QStringLiteral("theme"), SafeXml::fileSizeLimit },
            { QStringLiteral("soundtheme"), SafeXml::fileSizeLimit },
            { QStringLiteral("drawing"), DrawingCheck::sizeLimit },
            { QStringLiteral("savedgame"), SavedGameCodec::maximumFileSize },
        };
        for (const auto &[kind, limit] : limits) {
            QTest::newRow(qPrintable(kind + QStringLiteral(" at the limit")))
                << kind << limit << true;
            QTest::newRow(qPrintable(kind + QStringLiteral(" beyond it")))
                << kind << limit + 2 << false;
        }
    }

    void oversizedDataFile()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, size);
        QFETCH(bool, read);
        // An XML comment after the root element brings a file to its size.
        const auto padded = [size](const QByteArray &xml) {
            QByteArray data = xml + "<!--";
            return data + QByteArray(size - data.size() - 3, 'x') + "-->";
        };
        const QString theme = QStringLiteral("big.theme");
        const QString language = QStringLiteral("big.soundtheme");
        if (kind == QLatin1String("theme")) {
            writeFile(picsFolder() + QStringLiteral("big.svg"), fixtureDrawing());
            writeFile(picsFolder() + theme, padded(themeFile(QStringLiteral("big.svg"))));
        } else if (kind == QLatin1String("drawing")) {
            writeFile(picsFolder() + QStringLiteral("big.svg"), padded(fixtureDrawing()));
            writeFile(picsFolder() + theme, themeFile(QStringLiteral("big.svg")));
        } else if (kind == QLatin1String("soundtheme")) {
            writeFile(soundsFolder() + QStringLiteral("Big/red.ogg"), "not really audio");
            writeFile(soundsFolder() + language,
                      padded("<soundtheme name=\"Big\"><sound name=\"Red\" "
                             "file=\"Big/red.ogg\"/></soundtheme>"));
        }
        const QString saved = m_dir.filePath(QStringLiteral("big.stickface"));
        if (kind == QLatin1String("savedgame")) {
            // Records of one palette picture and of long names that no drawing has (they are
            // left out), the last one's name as long as the size asks.
            QByteArray data
                = savedGame(headerV4, otherTheme, record(40, 50, QStringLiteral("ring"), 6));
            const QByteArray filler = record(1, 2, QString(50000, QLatin1Char('n')), 3);
            while (size - data.size() >= 2 * filler.size())
                data += filler;
            data += record(1, 2, QString((size - data.size() - 28) / 2, QLatin1Char('n')), 3);
            QCOMPARE(qint64(data.size()), size);
            writeFile(saved, data);
        }

        ModalCatcher catcher;
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const ShownBoard before(playGround);
        if (kind == QLatin1String("savedgame")) {
            window.openBoardFile(saved);
            QFile::remove(saved);
            if (read) {
                QCOMPARE(catcher.texts(), QStringList());
                QCOMPARE(itemStates(playGround->scene()),
                         (QList<ItemState> { { QPointF(40, 50), QStringLiteral("ring"), 6 } }));
            } else {
                QCOMPARE(catcher.texts(), QStringList { loadFailedText });
                verifyUnchanged(window, before);
            }
            return;
        }
        if (kind == QLatin1String("soundtheme")) {
            QCOMPARE(gameboardAction(&window, language) != nullptr, read);
            window.selectLanguage(language);
            QCOMPARE(catcher.texts(), read ? QStringList() : QStringList { soundFailedText });
            return;
        }
        QCOMPARE(gameboardAction(&window, theme) != nullptr,
                 kind == QLatin1String("drawing") || read);
        QCOMPARE(playGround->loadGameboard(theme), read);
        if (!read)
            verifyUnchanged(window, before);
        QCOMPARE(catcher.texts(), QStringList());
    }

    // XML that expands entities beyond all measure, or nests deeper than anything real, as a
    // theme file, a sound theme file and a drawing, and drawings that make the renderer read
    // a pipe or a device. The catalogue scan at start-up shows no message (such a file is left
    // out, or listed by a harmless name); loading it fails and what is shown or spoken stays
    // as it was.
    void hostileXml_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("xml");
        const QByteArray objects = "<object name=\"red\" sound=\"Red\"/>";
        const QByteArray sounds = "<sound name=\"Red\" file=\"Test/red.ogg\"/>";
        for (const QString &kind : { u"theme"_s, u"soundtheme"_s }) {
            const QByteArray root = kind == QLatin1String("theme")
                ? "gameboard gameboard=\"fixture.svg\""
                : "soundtheme";
            const QByteArray close
                = kind == QLatin1String("theme") ? "</gameboard>" : "</soundtheme>";
            const QByteArray entries = kind == QLatin1String("theme") ? objects : sounds;
            const QByteArray tag = kind == QLatin1String("theme") ? "object" : "sound";
            QTest::newRow(qPrintable(kind + u": billion laughs in the name"_s))
                << kind << billionLaughs("<" + root + " name=\"&l9;\">" + entries + close);
            QTest::newRow(qPrintable(kind + u": billion laughs in an element"_s))
                << kind
                << billionLaughs("<" + root + " name=\"Laughs\">" + entries + "<" + tag + ">&l9;</"
                                 + tag + ">" + close);
            QTest::newRow(qPrintable(kind + u": quadratic blow-up in the name"_s))
                << kind << quadraticBlowUp("<" + root + " name=\"", "\">" + entries + close);
            QTest::newRow(qPrintable(kind + u": quadratic blow-up in an element"_s))
                << kind
                << quadraticBlowUp("<" + root + " name=\"Laughs\">" + entries + "<" + tag + ">",
                                   "</" + tag + ">" + close);
            QTest::newRow(qPrintable(kind + u": 100,000 nested elements"_s))
                << kind
                << "<" + root + " name=\"Deep\">" + nested("<g>", entries, "</g>", 100000) + close;
        }
        QTest::newRow("drawing: billion laughs in a text")
            << QStringLiteral("drawing")
            << billionLaughs(svgOpen + "<text id=\"red\">&l9;</text></svg>");
        QTest::newRow("drawing: billion laughs in an attribute")
            << QStringLiteral("drawing")
            << billionLaughs(svgOpen
                             + "<rect id=\"red\" class=\"&l9;\" width=\"9\" height=\"9\"/></svg>");
        QTest::newRow("drawing: quadratic blow-up in a text")
            << QStringLiteral("drawing")
            << quadraticBlowUp(svgOpen + "<text id=\"red\">", "</text></svg>");
        QTest::newRow("drawing: quadratic blow-up in an attribute")
            << QStringLiteral("drawing")
            << quadraticBlowUp(svgOpen + "<rect id=\"red\" width=\"9\" height=\"9\" class=\"",
                               "\"/></svg>");
        const QByteArray xlinkOpen
            = svgOpen.left(4) + " xmlns:xlink=\"http://www.w3.org/1999/xlink\"" + svgOpen.mid(4);
        const QByteArray pipe = m_dir.filePath(QStringLiteral("pipe")).toUtf8();
        QTest::newRow("drawing: image read from a named pipe") << QStringLiteral("drawing")
                                                               << xlinkOpen
                + "<image id=\"red\" x=\"280\" y=\"20\" width=\"40\" height=\"40\" "
                  "xlink:href=\""
                + pipe + "\"/></svg>";
        // The same image hidden from a plain look at the bytes: spelt by character references
        // in an entity, and in UTF-16.
        QTest::newRow("drawing: image from a named pipe, spelt in an entity")
            << QStringLiteral("drawing")
            << "<!DOCTYPE svg [<!ENTITY pic \"&#60;&#105;mage id='red' width='40' height='40' "
               "xlink:href='"
                + pipe + "'/>\">]>" + xlinkOpen + "&pic;</svg>";
        const QString utf16 = QString::fromUtf8(xlinkOpen
                                                + "<image id=\"red\" width=\"40\" height=\"40\" "
                                                  "xlink:href=\""
                                                + pipe + "\"/></svg>");
        QTest::newRow("drawing: image from a named pipe, in UTF-16") << QStringLiteral("drawing")
                                                                     << QByteArray("\xff\xfe")
                + QByteArray(reinterpret_cast<const char *>(utf16.utf16()), utf16.size() * 2);
        QTest::newRow("drawing: style sheet read from a named pipe")
            << QStringLiteral("drawing")
            << "<?xml-stylesheet type=\"text/css\" href=\"" + pipe + "\"?>" + svgOpen
                + "<rect id=\"red\" width=\"9\" height=\"9\"/></svg>";
        QTest::newRow("drawing: style sheet read from /dev/zero")
            << QStringLiteral("drawing")
            << "<?xml-stylesheet type=\"text/css\" href=\"/dev/zero\"?>" + svgOpen
                + "<rect id=\"red\" width=\"9\" height=\"9\"/></svg>";
        QTest::newRow("drawing: quadratic blow-up in a text, compressed")
            << QStringLiteral("drawing")
            << gzipped(quadraticBlowUp(svgOpen + "<text id=\"red\">", "</text></svg>"));
    }

    void hostileXml()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, xml);
        // A working language whose "Red" the hostile sound theme must not replace.
        writeFile(soundsFolder() + QStringLiteral("Test/red.ogg"), wavBytes());
        writeFile(soundsFolder() + QStringLiteral("test.soundtheme"),
                  "<soundtheme name=\"Test\"><sound name=\"Red\" file=\"Test/red.ogg\"/>"
                  "</soundtheme>");
        const QString pipe = m_dir.filePath(QStringLiteral("pipe"));
        QFile::remove(pipe);
        QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QDir().mkpath(soundsFolder() + QStringLiteral("Laughs"));
        QDir().mkpath(soundsFolder() + QStringLiteral("Deep"));
        putStored(QStringLiteral("Language"), QStringLiteral("test.soundtheme"));
        QString file;
        if (kind == QLatin1String("theme")) {
            file = QStringLiteral("hostile.theme");
            writeFile(picsFolder() + file, xml);
        } else if (kind == QLatin1String("soundtheme")) {
            file = QStringLiteral("hostile.soundtheme");
            writeFile(soundsFolder() + file, xml);
        } else {
            file = QStringLiteral("hostile.theme");
            writeFile(picsFolder() + QStringLiteral("hostile.svg"), xml);
            writeFile(picsFolder() + file, themeFile(QStringLiteral("hostile.svg")));
        }

        ModalCatcher catcher;
        QElapsedTimer timer;
        timer.start();
        TopLevel window;
        qInfo("start-up scan in %lld ms", timer.elapsed());
        QCOMPARE(catcher.texts(), QStringList());
        PlayGround *playGround = playGroundOf(window);
        const ShownBoard before(playGround);
        QAction *entry = gameboardAction(&window, file);
        if (entry)
            QVERIFY(entry->text().size() < 100);

        if (kind == QLatin1String("soundtheme")) {
            window.selectLanguage(file);
            QCOMPARE(catcher.texts(), QStringList { soundFailedText });
            // Choosing the old language again switches sound back on, and its table is intact.
            QAction *test = gameboardAction(&window, QStringLiteral("test.soundtheme"));
            QVERIFY(test);
            test->setChecked(true);
            QVERIFY(window.soundEnabled());
            QSignalSpy words(window.findChild<SpeechPlayer *>(), &SpeechPlayer::wordStarted);
            window.playSound(QStringLiteral("Red"));
            QCOMPARE(words.size(), 1);
            QCOMPARE(words.first().at(0).toString(),
                     soundsFolder() + QStringLiteral("Test/red.ogg"));
            QCOMPARE(catcher.texts(), QStringList { soundFailedText });
            return;
        }

        timer.restart();
        QVERIFY(!playGround->loadGameboard(file));
        qInfo("refused in %lld ms", timer.elapsed());
        verifyUnchanged(window, before);
        if (entry) {
            // A failed choice from the menu falls back to the gameboard shown, silently.
            entry->setChecked(true);
            verifyUnchanged(window, before);
            QVERIFY(!entry->isChecked());
        }
        QCOMPARE(catcher.texts(), QStringList());
    }

    // Drawings of absurd depth or declared size. A drawing the renderer refuses leaves the
    // board shown; one it accepts is shown. Either way the play area is drawn, a palette
    // picture is picked up, put down, picked up again and moved where the clicks can reach,
    // and no picture of the drawing's own size is ever made.
    void hostileDrawing_data()
    {
        QTest::addColumn<QByteArray>("svg");
        QTest::addColumn<QSize>("size"); // the drawing's size when it loads, else none
        QTest::addColumn<bool>("clickable");
        const QByteArray red = "<rect id=\"red\" x=\"280\" y=\"20\" width=\"40\" height=\"40\"/>";
        const QByteArray ring = "<rect id=\"ring\" x=\"340\" y=\"20\" width=\"40\" height=\"40\"/>";
        QTest::newRow("100,000 nested groups")
            << svgOpen + nested("<g>", red, "</g>", 100000) + "</svg>" << QSize() << false;
        QTest::newRow("1,000 nested groups") << svgOpen + nested("<g>", red, "</g>", 1000) + ring
                + "</svg>" << QSize(400, 300) << true;
        QTest::newRow("palette picture carried as a data: URL")
            << svgOpen.left(4) + " xmlns:xlink=\"http://www.w3.org/1999/xlink\"" + svgOpen.mid(4)
                + "<image id=\"red\" x=\"280\" y=\"20\" width=\"40\" height=\"40\" "
                  "xlink:href=\"data:image/png;base64,"
                + pngBytes(Qt::red, QSize(40, 40)).toBase64() + "\"/>" + ring + "</svg>"
            << QSize(400, 300) << true;
        // References: forty groups that each draw the one before twice, a circle, and the
        // plain use of a shape kept in <defs>.
        const QByteArray xlink = " xmlns:xlink=\"http://www.w3.org/1999/xlink\"";
        const QByteArray withXlink = svgOpen.left(4) + xlink + svgOpen.mid(4);
        QByteArray doubling = "<defs><rect id=\"u0\" width=\"1\" height=\"1\"/>";
        for (int i = 1; i <= 40; ++i)
            doubling += QStringLiteral("<g id=\"u%1\"><use xlink:href=\"#u%2\"/>"
                                       "<use xlink:href=\"#u%2\" x=\"1\"/></g>")
                            .arg(i)
                            .arg(i - 1)
                            .toUtf8();
        doubling += "</defs><use xlink:href=\"#u40\"/>";
        QTest::newRow("<use> references doubling 40 times")
            << withXlink + doubling + red + ring + "</svg>" << QSize() << false;
        QTest::newRow("<use> references in a circle") << withXlink
                + "<g id=\"a\"><use xlink:href=\"#b\"/></g><g id=\"b\"><use xlink:href=\"#a\"/></g>"
                + red + ring + "</svg>" << QSize() << false;
        QTest::newRow("<use> of a shape in <defs>") << withXlink
                + "<defs><circle id=\"dot\" r=\"5\"/></defs><use xlink:href=\"#dot\" x=\"30\" "
                  "y=\"250\"/><use xlink:href=\"#dot\" x=\"50\" y=\"250\"/>"
                + red + ring
                + "</svg>" << QSize(400, 300) << true;
        QTest::newRow("declared 1e9 x 1e9, small coordinates")
            << scaledDrawing(1, "width=\"1e9\" height=\"1e9\"") << QSize(1000000000, 1000000000)
            << false;
        QTest::newRow("declared 100000000 x 75000000, small coordinates")
            << scaledDrawing(1, "width=\"100000000\" height=\"75000000\"")
            << QSize(100000000, 75000000) << false;
        QTest::newRow("100000000 x 75000000 in its own coordinates")
            << scaledDrawing(250000, "width=\"100000000\" height=\"75000000\"")
            << QSize(100000000, 75000000) << true;
        QTest::newRow("200000 x 150000 in its own coordinates")
            << scaledDrawing(500, "width=\"200000\" height=\"150000\"") << QSize(200000, 150000)
            << true;
    }

    void hostileDrawing()
    {
        QFETCH(QByteArray, svg);
        QFETCH(QSize, size);
        QFETCH(bool, clickable);
        const bool loads = size.isValid();
        writeFile(picsFolder() + QStringLiteral("hostile.svg"), svg);
        writeFile(picsFolder() + QStringLiteral("hostile.theme"),
                  themeFile(QStringLiteral("hostile.svg")));
        ModalCatcher catcher;
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        showWindow(window);
        const ShownBoard before(playGround);

        QElapsedTimer timer;
        timer.start();
        QCOMPARE(playGround->loadGameboard(QStringLiteral("hostile.theme")), loads);
        qInfo("loaded or refused in %lld ms", timer.elapsed());
        if (loads)
            QCOMPARE(playGround->renderer()->defaultSize(), size);
        else
            verifyUnchanged(window, before);
        playGround->resetTransform();
        playGround->fitGameboardInView();
        QCOMPARE(catcher.texts(), QStringList());
        grabPlayArea(playGround);

        QSvgRenderer *renderer = playGround->renderer();
        const QRectF red = renderer->boundsOnElement(QStringLiteral("red"));
        const QRectF background = playGround->backgroundRect();
        QUndoStack *stack = playGround->undoStack();
        const int steps = stack->count();

        click(playGround, red.center());
        if (clickable)
            QCOMPARE(playGround->pickedObject(), QStringLiteral("red"));
        const QPointF firstDrop
            = background.topLeft() + QPointF(background.width() * 0.3, background.height() * 0.3);
        click(playGround, firstDrop);
        grabPlayArea(playGround);
        if (clickable) {
            QCOMPARE(stack->count(), steps + 1);
            QVERIFY(playGround->pickedObject().isNull());
        }

        click(playGround, firstDrop);
        if (clickable)
            QVERIFY(playGround->pickedItem());
        grabPlayArea(playGround);
        const QPointF secondDrop
            = background.topLeft() + QPointF(background.width() * 0.7, background.height() * 0.6);
        click(playGround, secondDrop);
        grabPlayArea(playGround);
        if (clickable) {
            QCOMPARE(stack->count(), steps + 2);
            QVERIFY(!playGround->pickedItem());
            const QList<ToDraw *> items = placedItems(playGround->scene());
            QCOMPARE(items.size(), 1);
            QVERIFY(items.first()->sceneBoundingRect().contains(secondDrop));
        }
        QCOMPARE(catcher.texts(), QStringList());
    }

    // A theme whose drawing is not a regular file inside the pics folder (a path or a link out
    // of it, a folder, a named pipe, a device) fails to load, and so does a theme file that
    // is a folder; a path that leaves the folder and comes back in is fine. The scan at
    // start-up shows no message and leaves out only the folder; choosing a listed theme that
    // fails falls back silently to the board shown.
    void drawingOutsidePics_data()
    {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QString>("drawing");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("loads");
        const QString outside = m_dir.filePath(QStringLiteral("outside.svg"));
        const QString theme = QStringLiteral("hostile.theme");
        const auto row
            = [](const char *name, const QString &theme, const QString &drawing, bool listed,
                 bool loads) { QTest::newRow(name) << theme << drawing << listed << loads; };
        row("drawing in the parent folder", theme, u"../outside.svg"_s, true, false);
        row("drawing by absolute path", theme, outside, true, false);
        row("drawing by absolute path, doubled slash", theme, u"/"_s + outside, true, false);
        row("drawing through a symbolic link out of pics", theme, u"link.svg"_s, true, false);
        row("drawing through a linked folder out of pics", theme, u"linkdir/outside.svg"_s, true,
            false);
        row("drawing up and back into pics", theme, u"../pics/fixture.svg"_s, true, true);
        row("drawing through a symbolic link inside pics", theme, u"inlink.svg"_s, true, true);
        row("drawing is a folder", theme, u"folder"_s, true, false);
        row("drawing is a folder named like a drawing", theme, u"folder.svg"_s, true, false);
        row("drawing is the pics folder", theme, u""_s, true, false);
        row("drawing is the pics folder, with a dot", theme, u"."_s, true, false);
        row("drawing is a named pipe", theme, u"pipe.svg"_s, true, false);
        row("drawing is a link to a device", theme, u"zero.svg"_s, true, false);
        row("theme file is a folder", u"folder.theme"_s, u""_s, false, false);
    }

    void drawingOutsidePics()
    {
        QFETCH(QString, theme);
        QFETCH(QString, drawing);
        QFETCH(bool, listed);
        QFETCH(bool, loads);
        const QString outside = m_dir.filePath(QStringLiteral("outside.svg"));
        writeFile(outside, fixtureDrawing());
        writeFile(QFileInfo(picsFolder() + QStringLiteral("../outside.svg")).absoluteFilePath(),
                  fixtureDrawing());
        QVERIFY(QFile::link(outside, picsFolder() + QStringLiteral("link.svg")));
        QVERIFY(QFile::link(m_dir.path(), picsFolder() + QStringLiteral("linkdir")));
        QVERIFY(QFile::link(picsFolder() + QStringLiteral("fixture.svg"),
                            picsFolder() + QStringLiteral("inlink.svg")));
        QVERIFY(QDir().mkpath(picsFolder() + QStringLiteral("folder")));
        QVERIFY(QDir().mkpath(picsFolder() + QStringLiteral("folder.svg")));
        QCOMPARE(
            mkfifo(QFile::encodeName(picsFolder() + QStringLiteral("pipe.svg")).constData(), 0600),
            0);
        QVERIFY(
            QFile::link(QStringLiteral("/dev/zero"), picsFolder() + QStringLiteral("zero.svg")));
        if (theme == QLatin1String("folder.theme")) {
            QVERIFY(QDir().mkpath(picsFolder() + theme));
            writeFile(picsFolder() + theme + QStringLiteral("/inner.theme"),
                      themeFile(QStringLiteral("fixture.svg")));
        } else {
            writeFile(picsFolder() + theme, themeFile(drawing));
        }

        ModalCatcher catcher;
        TopLevel window;
        QCOMPARE(catcher.texts(), QStringList());
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const ShownBoard before(playGround);
        QAction *entry = gameboardAction(&window, theme);
        QCOMPARE(bool(entry), listed);

        QCOMPARE(playGround->loadGameboard(theme), loads);
        if (loads) {
            QCOMPARE(playGround->currentGameboard(), theme);
            QVERIFY(playGround->loadGameboard(defaultTheme));
        }
        verifyUnchanged(window, before);
        if (entry && !loads) {
            entry->setChecked(true);
            verifyUnchanged(window, before);
            QVERIFY(!entry->isChecked());
        }
        QCOMPARE(catcher.texts(), QStringList());
    }

    // Theme files, sound theme files and saved games that are no files: a named pipe that
    // nobody writes to (opening it would wait for ever) and devices that never end (reading
    // them would fill memory). The scan at start-up leaves them out without a message; loading
    // one is refused with the message of its kind.
    void pipesAndDevices_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("target");
        for (const QString &kind : { u"theme"_s, u"soundtheme"_s, u"saved game"_s }) {
            QTest::newRow(qPrintable(kind + u": named pipe"_s)) << kind << "pipe";
            QTest::newRow(qPrintable(kind + u": link to /dev/zero"_s)) << kind << "/dev/zero";
            QTest::newRow(qPrintable(kind + u": link to /dev/urandom"_s)) << kind << "/dev/urandom";
        }
    }

    void pipesAndDevices()
    {
        QFETCH(QString, kind);
        QFETCH(QString, target);
        QString path;
        if (kind == QLatin1String("theme"))
            path = picsFolder() + QStringLiteral("odd.theme");
        else if (kind == QLatin1String("soundtheme"))
            path = soundsFolder() + QStringLiteral("odd.soundtheme");
        else
            path = m_dir.filePath(QStringLiteral("odd.stickface"));
        QFile::remove(path);
        if (target == QLatin1String("pipe"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QFile::link(target, path));
        const QString fileName = QFileInfo(path).fileName();

        ModalCatcher catcher;
        TopLevel window;
        QCOMPARE(catcher.texts(), QStringList());
        QVERIFY(!gameboardAction(&window, fileName));
        PlayGround *playGround = playGroundOf(window);
        decorateBoard(playGround);
        const ShownBoard before(playGround);
        if (kind == QLatin1String("theme")) {
            QVERIFY(!playGround->loadGameboard(fileName));
            QCOMPARE(catcher.texts(), QStringList());
        } else if (kind == QLatin1String("soundtheme")) {
            window.selectLanguage(fileName);
            QCOMPARE(catcher.texts(), QStringList { soundFailedText });
        } else {
            window.openBoardFile(path);
            QCOMPARE(catcher.texts(), QStringList { loadFailedText });
        }
        verifyUnchanged(window, before);
        QFile::remove(path);
    }

    // A sound file is read and handed to the speech's stream only when the path made from the
    // sounds folder and the file attribute is an existing file, wherever it lies. A folder, a
    // device or a named pipe is passed over (logged): a pipe nobody writes to would stop the
    // program for good, a device that never ends fill its memory.
    void soundFilePaths_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("handed");
        const QString outside = m_dir.filePath(QStringLiteral("outside.ogg"));
        const QString climb = QStringLiteral("../").repeated(40);
        QTest::newRow("file in the parent folder") << "../outside.ogg" << true;
        QTest::newRow("missing file in the parent folder") << "../missing.ogg" << false;
        QTest::newRow("absolute path") << outside << false;
        QTest::newRow("symbolic link out of sounds") << "link.ogg" << true;
        QTest::newRow("the language folder") << "Test" << false;
        QTest::newRow("the language folder, with a slash") << "Test/" << false;
        QTest::newRow("the sounds folder itself") << "" << false;
        QTest::newRow("the root folder by climbing") << climb << false;
        QTest::newRow("a device that never ends") << climb + u"dev/zero"_s << false;
        QTest::newRow("a named pipe nobody writes to") << "pipe.ogg" << false;
    }

    void soundFilePaths()
    {
        QFETCH(QString, file);
        QFETCH(bool, handed);
        const QString outside = m_dir.filePath(QStringLiteral("outside.ogg"));
        writeFile(outside, wavBytes());
        writeFile(QFileInfo(soundsFolder() + QStringLiteral("../outside.ogg")).absoluteFilePath(),
                  wavBytes());
        QVERIFY(QFile::link(outside, soundsFolder() + QStringLiteral("link.ogg")));
        QCOMPARE(mkfifo(QFile::encodeName(soundsFolder() + QStringLiteral("pipe.ogg")).constData(),
                        0600),
                 0);
        writeFile(soundsFolder() + QStringLiteral("Test/red.ogg"), wavBytes());
        writeFile(soundsFolder() + QStringLiteral("test.soundtheme"),
                  QStringLiteral("<soundtheme name=\"Test\"><sound name=\"Red\" file=\"%1\"/>"
                                 "</soundtheme>")
                      .arg(file.toHtmlEscaped())
                      .toUtf8());
        putStored(QStringLiteral("Language"), QStringLiteral("test.soundtheme"));
        ModalCatcher catcher;
        TopLevel window;
        QCOMPARE(catcher.texts(), QStringList());
        QVERIFY(window.soundEnabled());
        QSignalSpy words(window.findChild<SpeechPlayer *>(), &SpeechPlayer::wordStarted);
        QElapsedTimer timer;
        timer.start();
        window.playSound(QStringLiteral("Red"));
        qInfo("play returned in %lld ms", timer.elapsed());
        QCOMPARE(words.size(), handed ? 1 : 0);
        if (handed)
            QCOMPARE(words.first().at(0).toString(), soundsFolder() + file);
        // Once more, as a child picks the same picture up again.
        window.playSound(QStringLiteral("Red"));
        QCOMPARE(words.size(), handed ? 2 : 0);
        QCOMPARE(catcher.texts(), QStringList());
    }
};

QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
