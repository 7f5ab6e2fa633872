#pragma once
// Reading the communicator's configuration into the bound controls: the full read
// ("Leer el circuito"), the dump-line reader that also serves the table reads of the
// page read, the operators reader, the colour reset at the end of a read and the
// switch to the programming view ("Prog.").
#include "config/GridTables.h"
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QTableWidget;
class QWidget;

namespace korvel {

struct Context;
struct ConfigModel;

// ---- Routing of a dump line by its key --------------------------------------------

// Where the line of one parameter id goes. A plain parameter is found by its exact id
// (its number is the id read as a decimal number); a table row by the table's range of
// row keys (row = key - first key + 1, counted in hexadecimal).
struct RutaClau {
    bool valida = false;              // the key is four hexadecimal digits
    int numero = -1;                  // plain parameter number, -1 for none
    std::optional<GridId> graella;    // the table that takes the row
    int fila = 0;                     // its data row, from 1
};

// Whether the tab of a fire-panel table is shown.
using TaulaVisible = std::function<bool(GridId)>;

// The fire-panel tables: filled only while their tab is shown.
bool esTaulaCentral(GridId id);
// Tab sheet of a fire-panel table ("TSCentralSyncro"), empty for the other tables.
QString pestanyaDeTaula(GridId id);
// Rows of a table's key range: the zone list spans 1023 rows only for an Aguilera
// panel (central holding "AE/SA", "AGE" or "AE/C5") and the BC600 table 255 only for a
// BC600 or BC216 panel, else one row each.
int filesLectura(GridId id, const QString& central);
// First row key of a table, as a number (0x9601 for the 96xx event tables).
int primeraClau(GridId id);

// The route of a key. While the Aguilera tab is shown the file-name and panel-address
// parameters 9500 and 9750 are not taken.
RutaClau rutaClau(const QString& clau, const QString& central, const TaulaVisible& visible, bool aguileraVisible);

// Progress figure (0 to 100) of a dump line: the key's hexadecimal value x 100 over
// 0x9600 for an Aguilera panel ("AE"), 0x9700 for "BC", 0x4000 for "Puertas", else
// 0x8516.
int progresLectura(const QString& clau, const QString& central);

// Item of CBHora for a time-zone value: the value + 10, or 11 when it is not a number.
int indexCBHora(const QString& valor);
// A whole number with an optional sign ("+00", "-10"); nullopt otherwise.
std::optional<int> valorEnter(const QString& s);
// The three door times of a value "opening;open;closing" (missing parts empty).
QStringList tempsPorta(const QString& valor);
// Which of the three time edits of a door button a control is (0 opening, 1 open,
// 2 closing), from its name; -1 for any other control.
int partTempsPorta(const QWidget* edit);

// The line that ends a read: "+" + the read's id + ":Ok" (the id compared without
// regard to case), for any of the ids in `lectures`.
bool esFinalLectura(const QString& linia, const QStringList& lectures);

// ---- The reader -----------------------------------------------------------------------

class ConfigReader {
public:
    ConfigReader(Context& ctx, QWidget* root, ConfigModel& model);
    ~ConfigReader();
    ConfigReader(const ConfigReader&) = delete;
    ConfigReader& operator=(const ConfigReader&) = delete;

    // Connects BBProg. The session's read and programming-view requests, its reply lines
    // and the screen reset reach the reader through the app's wiring.
    void wire();

    void BBLlegirClick();
    // One dump line / operators line, end character included (the session's dumpLine
    // and operatorsLine).
    void Llegir_pantalla(const QString& linia);
    void Llegir_LlistaOper(const QString& linia);
    void CampsPantallaCLWindow();
    void BBProgClick();

    // Starts a table read in dump mode (page read): "xxx" mode, espero "+" + request,
    // the request sent; its end line is then recognised.
    void iniciaLecturaTaula(const QString& peticio);
    // A page read starts or ends (the busy flag behind the hourglass).
    void setLecturaPagina(bool on);
    // A read runs: full, table, page or operators.
    bool ocupat() const { return ocupat_; }
    // Back to idle from whatever read runs: dump mode off, read flags off, read timers
    // off, hourglass and progress off; the link timer runs again.
    void tornaARepos();
    // Context object of the connections made to this reader.
    QObject* vida() { return &vigilant_; }

    // Puts the value of one parameter id into its controls (steps after the progress).
    void omple(const QString& clau, const QString& valor);
    // After a read stopped: the engine idle and a message that the read did not end.
    void lecturaSenseResposta();

    // Progress bar and its label.
    void mostraProgres(int posicio);
    void amagaProgres();

    // Rebuilds the number-to-control index (done at the start of every read).
    void indexa();

private:
    struct Graella {
        QTableWidget* grid = nullptr;
        GridId id{};
        QWidget* pestanya = nullptr;   // tab sheet of a fire-panel table
    };
    void enviaLectura(const QString& peticio);
    void demanaBolcat(quint64 lectura);   // the full read after its wait
    void finalLectura();
    void vigila();
    bool taulaVisible(GridId id) const;
    bool aguileraVisible() const;
    bool localMarcat() const;
    bool remotMarcat() const;
    bool mostraPestanya(const QString& nom, bool on);
    QWidget* w(const char* nom) const;

    Context& ctx_;
    QWidget* root_;
    ConfigModel& model_;
    bool wired_ = false;
    bool ocupat_ = false;
    quint64 lectura_ = 0;              // the full read a pending wait belongs to
    QStringList lectures_;             // ids of the reads sent since the read began
    QTimer vigilant_;                  // watches a read for silence and for the lock
    QElapsedTimer darreraLinia_;

    // Index by parameter number, in slot order.
    bool indexat_ = false;
    QHash<int, QList<QLineEdit*>> edits_;
    QHash<int, QComboBox*> combos_;
    QHash<int, QListWidget*> llistes_;
    QHash<int, QCheckBox*> caselles_;
    QHash<int, Graella> graelles_;     // by GridId
    QPointer<QWidget> tsAguilera_;
    QPointer<QProgressBar> PBEstat_;
    QPointer<QLabel> LEstat_;
    int darrerProgres_ = -1;
};

} // namespace korvel
