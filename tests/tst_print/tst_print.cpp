// SPDX-License-Identifier: GPL-3.0-or-later
#include "filetestsupport.h"
#include "programtranslator.h"
#include "testsupport.h"
#include "toplevel.h"

#include <QComboBox>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <pwd.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;
using namespace FileTestSupport;

namespace {

const QString defaultTheme = QStringLiteral("default_theme.theme");
const QString queueName = QStringLiteral("PDF");
const QString printedText = QStringLiteral("Picture successfully printed.");
const QString printFailedText = QStringLiteral("Could not print picture.");

QString findTool(const QString &name)
{
    QString path = QStandardPaths::findExecutable(name);
    if (path.isEmpty())
        path = QStandardPaths::findExecutable(name,
                                              { QStringLiteral("/usr/sbin"),
                                                QStringLiteral("/usr/local/sbin"),
                                                QStringLiteral("/sbin") });
    return path;
}

// Runs a tool in the C locale; false when it cannot be run or fails.
bool runTool(const QString &name, const QStringList &arguments, QString *output = nullptr,
             int timeoutMs = 30000)
{
    const QString path = findTool(name);
    if (path.isEmpty())
        return false;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(process.readAll());
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A CUPS scheduler with the cups-pdf queue "PDF". What is not there already is set up here
// (cupsd started, the queue added) and taken down again at the end, so the test does not
// depend on a running print service.
class PrintService
{
public:
    bool start()
    {
        if (findTool(QStringLiteral("lpstat")).isEmpty()
            || findTool(QStringLiteral("lpadmin")).isEmpty()) {
            reason = QStringLiteral("the CUPS client tools are not installed");
            return false;
        }
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf"))) {
            reason = QStringLiteral("the cups-pdf backend is not installed");
            return false;
        }
        if (!schedulerRunning()) {
            const QString cupsd = findTool(QStringLiteral("cupsd"));
            if (cupsd.isEmpty()) {
                reason = QStringLiteral("cupsd is not installed and no scheduler runs");
                return false;
            }
            m_cupsd.setProgram(cupsd);
            m_cupsd.setArguments({ QStringLiteral("-f") });
            m_cupsd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            m_cupsd.start();
            if (!m_cupsd.waitForStarted(10000)) {
                reason = QStringLiteral("cupsd could not be started");
                return false;
            }
            QElapsedTimer timer;
            timer.start();
            while (!schedulerRunning() && timer.elapsed() < 20000
                   && m_cupsd.state() == QProcess::Running)
                QTest::qWait(200);
            if (!schedulerRunning()) {
                reason = QStringLiteral("cupsd started but the scheduler does not answer");
                return false;
            }
        }
        if (!runTool(QStringLiteral("lpstat"), { QStringLiteral("-v"), queueName })) {
            QString output;
            if (!runTool(QStringLiteral("lpadmin"),
                         { QStringLiteral("-p"), queueName, QStringLiteral("-E"),
                           QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-m"),
                           QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd") },
                         &output)) {
                reason = QStringLiteral("lpadmin could not add the queue: ") + output.trimmed();
                return false;
            }
            m_addedQueue = true;
        }
        runTool(QStringLiteral("cupsenable"), { queueName });
        runTool(QStringLiteral("cupsaccept"), { queueName });
        findOutputFolders();
        return true;
    }

    ~PrintService()
    {
        if (m_addedQueue)
            runTool(QStringLiteral("lpadmin"), { QStringLiteral("-x"), queueName });
        if (m_cupsd.state() != QProcess::NotRunning) {
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(10000)) {
                m_cupsd.kill();
                m_cupsd.waitForFinished();
            }
        }
    }

    QStringList pdfFiles() const
    {
        QStringList files;
        for (const QString &folder : outputFolders) {
            QDirIterator it(folder, { QStringLiteral("*.pdf") }, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                files.append(it.next());
        }
        return files;
    }

    // Waits for the queue to empty and a PDF that was not there before to appear.
    QString waitForNewPdf(const QStringList &before, int timeoutMs = 90000) const
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            QString jobs;
            runTool(QStringLiteral("lpstat"), { QStringLiteral("-o"), queueName }, &jobs);
            if (jobs.trimmed().isEmpty()) {
                for (const QString &file : pdfFiles()) {
                    if (!before.contains(file))
                        return file;
                }
            }
            QTest::qWait(250);
        }
        return QString();
    }

