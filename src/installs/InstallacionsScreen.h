#pragma once
// The installation list screen PLlistatCircuits: the search header (company, installer,
// reference, "BUSCAR"), the grid SGLListatCircuits of the company's communicators in a
// scroll area, the key panel PBuscaPassword and the sort mark BBOrdreEquips. It lists
// through the cloud records (key lookup, company records, the Equipments query) and asks
// the shell, by signal, to open a communicator over the remote link or as its snapshot.
#include "installs/InstallacionsModel.h"
#include "core/Context.h"
#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QToolButton;

namespace korvel {

class CloudRecords;

class InstallacionsScreen : public QWidget {
    Q_OBJECT
public:
    // `parent` is the screen area; the screen takes its whole size and starts hidden.
    InstallacionsScreen(Context& ctx, CloudRecords& records, QWidget* parent);

    void MIBuscarClick();
    void BBLlistatBuscaClick();
    void BBAcceptarPasswordClick();
    void ISortirBuscaPaswordClick();
    void LlistatCircuits(const QString& emp, const QString& instal, const QString& ref);
    QList<RegistreInstal> BuscaCircuits(const QString& empresa, const QString& instal, const QString& ref);
    void SortStringGridEquips(int columna);
    // Double-click on a grid cell (row from 0 = first communicator).
    void SGLListatCircuitsDblClick(int fila, int columna);
    void InicialitzaSGLlistatCircuits();
    // The grid from a reply body of the installation query (stripped search texts):
    // read, filtered, sorted and filled. The number of rows listed.
    int ompleDeResposta(const QByteArray& body, const QString& empresa, const QString& instal, const QString& ref);

    QTableWidget* graella() const { return grid_; }
    QWidget* panelClau() const { return clauPanel_; }
    QLineEdit* EBuscaPassword() const { return clau_; }
    bool ocupat() const { return ocupat_; }
    // The grid's rows as texts, row 0 = first communicator.
    QList<QStringList> files() const;

signals:
    // Gives up the serial link before a listing (port buffers cleared, port closed).
    void deixaSerie();
    // Open the communicator `identConnectar` over the remote link (connexADSL set).
    void obreRemot();
    // Show the cloud snapshot of a communicator (equipdesconnectat and identConnectar set).
    void obreInstantania(const QString& ident);
    // No internet: the shell greys its cloud controls.
    void senseInternet();
    // A listing ended with communicators: the shell's cloud controls come back.
    void llistat();
    // Monitor log line.
    void logLinia(const QString& linia);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void posaCapcaleres();
    void obrePanelClau();
    void demanaAlta(bool obreSiNo);
    void omple(const QList<QStringList>& files);
    void disposa();
    void posaAmplades();
    void mostraMarca(int columna);
    bool barraActualitzacio() const;

    Context& ctx_;
    CloudRecords& records_;
    QLineEdit* empresa_ = nullptr;
    QLineEdit* instal_ = nullptr;
    QLineEdit* ref_ = nullptr;
    QPushButton* busca_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QTableWidget* grid_ = nullptr;
    QWidget* clauPanel_ = nullptr;
    QLineEdit* clau_ = nullptr;
    QToolButton* ordre_ = nullptr;
    bool ocupat_ = false;
    bool errorMostrat_ = false;   // the last query's failure has shown its box
};

} // namespace korvel
