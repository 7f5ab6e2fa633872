// The program's main block: one instance, the windows, the message loop.
#include "app/MainWindow.h"
#include "app/SingleInstance.h"
#include "app/StartupTimes.h"
#include "app/StopSignals.h"
#include "core/ui/Info.h"
#include "core/ui/QtMessageDlg.h"
#include <QApplication>
#include <QCursor>
#include <QSessionManager>
#include <QTimer>

int main(int argc, char** argv)
{
    korvel::startup::fases().inici = korvel::startup::araNs();
    // The map's browser engine shares its OpenGL contexts with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Korvel WQR"));
    // Test seam: without the real boxes every box is printed on standard error and
    // answered at once.
    if (qEnvironmentVariableIntValue("KORVEL_AUTO_ANSWER") != 1)
        korvel::usaCaixesQt();

    korvel::SingleInstance instance(korvel::kNomMutex);
    if (!instance.first()) {
        korvel::ElMeuMessageDlg(QString(), korvel::kTextSegonaInstancia, korvel::DlgType::Information,
                                korvel::mbOk, {});
        return 0;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    qint64 t = korvel::startup::araNs();
    korvel::TFPrincipalKorvelES main;
    korvel::startup::fases().finestra = korvel::startup::araNs() - t;
    korvel::TFInfo info(main.ctx());
    main.ctx().logSink = [&info](const QString& s) { info.Escriure_REPortserie(s); };
    QObject::connect(&main, &korvel::TFPrincipalKorvelES::monitorVisibilityRequested, &info, &QWidget::setVisible);
    main.monitorVisible = [&info] { return info.isVisible(); };
    QApplication::restoreOverrideCursor();
    t = korvel::startup::araNs();
    main.show();
    korvel::startup::fases().mostra = korvel::startup::araNs() - t;
    // SIGTERM, SIGINT and the end of the desktop session close the program as its window does.
    korvel::StopSignals stop;
    QObject::connect(&stop, &korvel::StopSignals::stopRequested, &main, [&main] { main.close(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &main, [&main](QSessionManager&) { main.close(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &main, [&main] {
        if (main.isVisible())
            main.close();
    });
    // Benchmark seam: leave as soon as the window is shown.
    if (qEnvironmentVariableIntValue("KORVEL_QUIT_WHEN_SHOWN") == 1)
        QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
