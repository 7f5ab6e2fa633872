#pragma once
// Building blocks of the programming view's pages: controls placed at fixed
// positions on their page panel, in the order the page read walks them.
#include "core/Tx.h"
#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class QWidget;

namespace korvel::pages {

// The texts of the pages are design-time texts (Tx::mark): the form loader shows them
// in the current language.
QLabel* etiqueta(QWidget* pare, const QString& text, int x, int y, int w = 0, int h = 18,
                 const char* nom = nullptr);
QLineEdit* edit(QWidget* pare, const char* nom, int x, int y, int w, int h = 22);
QCheckBox* casella(QWidget* pare, const char* nom, const QString& text, int x, int y, int w, int h = 22);
QTableWidget* graella(QWidget* pare, const char* nom, int x, int y, int w, int h);
QPushButton* boto(QWidget* pare, const char* nom, const QString& text, int x, int y, int w = 90, int h = 26);
// A plain panel; tag > 0 marks a panel whose table the page read walks.
QWidget* panell(QWidget* pare, const char* nom, int x, int y, int w, int h, int tag = 0);
// A hidden drop-down list placed over a grid cell by the grid editors.
QComboBox* comboCella(QWidget* pare, const char* nom, const QStringList& items, int w = 30);
// Items "0" to "4" of the channel combos.
QStringList itemsCanal();

// One function per page panel.
void construeixConfig(QWidget* p);          // PConfig
void construeixConfigSoft(QWidget* p);      // PConfigSoft
void construeixUsuari(QWidget* p);          // PUsuari
void construeixPortes(QWidget* p);          // PPortes
void construeixCentralAguilera(QWidget* p); // PCentralAguilera
void construeixCentralBC600(QWidget* p);    // PCentralBC600
// The other fire-panel pages, by tab sheet name.
void construeixCentral(QWidget* p, const QString& tabSheet);

} // namespace korvel::pages
