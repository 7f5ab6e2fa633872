#pragma once
// Cofem panels: the conventional CLVR / K-CONECTA (view PEstatCofem) and the addressable
// Zafir ("Cofem-A", view PEstatCofemZafir). The decoders are pure; the adapters apply
// their results to the replicas.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace korvel {

// A CLVR / K-CONECTA state line: nine status digits "|" twelve two-digit hex zone codes.
struct EstatCofem {
    std::array<int, 9> estat{};     // PunterLedEstatCofem, in digit order
    // Per zone: the alarm, fault and test lamp codes; -1 keeps the lamp as it is.
    std::array<int, 12> alarma{}, avaria{}, prova{};
    bool reiniciZones = false;      // a zone code restarted the zone blink
};
EstatCofem decodeCofem(const QString& line);

// Lamp codes of one zone code (-1: unchanged); `reinici` for the zone blink restart.
struct ZonaCofem {
    int alarma = -1, avaria = -1, prova = -1;
    bool reinici = false;
};
ZonaCofem zonaCofem(int codi);

// The model label and title of the view for a panel model text (the title as its Spanish
// source; Tx::of shows it).
struct NomCofem {
    QString nom, titol;
};
NomCofem nomCofem(const QString& central);

// The Zafir event code table: code -> name of its named text, in the panel's list order.
struct EntradaZafir {
    const char* codi;
    const char* recurs;
};
const std::array<EntradaZafir, 42>& VLETaulaZafir();
// Text of an event code in the program's language; empty for a code not in the table.
// The display takes the section's word out of it in that language too.
QString textZafir(const QString& codi);

// A Zafir state line: six status digits "|" six-character events (code, loop, point).
struct EstatZafir {
    std::array<int, 6> leds{};      // PunterLedEstatCofemZafir
    QStringList linies;             // RECofemZafirPantalla
};
// `text` looks up an event code (textZafir when empty).
EstatZafir decodeZafir(const QString& line, const std::function<QString(const QString&)>& text = {});

} // namespace korvel
