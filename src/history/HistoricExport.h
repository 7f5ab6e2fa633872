#pragma once
// The history grid as a spreadsheet: one workbook with one worksheet, every cell written
// as text (number format "@"), opened in the desktop's spreadsheet application.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

namespace korvel {

// MIME type of the workbooks the export writes.
inline const QString kTipusXlsx = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");

// Whether the desktop has a default application for workbooks (Linux: the MIME database
// as xdg-mime reads it; Windows: the .xlsx file association).
bool ExcelInstallat();

// "Registro <identifier> <yyyyMMdd-hhmmss>.xlsx"; in the identifier every character other
// than a letter, a digit, "-" or "_" becomes "_".
QString nomFitxerHistoric(const QString& identificador, const QDateTime& ara);

// Writes the rows (the first one is the header) from cell (1, 1) on, each cell a UTF-8
// string in text format, an empty cell blank in that format. False with the reason when
// the file cannot be written.
bool escriuLlibreHistoric(const QString& path, const QVector<QStringList>& files, QString* error);

// Opens the file in the desktop's application for its type, detached; false when no
// application could be started.
bool obreAmbAplicacio(const QString& path);

} // namespace korvel
