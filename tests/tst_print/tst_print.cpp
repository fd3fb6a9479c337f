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

// init() writes this theme anew before each test row, so a test may replace it, as
// noGameboardLoaded() does with one that names a drawing that does not exist.
const QString defaultTheme = QStringLiteral("default_theme.theme");
const QString tallTheme = QStringLiteral("tall.theme");
// One name serves three places: the argument of the CUPS tools, QPrinter::setPrinterName() and the
// entry text that PrintDialogDriver looks up in the dialog's printer list. They have to stay
// equal.
const QString queueName = QStringLiteral("PDF");
const QString printedText = QStringLiteral("Picture successfully printed.");
const QString printFailedText = QStringLiteral("Could not print picture.");

// The second search covers the system folders, which an ordinary user's PATH often leaves out
// although cupsd and lpadmin tend to be installed there. An empty result means that the tool was
// found in neither place.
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
    // schedulerRunning() looks for an English phrase in the output, so the tools must not answer
    // in the user's language.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(environment);
    // Error text goes into the same output, which lets start() put lpadmin's own complaint into
    // its reason.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(path, arguments);
    // waitForFinished() is also false for a process that did not start, so that case ends here
    // too. After kill() the second wait lets the process end before QProcess is destroyed. The
    // caller's output string stays as it was.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    // Filled in before the exit code is judged, so a tool that ran and failed still hands over its
    // message.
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
    // Goes from the cheapest condition to the costliest: client tools, backend, scheduler, queue.
    // The first that cannot be met is described in reason and ends the attempt. What was set up
    // until then is remembered in m_cupsd and m_addedQueue, so the destructor can undo a partial
    // start as well.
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
            // With -f cupsd stays in the foreground. Otherwise the started process would detach
            // itself, and neither the state() check below nor terminate() in the destructor would
            // reach the real scheduler.
            m_cupsd.setArguments({ QStringLiteral("-f") });
            m_cupsd.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            m_cupsd.start();
            if (!m_cupsd.waitForStarted(10000)) {
                reason = QStringLiteral("cupsd could not be started");
                return false;
            }
            QElapsedTimer timer;
            timer.start();
            // A started process does not answer requests at once, so it is polled for about 20
            // seconds. The state() check ends the wait early when cupsd exits by itself, for
            // example over its configuration.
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
            // Set only after lpadmin succeeded: a queue that was there before the test must
            // survive it.
            m_addedQueue = true;
        }
        // A queue that was already there may be stopped or may reject jobs. cupsenable lets it
        // print, cupsaccept lets it take jobs; their results are not looked at.
        runTool(QStringLiteral("cupsenable"), { queueName });
        runTool(QStringLiteral("cupsaccept"), { queueName });
        findOutputFolders();
        return true;
    }

    ~PrintService()
    {
        // The queue goes first because lpadmin needs a scheduler that answers, and the one started
        // here is about to end. If the scheduler was running before the test, m_cupsd was not
        // started and stays untouched.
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

    // Reads the folders afresh on each call, so two calls can be compared to find a new file.
    // Before start() has reached findOutputFolders() the list of folders, and so the result, is
    // empty.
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
            // The job list is looked at before the files: a PDF that belongs to a job still in the
            // queue may be incomplete.
            if (jobs.trimmed().isEmpty()) {
                for (const QString &file : pdfFiles()) {
                    if (!before.contains(file))
                        return file;
                }
            }
            QTest::qWait(250);
        }
        // Time ran out. The callers test for the empty string and fail with a message of their
        // own.
        return QString();
    }

    // Why start() returned false; the tests print it when they fall back to PDF output.
    QString reason;
    QStringList outputFolders;