    QString reason;
    QStringList outputFolders;

private:
    static bool schedulerRunning()
    {
        QString output;
        runTool(QStringLiteral("lpstat"), { QStringLiteral("-r") }, &output, 10000);
        return output.contains(QLatin1String("scheduler is running"));
    }

    // cups-pdf writes to its "Out" folder (${HOME} of the job's owner) or, for an unknown
    // owner, to its "AnonDirName" folder.
    void findOutputFolders()
    {
        QString out = QStringLiteral("${HOME}/PDF");
        QString anonymous = QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
        QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
        if (conf.open(QIODevice::ReadOnly)) {
            const QStringList lines = QString::fromLocal8Bit(conf.readAll()).split(u'\n');
            for (const QString &line : lines) {
                const QStringList words
                    = line.trimmed().split(QRegularExpression(QStringLiteral("\\s+")));
                if (words.size() == 2 && words.first() == QLatin1String("Out"))
                    out = words.last();
                else if (words.size() == 2 && words.first() == QLatin1String("AnonDirName"))
                    anonymous = words.last();
            }
        }
        QStringList homes { QDir::homePath() };
        if (const passwd *entry = getpwuid(geteuid()))
            homes.append(QString::fromLocal8Bit(entry->pw_dir));
        for (const QString &home : homes) {
            QString folder = out;
            folder.replace(QLatin1String("${HOME}"), home);
            outputFolders.append(folder);
        }
        outputFolders.append(anonymous);
        outputFolders.removeDuplicates();
    }

    QProcess m_cupsd;
    bool m_addedQueue = false;
};

// Page 1 of a PDF as an image at the given resolution.
QImage renderPdf(const QString &pdf, int dpi)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    QString output;
    if (!runTool(QStringLiteral("pdftoppm"),
                 { QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                   QStringLiteral("-singlefile"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), pdf, base },
                 &output, 60000)) {
        qWarning("pdftoppm failed: %s", qPrintable(output));
        return QImage();
    }
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

