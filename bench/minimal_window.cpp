// The reference for start-up time and idle cost: a bare Qt Widgets window of the main
// window's size. With --idle it stays open until killed.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setFixedSize(921, 631);
    w.show();
    if (!(argc > 1 && std::strcmp(argv[1], "--idle") == 0))
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
