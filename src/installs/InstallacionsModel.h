#pragma once
// The installation list's data: the communicators of one company as the cloud lists them,
// the client-side filter, the path state words, the two sort orders and the accent
// stripping of the search texts. No widgets here.
#include "cloud/CloudClient.h"
#include "cloud/Json.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace korvel {

// One listed communicator.
struct RegistreInstal {
    QString instal, ref, ethernet, gprs, ident;
    bool buit() const { return instal.isEmpty() && ref.isEmpty() && ethernet.isEmpty() && gprs.isEmpty() && ident.isEmpty(); }
};

// What a reply of the installation query gives.
struct ResultatLlistat {
    QList<RegistreInstal> registres;
    QStringList saltats;    // identifiers of members that could not be read
};

inline const QString kConectado = QStringLiteral("Conectado");
inline const QString kEsborrar = QStringLiteral("Esborrar");

// Grid columns.
enum ColumnaLlistat { ColN = 0, ColInstal = 1, ColRef = 2, ColIdent = 3, ColEthernet = 4, ColGprs = 5, NumColumnes = 6 };
constexpr int kAmpladesFixes[NumColumnes] = {50, 0, 0, 150, 95, 95};
constexpr int kAlcadaFila = 40;

// State word of a path from its cloud state text ("0".."6"); `ethernet` picks the
// column's word for anything else ("No ADSL" / "No GPRS").
QString paraulaEstat(const QString& estat, bool ethernet);

// A text's characters reduced to their base letters: Windows-1252 membership (others
// become "?"), then the first unit of the canonical decomposition ("ñ" -> "n").
QString ClearMultiByteChar(const QString& text);

// The query parameters of the company's communicators (the company already stripped).
CloudQuery consultaEquips(const QString& empresa);

// Reads a reply of the installation query for the stripped search texts: the kept
// members in reply order. A member (or its Configuration, ethernetInfo, gprsInfo) that is
// not an object is skipped and named in `saltats`.
ResultatLlistat llegeixEquips(const JValue& resposta, const QString& empresa, const QString& instal,
                              const QString& ref);

// Drops empty records and sorts by reference (A-Z folded to lower case, otherwise by code).
void ordenaPerReferencia(QList<RegistreInstal>& registres);

// Grid rows (6 texts each) of sorted records: number, installer, reference, identifier,
// Ethernet word, GPRS word; "Esborrar" in column 0 when neither path is connected.
QList<QStringList> filesLlistat(const QList<RegistreInstal>& registres);
bool filaEsborrable(const QStringList& fila);

// The header-click sort: rows ordered by one column's text (case folded, locale aware),
// ties by the whole row's text. Stable; each row moves whole.
void ordenaFiles(QList<QStringList>& files, int columna);

// Width of columns 1 and 2 for a grid width and grid line width.
int ampladaInstalRef(int ampladaGraella, int gruixLinia = 1);

} // namespace korvel