private:
    // The text decides, not the exit code: "scheduler is not running" does not contain the phrase
    // searched for. The shorter limit of 10 seconds keeps the polling in start() from hanging on
    // one call.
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
        // These two values hold when the configuration file cannot be read or does not set them.
        QString out = QStringLiteral("${HOME}/PDF");
        QString anonymous = QStringLiteral("/var/spool/cups-pdf/ANONYMOUS");
        QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
        if (conf.open(QIODevice::ReadOnly)) {
            const QStringList lines = QString::fromLocal8Bit(conf.readAll()).split(u'\n');
            for (const QString &line : lines) {
                // A setting counts when its line is exactly a key and a value. "Out ${HOME}/PDF"
                // gives two words and is taken; "#Out ${HOME}/PDF" starts with "#Out" and is
                // passed over. When a key occurs twice the later line wins.
                const QStringList words
                    = line.trimmed().split(QRegularExpression(QStringLiteral("\\s+")));
                if (words.size() == 2 && words.first() == QLatin1String("Out"))
                    out = words.last();
                else if (words.size() == 2 && words.first() == QLatin1String("AnonDirName"))
                    anonymous = words.last();
            }
        }
        // QDir::homePath() follows the HOME variable while the passwd entry holds the account's
        // own folder. They differ when HOME was changed for the test run, and the service may use
        // the second, so both are searched.
        QStringList homes { QDir::homePath() };
        if (const passwd *entry = getpwuid(geteuid()))
            homes.append(QString::fromLocal8Bit(entry->pw_dir));
        for (const QString &home : homes) {
            QString folder = out;
            folder.replace(QLatin1String("${HOME}"), home);
            outputFolders.append(folder);
        }
        outputFolders.append(anonymous);
        // Both homes are often the same, and an Out path without ${HOME} gives the same folder
        // twice. Without this pdfFiles() would list its files twice.
        outputFolders.removeDuplicates();
    }

    QProcess m_cupsd;
    bool m_addedQueue = false;
};

