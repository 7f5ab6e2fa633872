#pragma once
// The modified mark of the bound controls (kept in ConfigData, drawn red: the control was
// changed by the user since it was last read or written; st.ncampsModificats counts the
// marks) and the
// colour a control gets back when a read or a write fills it.
#include "config/ConfigData.h"
#include <QColor>
#include <QPointer>
#include <QString>
#include <memory>

class QCheckBox;
class QLineEdit;
class QObject;
class QProxyStyle;
class QTableWidget;
class QTabBar;
class QWidget;

namespace korvel {

class UnlockPanel;

struct State;
struct Context;
struct ConfigModel;

// The edit mark of a bound control is kept in ConfigData under the control's objectName;
// its colour only shows it: red when modified, the button face when refused. An
// unnamed control has nowhere to keep a mark and carries none.
MarcaEdicio marcaEdicio(const ConfigData& d, const QWidget* w);
// Sets the mark and the colour that shows it; with no mark the control gets
// `colorSenseMarca` (none given: its colour stays). An unnamed control only gets the
// colour of no mark.
void posaMarcaEdicio(ConfigData& d, QWidget* w, MarcaEdicio m, const QColor& colorSenseMarca = QColor());

// The control carries the modified mark.
bool esModificat(const ConfigData& d, const QWidget* w);

// The guards of the protected operations (read, programming view, write, factory restore):
// nothing while a firmware update runs, a warning while the fire panel is in telecontrol,
// the unlock panel while the programming is locked. True when the operation may go on.
bool guardesProgramacio(Context& ctx, QWidget* root);

// Marks the control modified and counts the mark once: a control already marked is
// left as it is.
// Returns true when the mark is new.
bool marcaModificat(State& st, ConfigData& d, QWidget* w);

// The colour a control gets when a read fills it: an edit the window colour, or the
// inactive-caption colour when read-only; check boxes and check lists #7DB8FF; combo
// boxes and grids the window colour.
QColor colorDespresLectura(const QWidget* w);

// Gives the control its after-read colour; edits, combo boxes, check lists and check
// boxes are also enabled (grids keep their state). Its mark goes.
void posaColorDespresLectura(ConfigData& d, QWidget* w);

// A table a write left greyed and disabled (the communicator refused a row) that a read
// fills again can be used again: enabled, and the window colour instead of the grey.
void reactivaTaulaLlegida(ConfigData& d, QTableWidget* grid);

// Caption of the door or fire-panel tab (the fourth tab) for a panel model text:
// `central`, or the text of ECentral when `central` is empty.
QString titolPestanyaCentral(const QString& central, const QString& textECentral);

// The small behaviours of the programming view: the modified marks of the plain
// controls, the field helpers (panel addresses, programming code, password, hidden
// gestures), the sub-tabs of the Usuario tab, the programming tabs (their layout on
// change and their drawn captions) and the switch to the programming view without a
// read. It owns the unlock panel (UnlockPanel).
class EditMarks {
public:
    EditMarks(Context& ctx, QWidget* root, ConfigModel& model);
    ~EditMarks();
    EditMarks(const EditMarks&) = delete;
    EditMarks& operator=(const EditMarks&) = delete;

    // Connects the controls by objectName and creates the unlock panel. The session's
    // programming-view and unlock requests reach it through the app's wiring.
    void wire();

    void EditChange(QLineEdit* edit);
    void CheckBoxClick(QCheckBox* box);
    void CLBPartsActivesClick();
    static void EAdrecaCofemExit(QLineEdit* edit);
    static void EAdrecaZafirExit(QLineEdit* edit);
    static void ECodiProgExit(QLineEdit* edit);
    void BBPasswordClick();
    void LMacClick();
    void LCentralClick();

    void PEntradesClick();
    void PSortidesClick();
    void PSistemaClick();
    void PCProgramacioChange();

    void PassarPanelProgramacio();

    UnlockPanel& unlock() { return *unlock_; }
    // Context object of the connections made to these marks.
    QObject* vida();

private:
    class Filtre;
    void capcalera(const char* nom, bool seleccionada);
    QWidget* w(const char* nom) const;

    Context& ctx_;
    QWidget* root_;
    ConfigModel& model_;
    bool wired_ = false;
    bool clicPestanya_ = false;
    std::unique_ptr<Filtre> filtre_;
    std::unique_ptr<QProxyStyle> estil_;
    QPointer<QTabBar> barra_;
    std::unique_ptr<UnlockPanel> unlock_;
};

} // namespace korvel
