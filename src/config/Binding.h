#pragma once
// Control binding: the five bound-control tables of the programming view, each
// control's parameter number (widget property "Tag"), the grid number globals and
// the display tables of the status views.
#include "config/ParamModel.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QObject;
class QWidget;
class QLineEdit;
class QComboBox;
class QListWidget;
class QCheckBox;
class QTableWidget;

namespace korvel {

// ---- Widget properties ---------------------------------------------------------
// "Tag": design-time offset (0 to 3) before binding, parameter number after it; on a
// display control, its state code or mark. "Mnem": the parameter mnemonic a bound
// control is designed with (empty for none).
int Tag(const QObject* o);
void setTag(QObject* o, int tag);
QString Mnem(const QObject* o);
void setMnem(QObject* o, const QString& mnem);

// ---- Design of the bound controls ------------------------------------------------
enum class TipusVinculat { Edit, ComboBox, CheckListBox, CheckBox, StringGrid };

struct DissenyVinculat {
    TipusVinculat tipus;
    int slot;            // slot in its table
    const char* nom;     // objectName of the control
    const char* mnem;    // parameter mnemonic, "" for none
    int offset;          // design-time Tag
};

// Every bound control in binding order: PunterEdit, PunterComboBox,
// PunterCheckListBox, PunterCheckBox, PunterStringGrid, each from slot 0.
const QList<DissenyVinculat>& taulaDissenyVinculats();

// Capacities of the five tables.
inline constexpr int CapacitatPunterEdit = 101;
inline constexpr int CapacitatPunterComboBox = 6;
inline constexpr int CapacitatPunterCheckListBox = 11;
inline constexpr int CapacitatPunterCheckBox = 11;
inline constexpr int CapacitatPunterStringGrid = 41;

// Puts the design state on the bound controls found under root: "Mnem" and the
// design-time "Tag". This is what building (or reloading) the window layout does.
void aplicaDissenyVinculats(QWidget* root);

// ---- Binding rules -------------------------------------------------------------
// Strict conversions: every character a digit of the base, at least one digit.
std::optional<int> textDecimal(const QString& s);
std::optional<int> textHexa(const QString& s);

// True for the door-button grid slots of PunterStringGrid (20 to 23).
bool esSlotPorta(TipusVinculat tipus, int slot);

// The Tag a control gets from the id text of its mnemonic:
// - edits, check lists, check boxes, grids: a Tag of 100 or more is kept (already
//   bound); otherwise Tag + decimal(id), except the door-button grids, which get
//   4000 + hexadecimal(characters 3 and 4 of id);
// - the combo box: decimal(id), without the offset and without the Tag test.
// nullopt when the id does not convert (unknown mnemonic, empty or junk id).
std::optional<int> NumeroVinculat(TipusVinculat tipus, int slot, int tag, const QString& id);

// Wire id of a plain parameter: its number in decimal, left-padded with "0" to 4.
QString idCable(int numero);

// ---- Tables ----------------------------------------------------------------------
// Grid number globals (set from the grids' Tag after binding).
struct TagsGraelles {
    int TagCraOpc = 0;
    int TagEntradesOpc = 0;
    int TagSortidesOpc = 0;
    int TagTamperOpc = 0;
    int TagAlimOpc = 0;
    int TagInici = 0;
    int TagTestOpc = 0;
    int TagPerduaCom = 0;
    int TagCentral = 0;
    int TagLlistatZones = 0;
    int TagBC600 = 0;
    int TagBCOpc = 0;
    int TagBotoPortes = 0;
    int TagCentralCofem = 0;
    int TagCentralUrano = 0;
    int TagCentralSyncro = 0;
    int TagCentralSupra = 0;
    int TagCentralZafir = 0;
    int TagCentralAD300 = 0;
    int TagCentralID3000 = 0;
    int TagCentralDetnovCCD = 0;
    int TagCentralAD600 = 0;
    int TagCentralCtec = 0;
    int TagCentralMA2000 = 0;
    int TagCentralJAdeBird = 0;
};

// Display tables of the status views. Each list is as long as the table's capacity
// and keeps the table's slot positions (1-based tables leave slot 0 empty); a slot
// whose control is not under the root, or that the table does not use, holds
// nullptr, so walkers skip null entries.
struct TaulesDisplay {
    QList<QWidget*> PunterLedEstat;
    QList<QWidget*> PunterLedZones;
    QList<QWidget*> PunterImatgeZones;
    QList<QWidget*> PunterNumZones;
    QList<QWidget*> PunterNumBC600;
    QList<QWidget*> PunterNumBC216;
    QList<QWidget*> PunterLedEstatCofem;
    QList<QWidget*> PunterLedAlarmaCofem;
    QList<QWidget*> PunterLedAvariaCofem;
    QList<QWidget*> PunterLedTestCofem;
    QList<QWidget*> PunterLedAlarmaUrano;
    QList<QWidget*> PunterLedFalloUrano;
    QList<QWidget*> PunterLedAlarmaAD300;
    QList<QWidget*> PunterLedAlarmaSupra;
    QList<QWidget*> PunterLedFalloSupra;
    QList<QWidget*> PunterLedAlarmaKomttech;
    QList<QWidget*> PunterLedFalloKomttech;
    QList<QWidget*> PunterLedEstatCofemZafir;
    QList<QWidget*> PunterLedEstatID3000;
    QList<QWidget*> PunterLedAlarmaCCD;
    QList<QWidget*> PunterLedFalloCCD;
    QList<QWidget*> PunterLedFalloGeneralCCD;
    QList<QWidget*> PunterZonaCCD;
    QList<QWidget*> PunterLedAD600;
    QList<QWidget*> PunterLedEstatMA2000;
    QList<QWidget*> PunterLedEstatCtecXFP;
    QList<QWidget*> PunterLedZonaCtecXFP;
    QList<QWidget*> PunterLedEstatJadeBird;
    QList<QWidget*> PunterLedZonaJadeBird;
};

// What the controls of a display table are.
enum class DisplayKind {
    Led,        // LED shape (state code in "Tag")
    Picture,    // zone picture
    Number,     // zone number panel
    Counter,    // category counter label
    ZonePanel,  // zone panel
};

// Layout of one display table. This is the one description of the display tables:
// the binding fills them from it, the status views create and paint their controls
// from it (monitor/DisplayTables.h).
struct DissenyDisplay {
    const char* taula;                 // table name, e.g. "PunterLedEstat"
    QList<QWidget*> TaulesDisplay::*membre;
    int capacitat;
    int primerSlot;                    // 0 or 1
    QStringList noms;                  // control names from primerSlot on
    bool posaAZero;                    // state codes reset at binding
    const char* vista;                 // panel status view holding the controls
    DisplayKind tipus = DisplayKind::Led;
};
const QList<DissenyDisplay>& taulaDissenyDisplay();

// Everything the binding fills; owned by the main window.
struct Punters {
    QList<QLineEdit*> PunterEdit;
    QList<QComboBox*> PunterComboBox;
    QList<QListWidget*> PunterCheckListBox;
    QList<QCheckBox*> PunterCheckBox;
    QList<QTableWidget*> PunterStringGrid;
    TagsGraelles tags;
    TaulesDisplay display;
};

// InicialitzaPunters: fills the five tables with the controls found under root (by
// objectName), binds each (its "Tag" becomes its parameter number by the rules
// above, using Llista_Param to turn the mnemonic into the id), sets the grid number
// globals, fills the display tables and sets their state codes to 0 (all tables but
// PunterNumBC600, PunterNumBC216, PunterZonaCCD and PunterLedAD600).
// A bound control missing under root is left out of its table; a mnemonic that does
// not convert leaves its control's Tag as it was. Both are returned as messages.
QStringList InicialitzaPunters(QWidget* root, const LlistaNomValor& Llista_Param, Punters& punters);

// Every bound control of the five tables, in slot order, whose Tag equals numero.
QList<QWidget*> controlsAmbNumero(const Punters& punters, int numero);

} // namespace korvel