// Page 1 of a PDF as an image at the given resolution.
QImage renderPdf(const QString &pdf, int dpi)
{
    QTemporaryDir dir;
    // The name has no ending because pdftoppm adds it; with -singlefile it adds no page number
    // either, so the result is exactly page.png.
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
    // The image is in memory before the temporary folder is removed on return. The 32-bit format
    // is what printedBounds() needs for reading whole lines as QRgb. If loading fails the image
    // stays null, which the callers check.
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// A pixel is paper only if all three channels are nearly full. The pale yellow board area (255,
// 255, 204) therefore counts as printed, because of its blue of 204, while slight rounding of
// white does not.
bool isPaper(QRgb pixel)
{
    return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245;
}

// The picture, as the page shows it: on white paper.
QImage onPaper(const QImage &picture)
{
    QImage image(picture.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture);
    painter.end();
    return image;
}

// The bounds of everything that is not paper.
QRect printedBounds(const QImage &page)
{
    // Starts as a null rectangle, and uniting that with the first printed pixel gives just this
    // pixel. A blank page returns it still null, which checkPrintedBoard() reports as nothing
    // printed.
    QRect bounds;
    for (int y = 0; y < page.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(page.constScanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            if (!isPaper(line[x]))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// The sum of the squared steps between neighbours (grey levels): a soft edge spreads its step
// over several pixels and gives a fraction of a sharp one's.
double edgeEnergy(const QImage &image)
{
    // A step from 0 to 200 between two pixels adds 200 x 200 = 40000. The same step spread over
    // four of 50 adds 4 x 2500 = 10000, a quarter. The loops begin at 1 because a pixel is
    // compared with its left and upper neighbours.
    double energy = 0;
    for (int y = 1; y < image.height(); ++y) {
        for (int x = 1; x < image.width(); ++x) {
            const int here = qGray(image.pixel(x, y));
            const int left = here - qGray(image.pixel(x - 1, y));
            const int up = here - qGray(image.pixel(x, y - 1));
            energy += double(left) * left + double(up) * up;
        }
    }
    return energy;
}

// The board on the page at dpi: inside the printable area, filling at least 80 % of its
// width or height, centred, turned as the board's shape suits; its content as the board
// drawn from its vectors at the same size, its edges as sharp.
QString checkPrintedBoard(const QImage &page, const QRect &printable, const BoardSet &board)
{
    // Returns an empty string for a good page, otherwise the first problem found. Position, size
    // and shape are checked before the content, since comparing pixels only makes sense once the
    // board lies where it should.
    if (page.isNull())
        return QStringLiteral("no page image");
    const QRect printed = printedBounds(page);
    const QRectF area = board.backgroundRect();
    const QString where = QStringLiteral("board at (%1, %2) %3 x %4 on a page %5 x %6, "
                                         "printable (%7, %8) %9 x %10")
                              .arg(printed.x())
                              .arg(printed.y())
                              .arg(printed.width())
                              .arg(printed.height())
                              .arg(page.width())
                              .arg(page.height())
                              .arg(printable.x())
                              .arg(printable.y())
                              .arg(printable.width())
                              .arg(printable.height());
    if (printed.isEmpty())
        return QStringLiteral("nothing printed");
    // Two pixels of tolerance on each side allow for blended edges and rounding.
    if (!printable.adjusted(-2, -2, 2, 2).contains(printed))
        return QStringLiteral("cut off or outside the printable area: ") + where;
    // Both directions must fall short to fail, because a board fitted in its proportions fills
    // just one of them. An area of 240 x 200 in a printable area of 4000 x 2000 becomes 2400 x
    // 2000: 60 % of the width but the full height.
    if (printed.width() < 0.8 * printable.width() && printed.height() < 0.8 * printable.height())
        return QStringLiteral("too small: ") + where;
    // A 240 x 200 area needs a page wider than high, the 240 x 400 area of the tall board one
    // higher than wide.
    if ((area.width() > area.height()) != (page.width() > page.height()))
        return QStringLiteral("the page is not turned as the board: ") + where;
    const QPoint offCentre = printed.center() - printable.center();
    if (qAbs(offCentre.x()) > 3 || qAbs(offCentre.y()) > 3)
        return QStringLiteral("not centred: ") + where;
    // Compares the proportions by cross multiplication, without dividing. For the 240 x 200 area
    // the limit is 3 x 440 = 1320: a board printed 2400 x 2005 is off by 1200 and passes, 2400 x
    // 2006 is off by 1440 and does not.
    if (qAbs(printed.width() * area.height() - printed.height() * area.width())
        > 3 * (area.width() + area.height()))
        return QStringLiteral("stretched: ") + where;

    // The board is drawn at exactly the size found on the page, so the pixels can be compared one
    // to one without scaling, which would itself soften edges. onPaper() turns transparent parts
    // white, as they are on the page.
    const QImage shown = page.copy(printed);
    const QImage drawn = onPaper(board.picture(printed.size()));
    qint64 difference = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x)
            difference += qAbs(qGray(shown.pixel(x, y)) - qGray(drawn.pixel(x, y)));
    }
    const double mean = double(difference) / (double(shown.width()) * shown.height());
    // Measured: below 0.1 for the vectors, above 1 for the screen's picture scaled up.
    if (mean > 0.5)
        return QStringLiteral("differs from the drawing by %1 grey levels on average: ").arg(mean)
            + where;
    // Below 1 the page has softer edges than the fresh drawing. The ratio makes the limit
    // independent of how many edges the board has.
    const double sharpness = edgeEnergy(shown) / edgeEnergy(drawn);
    // Measured: 0.95 to 1.04 for the vectors; 0.25 to 0.9 for the screen's picture.
    if (sharpness < 0.9)
        return QStringLiteral("edges softer than the drawing's (%1 of their energy): ")
                   .arg(sharpness)
            + where;
    return QString();
}

// A print service may put a landscape page on portrait paper, turned: the page is turned
// back (either way round, whichever shows the board) before it is checked against the
// printer's layout.
QString checkPrintedPage(const QImage &page, const QPageLayout &layout, int dpi,
                         const BoardSet &board)
{
    // The page's size in pixels with the layout's orientation already applied, so a landscape
    // layout is wider than high.
    const QSize expected = layout.fullRectPixels(dpi).size();
    QList<QImage> candidates { page };
    if (qAbs(page.width() - expected.height()) <= 1 && qAbs(page.height() - expected.width()) <= 1
        && page.width() != page.height()) {
        // With 3508 x 2480 expected, a page of 2480 x 3508 arrives here. One of the two turns
        // shows the board upside down, which the comparison of content in checkPrintedBoard()
        // rejects; the other one has to pass.
        candidates = { page.transformed(QTransform().rotate(90)),
                       page.transformed(QTransform().rotate(-90)) };
    }
    QString problem;
    for (const QImage &upright : std::as_const(candidates)) {
        if (qAbs(upright.width() - expected.width()) > 1
            || qAbs(upright.height() - expected.height()) > 1)
            return QStringLiteral("page %1 x %2, printer page %3 x %4")
                .arg(page.width())
                .arg(page.height())
                .arg(expected.width())
                .arg(expected.height());
        // The printable area inside the margins, at the same resolution as the page image. One
        // candidate that passes is enough.
        const QString found = checkPrintedBoard(upright, layout.paintRectPixels(dpi), board);
        if (found.isEmpty())
            return found;
        // If no candidate passes, the first one's problem is reported.
        if (problem.isEmpty())
            problem = found;
    }
    return problem;
}

// The fixture's drawing made 150 higher and its background 200 higher, which gives an area of 240
// x 400 and so a portrait page. replace() leaves the text alone when it finds no match, so the
// patterns must follow the wording of fixtureDrawing() exactly.
const QByteArray tallDrawing
    = fixtureDrawing()
          .replace("height=\"300\" viewBox=\"0 0 400 300\"",
                   "height=\"450\" viewBox=\"0 0 400 450\"")
          .replace("height=\"200\" fill=\"#ffffcc\"", "height=\"400\" fill=\"#ffffcc\"");

// A board whose picture has structure everywhere, so that any shift or scaling shows.
void decorate(PlayGround *playGround)
{
    placeItem(playGround, QStringLiteral("red"), QPointF(25, 25), 1);
    placeItem(playGround, QStringLiteral("ring"), QPointF(120, 60), 2);
    placeItem(playGround, QStringLiteral("blue"), QPointF(200, 180), 3);
    placeItem(playGround, QStringLiteral("wide"), QPointF(60, 190), 4);
    // This piece is 40 wide and reaches from x = 240 to 280, across the area's right edge at 260.
    // It shows that the print is cut at the area: otherwise the printed bounds would be too wide.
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

    // The handler keeps pointers to this driver and to the window, so both must be alive whenever
    // the catcher reports a dialog.
    PrintDialogDriver(ModalCatcher &catcher, QWidget *window)
    {
        catcher.dialogHandler = [this, window](QWidget *widget) {
            auto dialog = qobject_cast<QPrintDialog *>(widget);
            if (!dialog) {
                // An unexpected dialog is noted and closed, so it cannot block the test by waiting
                // for a user.
                others.append(QLatin1String(widget->metaObject()->className()));
                widget->close();
                return;
            }
            // The catcher may report the same dialog more than once; a second answer would add its
            // title again and press OK twice.
            if (m_handled.contains(dialog))
                return;
            m_handled.insert(dialog);
            titles.append(dialog->windowTitle());
            parentIsWindow = dialog->parentWidget() == window;
            // The answer waits until control is back in the event loop, so the dialog is not
            // closed from within the handler. With the dialog as context the call is dropped if
            // the dialog is destroyed first.
            QTimer::singleShot(0, dialog, [this, dialog] { answer(dialog); });
        };
    }

    Answer answerWith = Cancel;
    // The name typed into the dialog; for Cancel, the place where a page printed by mistake would
    // turn up.
    QString file;
    QString failingFile;
    QStringList titles;
    QStringList others;
    bool parentIsWindow = false;
    // Set when the dialog could not be operated as planned. The dialog is then rejected, so the
    // test goes on and can report the text.
    QString problem;
    QPageLayout layout; // of the printer the dialog accepted, turned as printing turns it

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
        // These are object names inside Qt's own print dialog, not part of its documented
        // interface, so a missing widget is reported as a problem instead of being used.
        auto printers = dialog->findChild<QComboBox *>(QStringLiteral("printers"));
        auto fileName = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        auto buttons = dialog->findChild<QDialogButtonBox *>();
        QPushButton *ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        if (!printers || !fileName || !ok) {
            problem = QStringLiteral("print dialog widgets not found");
            dialog->reject();
            return;
        }
        // The file entry is looked up through QPrintDialog's own translation, so it is found when
        // Qt's texts are translated too. findText() gives -1 for an entry that is not there, such
        // as a queue the dialog does not know.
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
            // qOverload picks the signal that carries the printer; QDialog has an accepted()
            // without arguments under the same name.
            QObject::connect(
                dialog, qOverload<QPrinter *>(&QPrintDialog::accepted), dialog,
                [this](QPrinter *printer) { printer->setOutputFileName(failingFile); });
        }
        QObject::connect(dialog, qOverload<QPrinter *>(&QPrintDialog::accepted), dialog,
                         [this](QPrinter *printer) {
                             // A copy, since filePrint() needs the layout after the dialog has
                             // closed. Landscape fits because the tests that print through the
                             // dialog use the default board, whose area is 240 x 200.
                             layout = printer->pageLayout();
                             layout.setOrientation(QPageLayout::Landscape); // a wide board
                         });
        // click() runs the dialog's acceptance and the slots above before it returns. A dialog
        // still visible after that has refused its input and must be rejected, or it would stay
        // open and block the test.
        ok->click();
        if (dialog->isVisible()) {
            problem = QStringLiteral("the print dialog did not accept");
            dialog->reject();
        }
    }

    QSet<QPrintDialog *> m_handled;
};

} // namespace

