// SPDX-License-Identifier: GPL-3.0-or-later
// No text shows as boxes: every translated text of the program, every picture's name and
// language name of every shipped language and every gameboard's name in every language is laid
// out as the window lays it out (the application's font and fontconfig's fallback) and gets a
// glyph for every character. A text in a script no installed font has shows that it would fail.
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

using namespace Qt::StringLiterals;

namespace {

const QString sourceDir = QStringLiteral(BLIPBUDDY_SOURCE_DIR);

// Characters drawn as nothing: no glyph is asked of a font for them.
bool drawsNothing(char32_t ucs4)
{
    const QChar::Category category = QChar::category(ucs4);
    return QChar::isSpace(ucs4) || category == QChar::Other_Format
        || category == QChar::Other_Control;
}

// The characters of text that no font of its layout has, drawn as boxes, as "U+XXXX c"; a
// missing glyph (index 0) where every character has a font names the text whole.
QStringList missingGlyphs(const QString &text, const QFont &font)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(1e6);
    layout.endLayout();
    bool boxes = false;
    QList<QRawFont> fonts; // those the fallback chose
    const QList<QGlyphRun> runs = layout.glyphRuns();
    for (const QGlyphRun &run : runs) {
        // A script no font has is drawn from a font that is none (no tables), without glyph 0.
        const QRawFont raw = run.rawFont();
        if (!raw.isValid() || raw.fontTable("cmap").isEmpty()) {
            boxes = true;
            continue;
        }
        fonts.append(raw);
        boxes = boxes || run.glyphIndexes().contains(0);
    }
    QStringList result;
    for (const char32_t ucs4 : text.toUcs4()) {
        if (drawsNothing(ucs4))
            continue;
        const bool found = std::any_of(fonts.cbegin(), fonts.cend(), [&](const QRawFont &raw) {
            return raw.supportsCharacter(ucs4);
        });
        if (!found)
            result.append(u"U+%1 %2"_s.arg(uint(ucs4), 4, 16, QLatin1Char('0'))
                              .toUpper()
                              .arg(QString::fromUcs4(&ucs4, 1)));
    }
    if (result.isEmpty() && boxes)
        result.append(u"a glyph 0 in: "_s + text);
    result.removeDuplicates();
    return result;
}

// The texts a file shows: a catalogue's translations, a sound theme's language and picture
// names, a gameboard's names.
QStringList shownTexts(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { u"unreadable: "_s + path };
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        const QStringView element = xml.name();
        const QXmlStreamAttributes attributes = xml.attributes();
        if (element == u"translation" || element == u"numerusform") {
            const QString type = attributes.value(u"type"_s).toString();
            if (type == u"vanished"_s || type == u"obsolete"_s)
                continue;
            texts.append(xml.readElementText(QXmlStreamReader::IncludeChildElements));
        } else if (element == u"name" && attributes.hasAttribute(u"xml:lang"_s)) {
            texts.append(xml.readElementText());
        } else if (element == u"soundtheme" || element == u"gameboard") {
            texts.append(attributes.value(u"name"_s).toString());
        } else if (element == u"sound") {
            texts.append(attributes.value(u"text"_s).toString());
        }
    }
    if (xml.hasError())
        texts.append(u"unreadable: "_s + path + u": "_s + xml.errorString());
    texts.removeAll(QString());
    return texts;
}

} // namespace

class TestGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void everyTextHasItsGlyphs_data()
    {
        QTest::addColumn<QString>("path");
        const QList<QPair<QString, QString>> folders { { u"translations"_s, u"*.ts"_s },
                                                       { u"data/sounds"_s, u"*.soundtheme"_s },
                                                       { u"data/pics"_s, u"*.theme"_s } };
        for (const auto &folder : folders) {
            const QDir dir(sourceDir + folder.first);
            const QStringList files = dir.entryList({ folder.second }, QDir::Files, QDir::Name);
            QVERIFY2(!files.isEmpty(), qPrintable(dir.path()));
            for (const QString &file : files)
                QTest::newRow(qPrintable(folder.first + u'/' + file)) << dir.filePath(file);
        }
    }

    void everyTextHasItsGlyphs()
    {
        QFETCH(QString, path);
        const QStringList texts = shownTexts(path);
        QVERIFY(!texts.isEmpty());
        QStringList missing;
        for (const QString &text : texts) {
            const QStringList lacking = missingGlyphs(text, QGuiApplication::font());
            if (!lacking.isEmpty())
                missing.append(text + u": "_s + lacking.join(u", "_s));
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    }

    // The check sees boxes where there would be some: Tangsa has no font on Debian 12, and a
    // word of it among words of scripts that have one is found out.
    void findsMissingGlyphs()
    {
        const QString tangsa = QString::fromUcs4(U"\U00016A70\U00016A71\U00016A72");
        const QFont font = QGuiApplication::font();
        QCOMPARE(missingGlyphs(u"der Hund"_s, font), QStringList());
        QCOMPARE(missingGlyphs(u"الكلب 狗 कुत्ता σκύλος"_s, font), QStringList());
        const QStringList missing = missingGlyphs(u"الكلب "_s + tangsa + u" 狗"_s, font);
        QCOMPARE(missing.size(), 3);
        QVERIFY2(missing.first().startsWith(u"U+16A70"_s), qPrintable(missing.join(u", "_s)));
    }
};

QTEST_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
