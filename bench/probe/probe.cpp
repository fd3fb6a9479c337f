// SPDX-License-Identifier: GPL-3.0-or-later
// The bare Qt 6 program the start-up and memory figures are compared with: a main window
// with a menu bar, a toolbar and one SVG item fitted in a view, sized as the game sizes its
// window. It draws the same gameboard drawing, so both programs do the same SVG work.
#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QToolBar>

namespace {

class FittedView : public QGraphicsView
{
public:
    using QGraphicsView::QGraphicsView;

protected:
    void resizeEvent(QResizeEvent *) override
    {
        if (scene())
            fitInView(scene()->itemsBoundingRect(), Qt::KeepAspectRatio);
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString dir = QCoreApplication::applicationDirPath();
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Probe"));

    QMenu *menu = window.menuBar()->addMenu(QStringLiteral("&File"));
    QAction *quit = menu->addAction(QStringLiteral("&Quit"));
    QObject::connect(quit, &QAction::triggered, &application, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    QToolBar *toolBar = window.addToolBar(QStringLiteral("Main"));
    toolBar->addAction(QIcon(dir + QStringLiteral("/icons/application-exit-24.png")),
                       QStringLiteral("Quit"));

    QGraphicsScene scene;
    auto item = new QGraphicsSvgItem(dir + QStringLiteral("/pics/garden.svg"));
    scene.addItem(item);
    FittedView view(&scene);
    view.setFrameStyle(QFrame::NoFrame);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setBackgroundBrush(QColor(0x5a, 0x9e, 0x3f));
    window.setCentralWidget(&view);

    const QRect available = window.screen()->availableGeometry();
    window.resize(qRound(available.width() / 2.0), qRound(available.height() / 2.0));
    window.show();
    return application.exec();
}
