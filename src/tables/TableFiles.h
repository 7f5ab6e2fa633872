#pragma once
// "Importar", "Exportar" and "Borrar" beside the configuration tables: the panel event
// tables, the Aguilera zone list and the GSM operators move between their grids and
// text files; a panel "Borrar" erases its table on the communicator; the operators'
// "Borrar" clears the list through the write engine.
#include "config/ConfigData.h"
#include "config/GridTables.h"
#include "core/Timing.h"
#include "core/Tx.h"
#include <QObject>
#include <QSet>
#include <QString>
#include <QVector>
#include <functional>
#include <optional>

class QTableWidget;
class QWidget;

namespace korvel {
struct Context;
}

namespace korvel::tables {

enum class TipusFitxer { Events, EventsCofem, Zones, Operadores };

// One table erase command and the waits around it (ms).
struct OrdreEsborra {
    const char* ordre;
    int abans = 0, despres = 0;
};

struct TaulaFitxer {
    GridId id;
    const char* pestanya;        // tab sheet
    const char* importa;         // buttons, named like their handlers without "Click"
    const char* exporta;
    const char* esborra;         // nullptr: no "Borrar"
    const char* edit;            // file-name edit; nullptr for the operators
    TipusFitxer tipus;
    bool conservaZeros = false;  // "0"/"000" read as written
    bool totesFiles = false;     // every row is exported
    QVector<OrdreEsborra> ordres;
    void (*reset)(QWidget*, ConfigData&) = nullptr;
};

const QVector<TaulaFitxer>& taulesFitxer();
const TaulaFitxer* taulaFitxer(GridId id);

// ---- Grid <-> lines (pure on the grid, no dialogs) ------------------------------------------
// The lines an export writes; nullopt when a cell cannot be written (a "," in a comma
// list cell).
std::optional<QStringList> liniesExport(const TaulaFitxer& t, const QTableWidget* grid);

class TableFiles : public QObject {
    Q_OBJECT
public:
    // recompta: ncampsModificats from the write engine's count of the marks.
    // gravaTaules: the write engine over the tables numbered strictly between the bounds.
    // enCurs: whether a read or a write of the configuration engine runs now.
    TableFiles(Context& ctx, QWidget* root, ConfigData& data, std::function<void()> recompta,
               std::function<void(int, int, const QString&)> gravaTaules,
               std::function<bool()> enCurs = {});
    ~TableFiles() override;

    // Connects every table button found under root by objectName.
    void wire();

    void importa(GridId id);
    void exporta(GridId id);
    void esborra(GridId id);             // a panel "Borrar"
    void BBEsborraOperadoresClick();     // the operators' "Borrar"

    // Every reply line of the device: the answers a waiting table erase needs.
    void respostaDispositiu(const QString& linia);
    bool esborrant() const { return esborrant_.has_value(); }

    // The handlers, by their names.
#define KORVEL_BOTONS(nom, grid) \
    void BBImportarFitxer##nom##Click() { importa(GridId::grid); } \
    void BBExportarFitxer##nom##Click() { exporta(GridId::grid); }
    KORVEL_BOTONS(BC600, SGCentralBC600)
    KORVEL_BOTONS(Cofem, SGCentralCofem)
    KORVEL_BOTONS(Syncro, SGCentralSyncro)
    KORVEL_BOTONS(AvenarBosch, SGCentralAvenarBosch)
    KORVEL_BOTONS(AD300, SGCentralAD300)
    KORVEL_BOTONS(Supra, SGCentralSupra)
    KORVEL_BOTONS(ID3000, SGCentralID3000)
    KORVEL_BOTONS(DetnovCCD, SGCentralDetnovCCD)
    KORVEL_BOTONS(JadeBird, SGCentralJadeBird)
    KORVEL_BOTONS(AD600, SGCentralAD600)
    KORVEL_BOTONS(MA2000, SGCentralMA2000)
    KORVEL_BOTONS(Ctec, SGCentralCtec)
#undef KORVEL_BOTONS
    void BBImportarZafirClick() { importa(GridId::SGCentralZafir); }
    void BBExportarZafirClick() { exporta(GridId::SGCentralZafir); }
    void BBImportarFitxerClick() { importa(GridId::SGLlistatZonesAgui); }
    void BBExportarFitxerClick() { exporta(GridId::SGLlistatZonesAgui); }
    void BBImportarOperadoresClick() { importa(GridId::SGOperadores); }
    void BBExportarOperadoresClick() { exporta(GridId::SGOperadores); }
    void BBEsborraEventsBC600Click() { esborra(GridId::SGCentralBC600); }
    void BBEsborraEventsSyncroClick() { esborra(GridId::SGCentralSyncro); }
    void BBEsborrarEventsAvenarBoschClick() { esborra(GridId::SGCentralAvenarBosch); }
    void BBEsborrarFitxerAD300Click() { esborra(GridId::SGCentralAD300); }
    void BBEsborrarEventsID3000Click() { esborra(GridId::SGCentralID3000); }
    void BBEsborrarFitxerJadeBirdClick() { esborra(GridId::SGCentralJadeBird); }
    void BBEsborrarFitxerAD600Click() { esborra(GridId::SGCentralAD600); }
    void EsborrarFitxerMA2000Click() { esborra(GridId::SGCentralMA2000); }
    void BBEsborrarFitxerCtecClick() { esborra(GridId::SGCentralCtec); }
    void BBEsborraZonesClick() { esborra(GridId::SGLlistatZonesAgui); }

signals:
    // A panel erase ended: the table was erased (true) or kept (false).
    void esborratAcabat(GridId id, bool esborrat);

private:
    bool lliure() const;
    void fitxerIncorrecte(const QString& fitxer);
    void acabaEsborrat(bool ok);
    void segueixEsborrat(quint64 esborrat);

    Context& ctx_;
    QWidget* root_;
    ConfigData& data_;
    std::function<void()> recompta_;
    std::function<void(int, int, const QString&)> gravaTaules_;
    std::function<bool()> enCurs_;
    bool wired_ = false;
    std::optional<GridId> esborrant_;
    QSet<QString> pendents_;     // erase patterns not answered yet
    // The running erase's steps: a command, or a pause (ms) when the command is empty.
    struct Pas {
        QString ordre;
        int espera = 0;
    };
    QVector<Pas> passos_;
    qsizetype pas_ = 0;
    bool enviant_ = false;       // commands or pauses of the erase are still due
    bool refusat_ = false;       // the lock answered while they were
    quint64 esborrat_ = 0;       // the erase a pending pause belongs to
    quint64 enllac_ = 0;         // changes with every screen reset
    quint64 enllacEsborrat_ = 0; // its value when the erase began
    KTimer espera_{QStringLiteral("TimerEsborra"), 5000, false};
};

// Texts of the boxes.
inline const QString kFicheroError = QString::fromUtf8(Tx::mark("Fichero error"));
inline const QString kFicheroIncorrecto = QString::fromUtf8(Tx::mark("Este fichero no es correcto"));
inline const QString kNoEsborrat = QString::fromUtf8(Tx::mark("No se ha podido borrar la tabla del circuito"));

} // namespace korvel::tables