bool similar(QRgb a, QRgb b)
{
    const int tolerance = 40; // colour conversion on the way through the print service
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The picture, as the page shows it: on white paper.
QImage onPaper(const QPixmap &picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    return image;
}

bool isPaper(QRgb pixel)
{
    return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}

// The picture sits unscaled with its top-left corner at (32, 32) from the printable area's
// corner, cut off where the page ends, with white paper around it. Its edges are found on
// the page to within a pixel (the page may place it at a fraction of a pixel); inside, every
// pixel away from colour edges must match the picture.
QString checkPage(const QImage &page, const QImage &picture, const QPoint &printable)
{
    if (page.isNull())
        return QStringLiteral("no page image");
    const QPoint origin = printable + QPoint(32, 32);
    const int midY = picture.height() / 2;
    const int midX = picture.width() / 2;
    if (!page.valid(origin + QPoint(midX, midY)) && !page.valid(origin + QPoint(0, midY)))
        return QStringLiteral("the picture is not on the page");

    // Extent of the picture itself along its middle row and column, on paper.
    int pictureRight = -1;
    for (int x = 0; x < picture.width(); ++x) {
        if (!isPaper(picture.pixel(x, midY)))
            pictureRight = x;
    }
    int pictureBottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        if (!isPaper(picture.pixel(midX, y)))
            pictureBottom = y;
    }
    if (isPaper(picture.pixel(0, midY)) || isPaper(picture.pixel(midX, 0)) || pictureRight < 0)
        return QStringLiteral("the picture does not start at its corner");

    // The same extents on the page.
    const int row = origin.y() + midY;
    int left = -1;
    int right = -1;
    for (int x = 0; x < page.width(); ++x) {
        if (!isPaper(page.pixel(x, row))) {
            if (left < 0)
                left = x;
            right = x;
        }
    }
    const int column = qMin(origin.x() + midX, page.width() - 1);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < page.height(); ++y) {
        if (!isPaper(page.pixel(column, y))) {
            if (top < 0)
                top = y;
            bottom = y;
        }
    }
    const QString extents = QStringLiteral("picture on the page from (%1, %2) to (%3, %4), "
                                           "expected from (%5, %6) to (%7, %8)")
                                .arg(left)
                                .arg(top)
                                .arg(right)
                                .arg(bottom)
                                .arg(origin.x())
                                .arg(origin.y())
                                .arg(origin.x() + pictureRight)
                                .arg(origin.y() + pictureBottom);
    if (qAbs(left - origin.x()) > 1 || qAbs(top - origin.y()) > 1)
        return QStringLiteral("misplaced: ") + extents;
    const int expectedRight = qMin(origin.x() + pictureRight, page.width() - 1);
    const int expectedBottom = qMin(origin.y() + pictureBottom, page.height() - 1);
    if (qAbs(right - expectedRight) > 1 || qAbs(bottom - expectedBottom) > 1)
        return QStringLiteral("scaled or cut: ") + extents;

    int compared = 0;
    for (int y = 2; y < picture.height() - 2; y += 2) {
        for (int x = 2; x < picture.width() - 2; x += 2) {
            const QPoint p = origin + QPoint(x, y);
            if (!page.valid(p + QPoint(1, 1)))
                continue;
            const QRgb expected = picture.pixel(x, y);
            bool uniform = true;
            for (int dy = -2; dy <= 2 && uniform; ++dy) {
                for (int dx = -2; dx <= 2 && uniform; ++dx)
                    uniform = picture.pixel(x + dx, y + dy) == expected;
            }
            if (!uniform)
                continue;
            ++compared;
            if (!similar(page.pixel(p), expected))
                return QStringLiteral("page pixel (%1, %2) is %3, picture pixel (%4, %5) is %6; ")
                           .arg(p.x())
                           .arg(p.y())
                           .arg(QColor(page.pixel(p)).name())
                           .arg(x)
                           .arg(y)
                           .arg(QColor(expected).name())
                    + extents;
        }
    }
    if (compared < 1000)
        return QStringLiteral("only %1 picture pixels compared").arg(compared);
    return QString();
}

// A board whose picture has structure everywhere, so that any shift or scaling shows.
void decorate(PlayGround *playGround)
{
    placeItem(playGround, QStringLiteral("red"), QPointF(25, 25), 1);
    placeItem(playGround, QStringLiteral("ring"), QPointF(120, 60), 2);
    placeItem(playGround, QStringLiteral("blue"), QPointF(200, 180), 3);
    placeItem(playGround, QStringLiteral("wide"), QPointF(60, 190), 4);
    placeItem(playGround, QStringLiteral("red"), QPointF(240, 20), 5);
}

// Answers the print dialog: records its title, then cancels, or prints to a PDF file
// ("Print to File (PDF)" and a name typed into its file field), or to the named queue,
// pressing OK as a user does. With a failing file the printer's output is moved to it once
// the dialog has accepted (the dialog itself refuses an unwritable name).
class PrintDialogDriver
{
public:
    enum Answer { Cancel, ToFile, ToQueue, ToFileThenFail };

    PrintDialogDriver(ModalCatcher &catcher, QWidget *window)
    {
        catcher.dialogHandler = [this, window](QWidget *widget) {
            auto dialog = qobject_cast<QPrintDialog *>(widget);
            if (!dialog) {
                others.append(QLatin1String(widget->metaObject()->className()));
                widget->close();
                return;
            }
            if (m_handled.contains(dialog))
                return;
            m_handled.insert(dialog);
            titles.append(dialog->windowTitle());
            parentIsWindow = dialog->parentWidget() == window;
            QTimer::singleShot(0, dialog, [this, dialog] { answer(dialog); });
        };
    }

