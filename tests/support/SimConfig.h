#pragma once
// A whole configuration for the simulated communicator's store: a value for every plain
// parameter of the parameter header and the table rows of the common blocks, plus the
// blocks of one fire-panel model.
//
// Assumptions of the simulated device (its own, not the program's):
// - The full dump sends the store in ascending order of its ids (the store is sorted by
//   id text), so plain parameters and table rows are interleaved by id.
// - Every model holds the common blocks: identification, GPRS, Ethernet, receiving
//   centres, MQTT and e-mail servers, notification targets, operators 8501-8510,
//   inputs 3001-3010 and 3201-3210, outputs 3301-3304, 3311-3314, 3321-3324, 3401-3404,
//   system 3502-3504 and 3601-3609, link loss 6855-6857, the baud rate 1500 and the
//   doors 4001-4004, 4010-401F, 4040-4043.
// - Per model it adds only the blocks of its own panel:
//     Syncro, Bosch                 9500, 9601-96FF
//     ID3000, MA-2000               9500, 9601-96FF, 9750
//     BC600, BC216                  9500, 9601-96FF, 1141
//     AD600, C-TecXFP               9500, 9601-964A, 9750
//     AE/SA, AGE, AE/C5 (Aguilera)  9000, 9001-9009, 9101-94FF
//     Cofem (CLVR, K-Conecta)       9500, 9701-971D, 9750
//     Cofem-A (Zafir)               9500, 9701-9732, 9750
//     AD300                         9500, 9701-9731, 9750
//     Urano, Komttech               9761-976A
//     Supra, CCD-100, JadeBird      9500, 9761-9792 (JadeBird also 9750)
//     Puertas, any other            nothing more
// - Values are printable ASCII made from the id, so a test can tell every line apart:
//   plain parameters "v" + id (with a few typed ones: 0106 "1011", 0120 "1", 0211 "1",
//   1132 "0", 1131 "1", 1141 "2", 1590 the model, door times "5;10;15"), event-table
//   rows "code:1;0;1;E<row>;Evento <row>", labelled rows "1;0;1;E<row>;Texto <row>",
//   zone rows "110;Zona <row>".
#include <QMap>
#include <QString>
#include <functional>

namespace korvel {

QMap<QString, QString> configuracioCompleta(const QString& model);

// The row key of row r of a block that starts at `first` (hexadecimal).
QString clauFila(int first, int r);

} // namespace korvel
