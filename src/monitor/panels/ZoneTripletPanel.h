#pragma once
// Zone-triplet panels: Urano, Supra, Komttech and the CCD-100. Their state lines carry
// three characters per zone, and further status characters at fixed places. The decoders
// are pure; the adapters apply their results to the replicas.
#include "monitor/ReplicaKit.h"
#include <QString>
#include <QVector>
#include <array>

namespace korvel {

enum class ModelTriplet { Urano, Supra, Komttech, CCD };

struct EstatTriplet {
    // Per zone: the alarm and the fault/test lamp codes; -1 keeps the lamp as it is.
    std::array<int, 12> alarma{}, fallo{};
    bool anulada = false;   // a zone is disabled
    bool prova = false;     // a zone is in test
    Parpelleig parpelleig;  // blink restarts the line asks for (the last fast restart wins)
    QVector<LampFixat> lamps;   // the other lamps, in the order they are set
    // CCD-100 only: the version text, its zone count, and the zones shown.
    QString versio;
    int zones = 0;
    int zonesVisibles = 12;
    std::array<int, 13> generals{};   // PunterLedFalloGeneralCCD; -1 unchanged
};

EstatTriplet decodeTriplet(ModelTriplet model, const QString& line);

// The zone count of a CCD-100 version text ("CCD-100 Ver 3.7 (12 zones)" gives 12).
int zonesCCD(const QString& versio);

} // namespace korvel