// Prints boards and judges the result by its pixels: a board is set up in a window, printed to a
// PDF file or through a CUPS queue, and page 1 is rendered back to an image and compared with the
// board drawn afresh. One part calls printPicture() directly with a prepared printer, the other
// goes through the window's filePrint and lets PrintDialogDriver operate the dialog. The print
// service is shared by the whole run; where it is not available the queue rows print to PDF output
// instead. Settings and gameboard files are made anew before each row.
class TestPrint : public QObject
{
    Q_OBJECT

private:
    // Exists even when start() failed, because its reason is printed later. m_serviceReady tells
    // whether the queue can be used.
    PrintService *m_service = nullptr;
    bool m_serviceReady = false;

    // Rendering the page and converting the layout to pixels must use the same value, or the sizes
    // in checkPrintedPage() would not match.
    static constexpr int checkDpi = 300;

private slots:
    void initTestCase()
    {
        isolateSettings();
        // Unlike the print service this tool has no substitute, as the page checks work on its
        // images. QFAIL returns here, before a service is created.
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
        // The destructor removes the queue and stops the scheduler if start() set them up. If
        // initTestCase() ended early the pointer is null and delete does nothing.
        delete m_service;
        m_service = nullptr;
    }

    void init()
    {
        clearSettings();
        resetDataFolders();
        writeFixtureGameboard(defaultTheme, QStringLiteral("&Default"));
        writeFixtureGameboard(tallTheme, QStringLiteral("&Tall"), QStringLiteral("white"),
                              QStringLiteral("tall.svg"));
        writeFile(picsFolder() + QStringLiteral("tall.svg"), tallDrawing);
    }

