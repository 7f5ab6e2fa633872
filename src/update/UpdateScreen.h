#pragma once
// The firmware update screen (PActualitzacions): the communicator's firmware and
// hardware, the versions the update server offers, and the update's progress. The
// relay engine does the work; this screen only asks it and shows what it says.
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace korvel {

struct Context;
class UpdateRelay;

class UpdateScreen : public QWidget {
    Q_OBJECT
public:
    UpdateScreen(Context& ctx, UpdateRelay& relay, QWidget* parent);

    // Left button bar click: the eleventh opens the screen (with an identified communicator).
    void PBotonsClick();
    // "Actual.": checks the internet access, then goes on in actualitzar().
    void BBActualitzarClick();
    bool checkingInternet() const { return comprovant_; }
    // Search and "Ver": starts the version query; its list fills the grid when it ends.
    void BBuscarVersionsClick();
    // Starts the update of a listed row (1 = first version).
    void SGVersionsDblClick(int row);
    // The version grid to its empty state.
    void InicialitzaSGVersions();

    int rowCount() const { return int(rows_.size()); }
    int picarActu() const { return picarActu_; }

private:
    void posaCapcaleres();
    struct Row { QString version, description, bytes; };
    void omplirVersions();
    void mostraVersions(const QString& list);
    void actualitzar(bool internet);
    void mostraPantalla();
    void mostraProgres(const QString& text, int value, int maximum);
    void amagaProgres();
    void ajustaColumnes();
    void resizeEvent(QResizeEvent* e) override;

    Context& ctx_;
    UpdateRelay& relay_;
    QTableWidget* VLEVersioActual = nullptr;
    QTableWidget* SGVersions = nullptr;
    QPushButton* BBuscarVersions = nullptr;
    QPushButton* BTotesVer = nullptr;
    QLabel* LVersionsActualitzar = nullptr;
    QProgressBar* PBActualitzacio = nullptr;
    QLabel* LActualitzant = nullptr;
    std::vector<Row> rows_;
    int picarActu_ = 0;
    bool comprovant_ = false;   // the internet check of "Actual." runs
};

} // namespace korvel