    Answer answerWith = Cancel;
    QString file;
    QString failingFile;
    QStringList titles;
    QStringList others;
    bool parentIsWindow = false;
    QString problem;

private:
    void answer(QPrintDialog *dialog)
    {
        if (answerWith == Cancel) {
            // Printing anyway would write here.
            dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialog->printer()->setOutputFileName(file);
            dialog->reject();
            return;
        }
        auto printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        auto buttons = dialog->findChild<QDialogButtonBox *>();
        QPushButton *ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        if (!printers || !fileName || !ok) {
            problem = QStringLiteral("print dialog widgets not found");
            dialog->reject();
            return;
        }
        const int index = answerWith == ToQueue
            ? printers->findText(queueName)
            : printers->findText(QPrintDialog::tr("Print to File (PDF)"));
        if (index < 0) {
            problem = QStringLiteral("no such printer entry");
            dialog->reject();
            return;
        }
        printers->setCurrentIndex(index);
        if (answerWith != ToQueue)
            fileName->setText(file);
        if (answerWith == ToFileThenFail) {
            QObject::connect(
                dialog, qOverload<QPrinter *>(&QPrintDialog::accepted), dialog,
                [this](QPrinter *printer) { printer->setOutputFileName(failingFile); });
        }
        ok->click();
        if (dialog->isVisible()) {
            problem = QStringLiteral("the print dialog did not accept");
            dialog->reject();
        }
    }

    QSet<QPrintDialog *> m_handled;
};

} // namespace

class TestPrint : public QObject
{
    Q_OBJECT

private:
    PrintService *m_service = nullptr;
    bool m_serviceReady = false;

    static QPoint printableCorner(QPrinter &printer)
    {
        return printer.pageLayout().paintRectPixels(printer.resolution()).topLeft();
    }

private slots:
    void initTestCase()
    {
        isolateSettings();
        if (findTool(QStringLiteral("pdftoppm")).isEmpty())
            QFAIL("pdftoppm (poppler-utils) is needed to look at printed pages");
        m_service = new PrintService;
        m_serviceReady = m_service->start();
        if (m_serviceReady)
            qInfo("printing through the CUPS queue \"%s\"; output in %s", qPrintable(queueName),
                  qPrintable(m_service->outputFolders.join(QStringLiteral(", "))));
        else
            qInfo("no print service (%s): printing to the printer's PDF output instead",
                  qPrintable(m_service->reason));
    }

    void cleanupTestCase()
    {
        delete m_service;
        m_service = nullptr;
    }

    void init()
    {
        clearSettings();
        resetDataFolders();
        writeFixtureGameboard(defaultTheme, QStringLiteral("&Default"));
    }

    // printPicture on a screen-resolution printer: each picture pixel one printer unit, the
    // picture at (32, 32) of the printable area, cut off at the page edge, never scaled.
    void printedPicture_data()
    {
        QTest::addColumn<bool>("queue");
        QTest::addColumn<QSize>("windowSize");
        QTest::newRow("PDF output") << false << QSize(700, 500);
        QTest::newRow("PDF output, picture wider than the page") << false << QSize(1900, 1400);
        QTest::newRow("CUPS PDF queue") << true << QSize(700, 500);
        QTest::newRow("CUPS PDF queue, picture wider than the page") << true << QSize(1900, 1400);
    }

