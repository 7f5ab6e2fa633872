#pragma once
// The main window against the simulated communicator with representative data, for the
// screen tests and the screen renderer: an identified communicator with a long
// identifier, firmware and reference, status frames with close thresholds, a full read.
// As the README tells a user: the simulator runs under a fixed link name, that name is
// added to the port list and chosen in the "USB" list.
#include "support/PtySimulator.h"
#include "core/MessageDlg.h"
#include <QList>
#include <QTemporaryDir>
#include <QString>
#include <functional>
#include <memory>

namespace korvel {

class TFPrincipalKorvelES;

// The language setting for a language word of the screen renderer: "es", "en", "fr",
// "pt" or the stored names ("SPANISH", "ENGLISH", "FRANCAIS", "PORTUGUES"), in any case;
// empty for any other word.
QString idiomaDeMostra(const QString& paraula);

struct DadesDeMostra {
    static const QString empresa;
    static const QString instalador;
    static const QString referencia;
    static const QString identificador;
    static const QString firmware;
    static const QString hardware;
    static const QString model;
    static const QString imei;
};

class PantallesDeMostra {
public:
    // `idioma`: the language setting the window starts with.
    explicit PantallesDeMostra(const QString& idioma = QStringLiteral("SPANISH"));
    ~PantallesDeMostra();

    // Starts the simulator and shows the window with no port chosen.
    bool obre(QString* error = nullptr);
    // Opens when needed, picks the device in the port list and waits
    // until the communicator is identified and its status frame is on the screen.
    bool connecta(QString* error = nullptr);
    // Full read through the "Prog" button; waits until it has ended.
    bool llegeixTot(QString* error = nullptr);
    // The communicator becomes one with panel model text `central` (its "+ver" reply, its
    // identity record and its configuration), with the panel state record `registre`
    // holding `linia` ("A7", "0|1|..."; none when empty); waits until the window has taken
    // the model, then reads the configuration again ("Leer el circuito").
    bool canviaCentral(const QString& central, const QString& registre, const QString& linia, QString* error = nullptr);

    // A korvel.ini for the window instead of the repository's (empty: the repository's).
    QString ajustosPrograma;
    // Called with the window once built, before it shows.
    std::function<void(TFPrincipalKorvelES&)> preparaFinestra;

    TFPrincipalKorvelES& finestra() { return *w_; }
    PtySimulator& simulador() { return sim_; }
    // The boxes the window showed (recorded, answered at once).
    const RecordingMessageDlg& caixes() const { return boxes_; }

    // The main screens by name, each with what brings it to the front.
    struct Pantalla {
        QString nom;
        std::function<void()> mostra;
    };
    QList<Pantalla> pantalles();

    // Processes events for a while (layouts and repaints settle).
    static void reposa(int ms = 200);

private:
    QString idioma_;
    QTemporaryDir dir_;
    PtySimulator sim_;
    RecordingMessageDlg boxes_;
    std::unique_ptr<TFPrincipalKorvelES> w_;
    QString registreCentral_;   // the panel state record canviaCentral set
};

} // namespace korvel
