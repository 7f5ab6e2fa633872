// The reference for start-up time: a bare Qt Widgets window of the main window's size.
#include <QApplication>
#include <QTimer>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setFixedSize(921, 631);
    w.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
