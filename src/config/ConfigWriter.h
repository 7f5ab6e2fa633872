#pragma once
// The write engine: sends the installer's changes to the communicator one field at a
// time, each confirmed by its echo (marked bound controls in the order of their tables,
// then the modified table rows), and the factory restore. One step per tick of
// ctx.TimerGravar; the reply dispatcher hands the echoes over in st.StrCom.
//
// A write that could not do everything says so when it ends: one box lists the fields
// the communicator refused, the fields whose echo kept differing and the field left
// without an answer. When the link is lost in the middle (a screen reset while the
// engine runs), the write ends there and every field not yet written keeps its text
// and its mark, so it can be written again after reconnecting (further screen resets
// keep them too, until the configuration is read again).
#include "config/ConfigModel.h"
#include "config/GridTables.h"
#include "core/Context.h"
#include "core/Tx.h"
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <vector>

class QLabel;
class QProgressBar;

namespace korvel {

// ---- Fields of the bound controls -----------------------------------------------
// Wire key of a bound control: its parameter number, 4 digits.
QString clauCamp(const QWidget* control);
// Value a bound control is written with: edit text (the door-time edits 4040-4043 send
// the three times of their button joined by ";"), combo text (CBHora: the sign and the
// two hour digits), one "1"/"0" per check-list item, "1"/"0" for a check box.
QString valorCamp(QWidget* root, QWidget* control);
// The value of an echo line "+key:value\r" (after "+key:", up to the first carriage
// return); nullopt when the line is not the echo of key.
std::optional<QString> valorEco(const QString& line, const QString& key);
// An echoed value that means the communicator refused the field.
bool esRebuig(const QString& value);
// What the user reads for a control or a table row in the failure box: the label
// beside it (or above it) and the wire key.
QString nomCamp(const QWidget* control);
QString nomFila(const QWidget* grid, int row, const QString& key);

// ---- Failure box ----------------------------------------------------------------------
struct Fallada {
    enum Tipus { Rebutjat, Diferent, SenseResposta, Abandonat };   // Abandonat: after a refused row
    Tipus tipus;
    QString camp;   // as nomCamp / nomFila give it
};
QString textFallades(const std::vector<Fallada>& fallades, bool perduaEnllac);
inline const QString kTextRestauracioFallida =
    QString::fromUtf8(Tx::mark("No se han podido restaurar los valores de fábrica"));

class ConfigWriter {
public:
    ConfigWriter(Context& ctx, QWidget* root, ConfigModel& model);
    ~ConfigWriter();
    ConfigWriter(const ConfigWriter&) = delete;
    ConfigWriter& operator=(const ConfigWriter&) = delete;

    // Sets ctx.TimerGravar.onTimer, connects MIIGravar, BBGravarPag and MIIDefecte. Its
    // session reactions (screen reset, page write requests) are wired by the app.
    void wire();

    // Screen reset: before it the marks of a write in the middle are kept and the write
    // ends as a lost link; after it they come back.
    void abansEsborrar();
    void despresEsborrar();
    // A table erase reply stopped the engine: the write ends here as any other does.
    void aturatPerEsborrat();
    // Context object of the connections made to this writer.
    QObject* vida() { return &guard_; }

    void BBGravarClick();        // full write
    void BBGravarPagClick();     // page write of the shown configuration page
    void MIIDefecteClick();      // guards and confirmation, then GravarperDefecte
    void GravarperDefecte();     // factory restore
    void TimerGravarTimer();     // one step of the engine

    // Table files and erase: the write engine over the tables whose numbers lie strictly
    // between campInici and campFinal only, `text` in status bar panel 1.
    void GravarTaules(int campInici, int campFinal, const QString& text);
    // The marked controls and the modified rows: what ncampsModificats counts.
    int compteMarques() const;

    // A write or restore started here (or by setting the state directly) that has not
    // ended yet.
    bool enCurs() const;
    // A factory restore started here that has not ended yet.
    bool restaurant() const { return enCurs() && sessio_ == Sessio::Restauracio; }
    // What the last write could not do (kept until the next one starts).
    const std::vector<Fallada>& fallades() const { return fallades_; }

private:
    void preparaSessio(const QString& puntercamp);
    bool tancaSessio(quint64 gen, int intervalCircuit, std::vector<Fallada>& fallades);
    enum class Sessio { Completa, Pagina, Restauracio, Directa };
    struct MarcaControl {
        QPointer<QWidget> w;
        QString text;
        int index = -1;
        QVector<int> items;
        bool checked = false;
    };
    struct MarcaFila {
        GridId id;
        int row;
        QStringList cells, shadow;
        QVector<int> flags;      // -1: the cell has no flag
        QVector<bool> marks;
    };
    struct Enviat {
        QPointer<QWidget> w;     // control or grid
        int fila = 0;            // table row, 0 for a plain control
        QString clau;
    };

    void comencaSessio(Sessio s);
    bool viva() const;       // the session has not been stopped from outside either
    void acabaSessio();
    void brancaEco();
    bool brancaEnvia();      // false: the step ends without the budget checks
    bool enviaControl();
    void enviaFila();
    void finalitza();
    void avorta();
    void restauracioFallida();
    void perduaEnllac();
    void pressupostEsgotat();

    void envia(const QString& cmd);
    void avanca(bool control);
    void rebutja(QWidget* control);
    void progres();
    void barraProgres(bool visible);
    void posaRellotge(bool on);
    void panell1(const QString& text);
    void desactivaMenus();
    void reactivaMenus();
    void mostraVistaProgramacio();
    void anota(Fallada::Tipus t);
    bool aLaPagina(const QWidget* control) const;
    QWidget* controlActual() const;
    int midaTaula() const;
    QWidget* controlTaula(int i) const;

    void guardaMarques();
    void restauraMarques();

    Context& ctx_;
    QWidget* root_;
    ConfigModel& model_;
    QObject guard_;                         // context of connections and deferred calls
    bool resetEnMig_ = false, resetGuarda_ = false;
    bool wired_ = false;

    bool enCurs_ = false;
    Sessio sessio_ = Sessio::Completa;
    quint64 generacio_ = 0;                 // changes when a session ends
    int ocupat_ = 0;                        // inside a start or a step
    int campFinalSessio_ = 0;               // camp_final when the session began
    std::vector<Fallada> fallades_;
    Enviat enviat_;
    QStringList desactivats_;               // buttons and menus this write disabled
    std::vector<MarcaControl> marquesControls_;
    std::vector<MarcaFila> marquesFiles_;
    QVector<GridId> substituides_;          // tables shown replaced
    bool conserva_ = false;                 // a write lost its link: resets keep the marks
    std::optional<GridId> esborrada_;       // the table erased in this write
    QPointer<QProgressBar> PBEstat_;
    QPointer<QLabel> LEstat_;
};

} // namespace korvel
