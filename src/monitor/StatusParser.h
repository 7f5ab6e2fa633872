#pragma once
#include <QHash>
#include <QPointer>
// The status frame parser: "{#" records separated by "#" "}". The record decoders are
// pure functions returning plain values; `Llegir_In` applies a frame to the status page
// and hands the panel records to the panel adapters.
#include "core/Context.h"
#include <QColor>
#include <QStringList>
#include <functional>
#include <optional>

namespace korvel {


class PanelRegistry;
class StatusPage;

// The records of a frame, each without "}", carriage returns and zero characters;
// empty pieces dropped. A text without "{#" or "}" gives no records.
QStringList registresTrama(const QString& frame);

// Bar field `i` (from 0) of a text; missing fields read as empty.
QString campBarra(const QStringList& fields, int i);

// "0": date and time.
struct DataHora {
    QString text;        // MDataHora
    int zonaHoraria = 1; // device offset in hours; 1 when not a number
};
DataHora decodeDataHora(const QString& rec);

// "1": identity.
struct Identitat {
    QString empresa, instalador, referencia;
    QString ident;       // identifier, empty: keep the known one
    QString imei;
    bool prenImei = false;   // imei is taken
    QString central;     // panel model text, even when empty
};
Identitat decodeIdentitat(const QString& rec);

// "2": live state.
struct Mesura {
    QString estat;
    int valor = 0, disp = 0, rest = 0;   // raw levels (hexadecimal on the wire)
};
struct EstatViu {
    QString entrades;    // 16 characters, blanks for missing places
    QString sortides;    // 4 characters
    QString estats;      // GPRS, Ethernet, panel link, inputs and outputs digits
    int cobertura = 0;   // percent
    QString coordenades;
    QString liniaCobertura;   // modem box line 6
    Mesura tamper, alim;
    // The digit at `i` (0 GPRS, 1 Ethernet) as a number, -1 when it is not one.
    int digitEstat(int i) const;
};
// Nothing when the signal level is not a number: the record is malformed.
std::optional<EstatViu> decodeEstatViu(const QString& rec);

// "3": input names (16), "4": output names (4, or nothing for a field count other than 4 or 5).
QStringList decodeNomsEntrades(const QString& rec);
std::optional<QStringList> decodeNomsSortides(const QString& rec);

// "5": modem box lines 1 to 5; `imei` is the known IMEI.
QStringList decodeModem(const QString& rec, const QString& imei);

// "8": info message.
struct Info {
    QString codi;        // "8111"
    QChar classe;        // second character
    QChar us;            // third character (argument use of class 6)
    QString arguments;
};
std::optional<Info> decodeInfo(const QString& rec);
// Colour of an info line and whether it is shown outside show-all mode (classes other
// than 7). No colour: the previous line's.
struct AspecteInfo {
    std::optional<QColor> color;
    bool amagat = false;
};
AspecteInfo aspecteInfo(const Info& info, const QString& missatge);

// Door state of a frame: the first door word found, and the door it names.
struct EstatPorta {
    int porta = 0;       // 1..4
    int paraula = 0;     // 0 "Obrint", 1 "Obert", 2 "Tancant", 3 "Tancat", 4 "Esperant"
};
std::optional<EstatPorta> decodePorta(const QString& frame);
// Image and text of a door word ("Tancat" depends on the user's door right).
int imatgePorta(int paraula, bool potObrir);
QString textPorta(int paraula);

class StatusParser {
public:
    StatusParser(Context& ctx, StatusPage& page, PanelRegistry& adapters);

    // Applies one status frame (the session's statusFrame) and empties StrCom.
    void Llegir_In(const QString& frame);

    // Info code to text (the info texts list); empty when unknown.
    std::function<QString(const QString& codi)> textInfo;
    // Whether the signed-in user may operate this communicator's doors.
    std::function<bool()> AgafaPotObrirPortes;

private:
    enum class Resultat { Fet, Atura };
    Resultat aplica(const QString& rec);
    void porta(const QString& frame);
    void dataHora(const QString& rec);
    void identitat(const QString& rec);
    Resultat estatViu(const QString& rec);
    void nomsEntrades(const QString& rec);
    void nomsSortides(const QString& rec);
    void modem(const QString& rec);
    void info(const QString& rec);
    void alerta(const QString& rec, bool traca);
    void panell(const QString& rec);
    void noValid(const QString& rec, const QString& why);
    QWidget* w(const QString& name) const;
    mutable QHash<QString, QPointer<QWidget>> cache_;

    Context& ctx_;
    StatusPage& page_;
    PanelRegistry& adapters_;
    QColor colorAnterior_;
    bool avisPerdua_ = false;   // the remote link-loss box is shown
};

} // namespace korvel
