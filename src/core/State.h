#pragma once
// Link and engine state shared by the program's parts. One instance, owned by the
// main window and handed by reference to whoever needs it.
#include <QString>
#include <QDateTime>
#include <QHash>

namespace korvel {

struct TDadesPC {
    QString nom;
    QString IP;
    QString usuari;
};

struct State {
    // Link
    QString connex_remota;          // "" serial link, "MQTT" remote link
    bool circuit = false;           // a communicator answers
    bool circuittrobat = false;     // identified
    QString StrCom;                 // last reply line handed to a consumer
    QString espero;                 // awaited reply prefix
    QString valorEnviat;            // the value the write engine sent for espero's field (its echo repeats it)
    int vegades_espero = 0;         // unanswered budget
    int tempsllegir = 0;            // device-link watchdog, 100 ms ticks
    int tempsActu = 0;              // firmware-update watchdog, 100 ms ticks
    QString msgerrorActu;
    int tempsTX = 0, tempsRX = 0, tempsTXAgui = 0, tempsRXAgui = 0;
    QString identConnectar;
    QString firmware;
    QString hardware;
    QString central;                // panel model text
    QString PartsActives;
    int connex_korvel_Agui = 0;     // 0 off, 1 panel disconnected, 2 panel connected
    QString panelmostrat;           // "Estat", "Programacio", "LlistaCircuits", "Mapa", "Actualitzacions"
    bool protegit = false;          // programming lock on
    bool inf = true;                // status frames accepted
    bool equipdesconnectat = false; // the view comes from a cloud snapshot
    bool bidiCentral = false;       // fire panel in telecontrol
    bool connex_prog_Agui = false;  // telecontrol client connected
    bool connexADSL = false;        // remote link over the communicator's Ethernet (else GPRS)
    bool plantillaImportada = false; // a template was just applied
    // Door panel, doors 1..4: the last door word of the status frames (0 opening, 1 open,
    // 2 closing, 3 closed, 4 waiting; -1 none yet) and the name the panel records give.
    int paraulaPorta[4] = {-1, -1, -1, -1};
    QString nomPorta[4] = {QStringLiteral("Alies"), QStringLiteral("Alies"), QStringLiteral("Alies"),
                           QStringLiteral("Alies")};

    // Configuration engine
    bool llegir = false;
    bool llegirpag = false;
    QString puntercamp;             // "xxx" during a full read or a table read
    int camp_final = 0;
    int ncampsModificats = 0;
    int ncampsGravats = 0;
    int numcomponentspag = 0;
    int ncomponent = 0;
    int punteri = 0;                // table walk: slot of the bound grid list
    int punterfila = 1;             // table walk: current row, from 1
    int camp_inici = 0;             // exclusive lower bound of the numbers a write may send
    bool esborra_zones = false;     // a table erase was sent in this write
    int vegades_no_gravat = 3;      // mismatch budget of the field being written
    int picarCentral = 0, picarMac = 0;   // clicks of the hidden gestures on LCentral and LMac
    bool progllegida = false;       // configuration read since the last screen reset

    // Shown communicator
    QString data, hora;
    int tempsUDP = 0;
    QString versioCircuit, imei, refmap;
    QString BuscaCircuitEmp, BuscaCircuitInstal, BuscaCircuitRef;

    // Start-up and settings
    bool primeravegada = true;
    QString Titol;
    QString ComUSB;
    QString EmpresaEmail, EmpresaPassword, EmpresaNickname, EmpresaNom, EmpresaInstal, EmpresaRef, EmpresaClau;
    QString CodiReg;                // cloud user id
    QString token;                  // identity token; empty = not signed in
    QString ErrorFirebase;
    // A failed cloud read was reported and no read has succeeded since (core/AvisLectura).
    bool lecturaNuvolFallida = false;
    bool senseInternet = false;     // the caption reads "sin internet" (cloud controls off)
    QString BidiIP, BidiPort;
    QString Idioma;
    bool encrip = true;
    // Local settings values present in the store at start, as the program took them: a save
    // writes only the values that changed since, or that the store did not hold.
    QHash<QString, QString> configInicial;
    TDadesPC dadesPC;
    int zonaHoraria = 1;
    QString strZonaHoraria;
    QDateTime tempsRearme;
};

inline const QString versioprog = QStringLiteral("2.4.03.15");
inline QString titolPrograma() { return QStringLiteral("WQR - Software de programación Ver. ") + versioprog; }

} // namespace korvel
