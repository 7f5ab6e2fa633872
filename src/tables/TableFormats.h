#pragma once
// The three table file formats as pure functions: the event-table file, the zone-list
// file and the comma list. A file is a list of lines; line 0 is the grid's header row
// and is skipped on reading, line i belongs to grid row i.
//
// Cells are given by column of the grid (row 0 = header). A file line never puts a
// ";" or a line break in a cell (they separate the fields of a row value on the link),
// nor a ":" in an event-type cell: a file that would is refused.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace korvel::tables {

// ---- Text of a file ---------------------------------------------------------------------
// Windows-1252 without byte-order mark, every line (the last included) ended by CR LF.
QByteArray escriuText(const QStringList& linies);
// A byte-order mark selects UTF-8 or UTF-16 (LE/BE), else Windows-1252; lines end with
// CR LF, LF or CR (a last line without its end counts; an empty file has no lines).
// nullopt when the bytes do not decode in the encoding the mark names.
std::optional<QStringList> llegeixText(const QByteArray& bytes);

// ---- Event-table file -------------------------------------------------------------------
// Value columns then the text: brand tables 5 values (kind, App, SMS, EMail, Contact ID),
// the Cofem table 4 (App, SMS, EMail, Contact ID).
struct FormatEvents {
    int valors = 5;          // number of value columns
    bool conservaZeros = false;  // "0"/"000" read as written (Supra, CCD-100)
    bool ambTipus = true;    // the first value column is the event type (no ":")
};

// One line: the values as tokens separated by one blank ("0" for an empty value, "000"
// for an empty Contact ID, the last value), one blank, the text.
QString liniaEvents(const FormatEvents& f, const QStringList& valors, const QString& text);
// The cells of one line: f.valors values then the text; nullopt when the line has fewer
// blanks than values or would put a separator in a cell.
std::optional<QStringList> llegeixLiniaEvents(const FormatEvents& f, const QString& linia);

// ---- Zone-list file ---------------------------------------------------------------------
// "zone code name", "000" for an empty code.
QString liniaZona(const QString& zona, const QString& codi, const QString& nom);
struct Zona {
    QString zona, codi, nom;
};
// A line must begin with a whole number ended by a blank (TAB counts as a blank) that is
// `numero` (the line's own zone); nullopt otherwise or for a separator in a cell.
std::optional<Zona> llegeixLiniaZona(const QString& linia, int numero);

// ---- Comma list -------------------------------------------------------------------------
// Cells joined by ","; nullopt when a cell holds a "," (it cannot be written).
std::optional<QString> liniaComes(const QStringList& cells);
// Exactly `camps` fields at ","; nullopt otherwise or for a separator in a cell.
std::optional<QStringList> llegeixLiniaComes(const QString& linia, int camps);

// ---- Whole files (header line skipped) ----------------------------------------------------
// Rows from line 1 on; nullopt as soon as one line is not correct.
std::optional<QVector<QStringList>> llegeixEvents(const FormatEvents& f, const QStringList& linies);
std::optional<QVector<Zona>> llegeixZones(const QStringList& linies);
std::optional<QVector<QStringList>> llegeixComes(const QStringList& linies, int camps);

// A text some cell of a table may not hold (";" or a line break).
bool teSeparador(const QString& cell);

} // namespace korvel::tables