    void printedPicture()
    {
        QFETCH(bool, queue);
        QFETCH(QSize, windowSize);
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(showAt(window, windowSize));
        decorate(playGround);
        const QPixmap picture = playGround->getPicture();
        QVERIFY(!picture.isNull());

        QTemporaryDir dir;
        QPrinter printer(QPrinter::ScreenResolution);
        QCOMPARE(printer.resolution(), window.logicalDpiX());
        QString pdf;
        if (queue && m_serviceReady) {
            printer.setPrinterName(queueName);
            QVERIFY(printer.isValid());
            QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
            printer.setDocName(
                QStringLiteral("blipbuddy-%1").arg(QDateTime::currentMSecsSinceEpoch()));
            const QStringList before = m_service->pdfFiles();
            QVERIFY(playGround->printPicture(&printer));
            pdf = m_service->waitForNewPdf(before);
            QVERIFY2(!pdf.isEmpty(), "the print service wrote no PDF");
        } else {
            if (queue)
                qInfo("no print service (%s): this row prints to PDF output instead",
                      qPrintable(m_service->reason));
            pdf = dir.filePath(QStringLiteral("printed.pdf"));
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            QVERIFY(playGround->printPicture(&printer));
        }
        const QImage page = renderPdf(pdf, printer.resolution());
        if (queue && m_serviceReady)
            QFile::remove(pdf);
        QVERIFY(!page.isNull());
        const QSize pageSize = printer.pageLayout().fullRectPixels(printer.resolution()).size();
        QVERIFY2(qAbs(page.width() - pageSize.width()) <= 1
                     && qAbs(page.height() - pageSize.height()) <= 1,
                 qPrintable(QStringLiteral("page %1 x %2, printer page %3 x %4")
                                .arg(page.width())
                                .arg(page.height())
                                .arg(pageSize.width())
                                .arg(pageSize.height())));
        if (windowSize.width() > 1000)
            QVERIFY(picture.width() + 32 > page.width());
        const QString problem = checkPage(page, onPaper(picture), printableCorner(printer));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // A printer that cannot be opened: false, nothing written.
    void printPictureFails()
    {
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QTemporaryDir dir;
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("missing/printed.pdf")));
        QVERIFY(!playGround->printPicture(&printer));
        QVERIFY(folderListing(dir.path()).isEmpty());
    }

    // The print dialog is titled "Print " and the gameboard's menu text without its
    // mnemonic ampersands, both in the program's language; cancelling it prints nothing and
    // shows nothing.
    void dialogTitleAndCancel_data()
    {
        QTest::addColumn<QString>("menuText");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("mnemonic") << QStringLiteral("&Default") << QStringLiteral("en")
                                  << QStringLiteral("Print Default");
        QTest::newRow("mnemonic inside")
            << QStringLiteral("Gar&den") << QStringLiteral("en") << QStringLiteral("Print Garden");
        QTest::newRow("literal ampersand") << QStringLiteral("Sea && S&ky") << QStringLiteral("en")
                                           << QStringLiteral("Print Sea & Sky");
        QTest::newRow("no ampersand")
            << QStringLiteral("Plain") << QStringLiteral("en") << QStringLiteral("Print Plain");
        QTest::newRow("German name") << QStringLiteral("&Default") << QStringLiteral("de")
                                     << QStringLiteral("Vorgabe drucken");
        QTest::newRow("no Swedish name") << QStringLiteral("&Default") << QStringLiteral("sv")
                                         << QStringLiteral("Skriv ut Default");
    }

    void dialogTitleAndCancel()
    {
        QFETCH(QString, menuText);
        QFETCH(QString, language);
        QFETCH(QString, title);
        const ProgramTranslator translator({ language });
        writeFixtureGameboard(defaultTheme, menuText, QStringLiteral("#336699"),
                              QStringLiteral("fixture.svg"), { { u"de"_s, u"&Vorgabe"_s } });
        QTemporaryDir dir;
        ModalCatcher catcher;
        TopLevel window;
        PrintDialogDriver driver(catcher, &window);
        driver.answerWith = PrintDialogDriver::Cancel;
        driver.file = dir.filePath(QStringLiteral("cancelled.pdf"));
        decorate(playGroundOf(window));

        QVERIFY(QMetaObject::invokeMethod(&window, "filePrint"));
        QCOMPARE(driver.titles, QStringList { title });
        QVERIFY(driver.parentIsWindow);
        QVERIFY(driver.others.isEmpty());
        QVERIFY(catcher.messages.isEmpty());
        QVERIFY(folderListing(dir.path()).isEmpty());
    }

    // Print through the dialog: success shows the information "Picture successfully
    // printed." and the page holds the picture; failure shows the warning "Could not print
    // picture.".
    void filePrint_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("icon");
        QTest::newRow("to a PDF file")
            << int(PrintDialogDriver::ToFile) << printedText << int(QMessageBox::Information);
        QTest::newRow("to the CUPS PDF queue")
            << int(PrintDialogDriver::ToQueue) << printedText << int(QMessageBox::Information);
        QTest::newRow("to a file in a missing folder")
            << int(PrintDialogDriver::ToFileThenFail) << printFailedText
            << int(QMessageBox::Warning);
    }

    void filePrint()
    {
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(int, icon);
        QTemporaryDir dir;
        ModalCatcher catcher;
        TopLevel window;
        PrintDialogDriver driver(catcher, &window);
        driver.answerWith = PrintDialogDriver::Answer(answer);
        if (driver.answerWith == PrintDialogDriver::ToQueue && !m_serviceReady) {
            qInfo("no print service (%s): this row prints to a PDF file instead",
                  qPrintable(m_service->reason));
            driver.answerWith = PrintDialogDriver::ToFile;
        }
        driver.file = dir.filePath(QStringLiteral("printed.pdf"));
        driver.failingFile = dir.filePath(QStringLiteral("missing/printed.pdf"));
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(showAt(window, QSize(700, 500)));
        decorate(playGround);
        const QPixmap picture = playGround->getPicture();
        const QStringList before = m_serviceReady ? m_service->pdfFiles() : QStringList();

        QVERIFY(QMetaObject::invokeMethod(&window, "filePrint"));
        QVERIFY2(driver.problem.isEmpty(), qPrintable(driver.problem));
        QCOMPARE(driver.titles, QStringList { QStringLiteral("Print Default") });
        QCOMPARE(catcher.texts(), QStringList { message });
        QCOMPARE(catcher.messages.first().title, QStringLiteral("Blip Buddy"));
        QCOMPARE(catcher.messages.first().icon, icon);

        QString pdf;
        if (driver.answerWith == PrintDialogDriver::ToFile) {
            pdf = driver.file;
        } else if (driver.answerWith == PrintDialogDriver::ToQueue) {
            pdf = m_service->waitForNewPdf(before);
            QVERIFY2(!pdf.isEmpty(), "the print service wrote no PDF");
        } else {
            QVERIFY(folderListing(dir.path()).isEmpty());
            return;
        }
        // The dialog's printer works at the screen's resolution, like the one printPicture
        // was checked with.
        QPrinter reference(QPrinter::ScreenResolution);
        const QImage page = renderPdf(pdf, reference.resolution());
        if (driver.answerWith == PrintDialogDriver::ToQueue)
            QFile::remove(pdf);
        const QString problem = checkPage(page, onPaper(picture), printableCorner(reference));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // With no gameboard loaded there is nothing to print: "Could not print picture.".
    void noGameboardLoaded()
    {
        writeFile(
            picsFolder() + defaultTheme,
            "<gameboard name='Broken' gameboard='missing.svg'><object name='red'/></gameboard>");
        QTemporaryDir dir;
        ModalCatcher catcher;
        TopLevel window;
        PrintDialogDriver driver(catcher, &window);
        QCOMPARE(playGroundOf(window)->currentGameboard(), QString());
        catcher.messages.clear();
        driver.answerWith = PrintDialogDriver::ToFile;
        driver.file = dir.filePath(QStringLiteral("printed.pdf"));
        QVERIFY(QMetaObject::invokeMethod(&window, "filePrint"));
        QVERIFY2(driver.problem.isEmpty(), qPrintable(driver.problem));
        QCOMPARE(driver.titles, QStringList { QStringLiteral("Print ") });
        QCOMPARE(catcher.texts(), QStringList { printFailedText });
        QCOMPARE(catcher.messages.first().icon, int(QMessageBox::Warning));
        QVERIFY(!QFile::exists(driver.file));
    }
};

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