    // printPicture on a high-resolution printer: the board's vectors fitted and centred in
    // the printable area, the page turned as the board's shape suits, seen at 300 dpi.
    void printedPicture_data()
    {
        QTest::addColumn<bool>("queue");
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QSize>("windowSize");
        // The window sizes differ widely because the print must come from the board's vectors: a
        // scaled copy of the screen's picture would show in the sharpness check.
        QTest::newRow("PDF output, wide board") << false << defaultTheme << QSize(700, 500);
        QTest::newRow("PDF output, tall board") << false << tallTheme << QSize(700, 500);
        QTest::newRow("PDF output, large window") << false << defaultTheme << QSize(1900, 1400);
        QTest::newRow("CUPS PDF queue, wide board") << true << defaultTheme << QSize(700, 500);
        QTest::newRow("CUPS PDF queue, tall board") << true << tallTheme << QSize(1900, 1400);
    }

    void printedPicture()
    {
        QFETCH(bool, queue);
        QFETCH(QString, theme);
        QFETCH(QSize, windowSize);
        // The gameboard is stored before the window is created, since the window picks it up on
        // starting; the comparison below confirms it.
        putStored(QStringLiteral("Gameboard"), theme);
        TopLevel window;
        PlayGround *playGround = playGroundOf(window);
        QCOMPARE(playGround->currentGameboard(), theme);
        QVERIFY(showAt(window, windowSize));
        decorate(playGround);

        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        QString pdf;
        if (queue && m_serviceReady) {
            printer.setPrinterName(queueName);
            QVERIFY(printer.isValid());
            // Makes sure the job really goes to the queue and not to Qt's own PDF output, which
            // would leave waitForNewPdf() waiting in vain.
            QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
            // The time makes the name unique. A service that names its file after the document
            // could otherwise overwrite an earlier PDF, and a name already in the list before
            // printing does not count as new.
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
        const QImage page = renderPdf(pdf, checkDpi);
        // The queue's PDF lies in the service's output folder, which no temporary folder cleans
        // up. It is no longer needed once rendered.
        if (queue && m_serviceReady)
            QFile::remove(pdf);
        QVERIFY(!page.isNull());
        // The layout is read after printing, because printPicture() turns the page to suit the
        // board.
        const QString problem
            = checkPrintedPage(page, printer.pageLayout(), checkDpi, *playGround->boards());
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
        // The folder "missing" is not created, so the printer cannot open its file. The empty
        // listing below also shows that printing did not create the folder.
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
        // A doubled ampersand stands for one real one and a single one marks the mnemonic: "Sea &&
        // S&ky" becomes "Sea & Sky".
        QTest::newRow("literal ampersand") << QStringLiteral("Sea && S&ky") << QStringLiteral("en")
                                           << QStringLiteral("Print Sea & Sky");
        QTest::newRow("no ampersand")
            << QStringLiteral("Plain") << QStringLiteral("en") << QStringLiteral("Print Plain");
        // The theme written by the test has a German name, "&Vorgabe". Name and phrase both
        // change, and German puts the name first.
        QTest::newRow("German name") << QStringLiteral("&Default") << QStringLiteral("de")
                                     << QStringLiteral("Vorgabe drucken");
        // The theme has no Swedish name, so the plain name appears within the Swedish phrase.
        QTest::newRow("no Swedish name") << QStringLiteral("&Default") << QStringLiteral("sv")
                                         << QStringLiteral("Skriv ut Default");
    }

    void dialogTitleAndCancel()
    {
        QFETCH(QString, menuText);
        QFETCH(QString, language);
        QFETCH(QString, title);
        // Created before the window and alive until the end of the row, so the texts of the window
        // and of the dialog are made while the language is in place.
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

        // Calls the slot by name and returns once the dialog has been answered, so the results can
        // be checked directly afterwards. It is false when the window has no such slot.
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
            // The driver's own answer is changed, not just the row's value, because the choice of
            // the PDF further down depends on it.
            driver.answerWith = PrintDialogDriver::ToFile;
        }
        driver.file = dir.filePath(QStringLiteral("printed.pdf"));
        driver.failingFile = dir.filePath(QStringLiteral("missing/printed.pdf"));
        PlayGround *playGround = playGroundOf(window);
        QVERIFY(showAt(window, QSize(700, 500)));
        decorate(playGround);
        // Must be taken before printing, or the new PDF would already be in the list and
        // waitForNewPdf() would not recognise it.
        const QStringList before = m_serviceReady ? m_service->pdfFiles() : QStringList();

        QVERIFY(QMetaObject::invokeMethod(&window, "filePrint"));
        // Checked first: if the dialog could not be operated, the later comparisons would fail
        // too, with less telling messages.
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
            // The row that fails ends here, as there is no page to look at. The folder must hold
            // neither the name typed into the dialog nor the "missing" folder.
            QVERIFY(folderListing(dir.path()).isEmpty());
            return;
        }
        const QImage page = renderPdf(pdf, checkDpi);
        if (driver.answerWith == PrintDialogDriver::ToQueue)
            QFile::remove(pdf);
        const QString problem
            = checkPrintedPage(page, driver.layout, checkDpi, *playGround->boards());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // With no gameboard loaded there is nothing to print: "Could not print picture.".
    void noGameboardLoaded()
    {
        // Replaces the theme from init() before the window is created. Its drawing does not exist,
        // so no gameboard is loaded.
        writeFile(
            picsFolder() + defaultTheme,
            "<gameboard name='Broken' gameboard='missing.svg'><object name='red'/></gameboard>");
        QTemporaryDir dir;
        ModalCatcher catcher;
        TopLevel window;
        PrintDialogDriver driver(catcher, &window);
        QCOMPARE(playGroundOf(window)->currentGameboard(), QString());
        // Drops whatever was reported while starting with the broken theme, so that the messages
        // below come from printing alone.
        catcher.messages.clear();
        driver.answerWith = PrintDialogDriver::ToFile;
        driver.file = dir.filePath(QStringLiteral("printed.pdf"));
        QVERIFY(QMetaObject::invokeMethod(&window, "filePrint"));
        QVERIFY2(driver.problem.isEmpty(), qPrintable(driver.problem));
        // The dialog still appears and is accepted; without a gameboard the name is empty and the
        // title ends after the space. The failure is reported only after that.
        QCOMPARE(driver.titles, QStringList { QStringLiteral("Print ") });
        QCOMPARE(catcher.texts(), QStringList { printFailedText });
        QCOMPARE(catcher.messages.first().icon, int(QMessageBox::Warning));
        QVERIFY(!QFile::exists(driver.file));
    }
};

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
