#pragma once
// The event history screen PEvents: the connected communicator's action records from the
// cloud in SGHistoric, newest first, optionally only those after a picked date, and their
// export to the desktop's spreadsheet application.
#include "history/HistoricRecords.h"
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace korvel {

struct Context;
class CloudRecords;
class HistoricDatePicker;

class HistoricScreen : public QWidget {
    Q_OBJECT
public:
    // `parent` is the screen area; the screen takes its whole size and starts hidden.
    HistoricScreen(Context& ctx, CloudRecords& records, QWidget* parent);

    // "Registro": the update-bar, internet, telecontrol, communicator and lock checks,
    // then the screen in front and the list read.
    void BBEventsClick();
    // "Leer los eventos": the rows emptied, then the list read again.
    void BBLlegirEventsClick();
    // "X": the date emptied, then "Leer los eventos".
    void PEsborraDataClick();
    // The date picker's calendar closed.
    void CPEventsCloseUp();
    // "Exportar a Excel".
    void BBExportarHistClick();
    // Reads and lists the records.
    void LLegir_Historic();
    // Fills the grid from the member text of a read.
    void mostraLlista(const QString& memberText);
    // Builds the event-id table (once; at the first activation of the window).
    void LlistatEvents();
    // The same with a table built before the screen was.
    void LlistatEvents(const TaulaEvents& t);

    // Door n's name (1..4); the shell gives the names the status records carry.
    std::function<QString(int)> nomPorta;
    // Whether a firmware update shows its progress bar.
    std::function<bool()> actualitzant;

    QTableWidget* SGHistoric() const { return grid_; }
    HistoricDatePicker* CPEvents() const { return picker_; }
    const TaulaEvents& events() const { return events_; }

signals:
    // The lock is on: the unlock panel is to be shown instead.
    void desbloqueigDemanat();
    // No internet: the shell shows it in its caption and cloud controls.
    void senseInternet();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QObject* ultima_ = nullptr;   // keeps the description column to the grid's edge
    void buidaFiles();
    void errorExportacio(const QString& motiu);

    Context& ctx_;
    CloudRecords& records_;
    QLabel* titol_ = nullptr;
    QPushButton* exportar_ = nullptr;
    QPushButton* llegir_ = nullptr;
    QLabel* aPartir_ = nullptr;
    HistoricDatePicker* picker_ = nullptr;
    QLabel* esborraData_ = nullptr;
    QTableWidget* grid_ = nullptr;
    TaulaEvents events_;
};

} // namespace korvel
