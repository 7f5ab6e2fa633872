// korvel-screens: renders the main screens to PNG files offscreen, with the window
// connected to the simulated communicator and its configuration read, so they can be
// looked at without a display.
//   korvel-screens [FOLDER] [LANGUAGE]   (default: the current folder, SPANISH; LANGUAGE is
//                                         the language setting: ENGLISH, FRANCAIS, PORTUGUES)
#include "support/Pantalles.h"
#include "app/MainWindow.h"
#include "core/Context.h"
#include "core/ui/Info.h"
#include "config/ProgramacioView.h"
#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTemporaryDir>
#include <cstdio>

using namespace korvel;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's settings go to a private folder, never the user's.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    QApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out.path()));
        return 1;
    }
    int fets = 0;
    auto desa = [&](QWidget& wd, const QString& nom) {
        const QString f = out.filePath(nom + QStringLiteral(".png"));
        if (!wd.grab().save(f)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f));
            return false;
        }
        std::printf("%s\n", qPrintable(f));
        ++fets;
        return true;
    };

    PantallesDeMostra p(argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("SPANISH"));
    {
        QString error;
        if (!p.obre(&error)) {
            std::fprintf(stderr, "korvel-screens: %s\n", qPrintable(error));
            return 1;
        }
        desa(p.finestra(), QStringLiteral("sense-connexio"));   // before any communicator answers
        if (!p.connecta(&error)) {
            std::fprintf(stderr, "korvel-screens: %s\n", qPrintable(error));
            return 1;
        }
    }
    TFInfo info(p.finestra().ctx());
    info.show();
    PantallesDeMostra::reposa(100);
    desa(info, QStringLiteral("monitor"));
    info.hide();

    QString error;
    if (!p.llegeixTot(&error)) {
        std::fprintf(stderr, "korvel-screens: %s\n", qPrintable(error));
        return 1;
    }
    for (const PantallesDeMostra::Pantalla& s : p.pantalles()) {
        s.mostra();
        if (!desa(p.finestra(), s.nom))
            return 1;
    }
    // The pages of the other panel models (their tabs show only for their own model),
    // without data.
    if (auto* pv = p.finestra().programacio()) {
        QTabWidget* tabs = pv->PCProgramacio();
        for (int t = 0; t < tabs->count(); ++t) {
            if (tabs->isTabVisible(t))
                continue;
            tabs->setTabVisible(t, true);
            tabs->setCurrentIndex(t);
            PantallesDeMostra::reposa(100);
            const bool ok = desa(p.finestra(), QStringLiteral("pagina-") + tabs->widget(t)->objectName().mid(2).toLower());
            tabs->setTabVisible(t, false);
            if (!ok)
                return 1;
        }
    }
    return fets > 0 ? 0 : 1;
}
