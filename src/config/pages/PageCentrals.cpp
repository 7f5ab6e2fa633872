// Fire-panel pages: the baud-rate edit, the event table in its own panel, the
// table-file name, the panel address and the table-file buttons of each model.
#include "config/pages/Pages.h"
#include "core/ui/WidgetHelpers.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace korvel::pages {

namespace {

// One row describes one page for construeixCentral. No string may be null, because the builder
// tests the first character directly; "" is the way to say that a control is absent. W is the grid
// width, from which the panel width follows.
struct ModelCentral {
    const char* tabSheet;
    const char* bauds;
    const char* panell;     // panel that holds the event table
    const char* graella;
    int W;
    const char* combo;
    const char* fitxer;     // "" none
    const char* adreca;     // "" none
    const char* importar;
    const char* exportar;
    const char* esborrar;
    const char* etiqueta;   // title label named by the view, "" none
};

// The object names follow no single pattern (CBSGSyncro beside CBSGCentralUrano,
// EsborrarFitxerMA2000 without the BB prefix), so each is spelled out and none can be derived from
// the tab name. The row with an empty grid name describes a page that has only the baud-rate edit.
const ModelCentral kModels[] = {
    {"TSCentralCofem", "EBaudsCofem", "PConfigCentralCofem", "SGCentralCofem", 779, "CBSGCentralCofem",
     "EImportarFitxerCofem", "EAdrecaCofem", "BBImportarFitxerCofem", "BBExportarFitxerCofem", "", ""},
    {"TSCentralUrano", "EBaudsUrano", "PConfigCentralUrano", "SGCentralUrano", 723, "CBSGCentralUrano",
     "", "", "", "", "", "LUrano"},
    {"TSCentralSyncro", "EBaudsSyncro", "PConfigCentralSyncro", "SGCentralSyncro", 800, "CBSGSyncro",
     "EImportarFitxerSyncro", "", "BBImportarFitxerSyncro", "BBExportarFitxerSyncro", "BBEsborrarEventsSyncro", ""},
    {"TSCentralAvenarBosch", "EBaudsAvenarBosch", "PConfigCentralAvenarBosch", "SGCentralAvenarBosch", 800,
     "CBSGAvenarBosch", "EImportarFitxerAvenarBosch", "", "BBImportarFitxerAvenarBosch",
     "BBExportarFitxerAvenarBosch", "BBEsborrarEventsAvenarBosch", ""},
    {"TSCentralAD300", "EBaudsAD300", "PConfigCentralAD300", "SGCentralAD300", 797, "CBSGCentralAD300",
     "EImportarFitxerAD300", "EAdrAD300", "BBImportarFitxerAD300", "BBExportarFitxerAD300",
     "BBEsborrarFitxerAD300", ""},
    {"TSCentralSupra", "EBaudsSupra", "PConfigCentralSupra", "SGCentralSupra", 778, "CBSGCentralSupra",
     "EImportarFitxerSupra", "", "BBImportarFitxerSupra", "BBExportarFitxerSupra", "", "LSupra"},
    {"TSCentralZafir", "EBaudsZafir", "PConfigCentralZafir", "SGCentralZafir", 779, "CBSGCentralZafir",
     "EImportarFitxerZafir", "EAdrecaZafir", "BBImportarZafir", "BBExportarZafir", "", ""},
    {"TSCentralID3000", "EBaudsID3000", "PConfigCentralID3000", "SGCentralID3000", 800, "CBSGID3000",
     "EImportarFitxerID3000", "EAdrID3000", "BBImportarFitxerID3000", "BBExportarFitxerID3000",
     "BBEsborrarEventsID3000", ""},
    {"TSCentralDetnovCCD", "EBaudsDetnovCCD", "PConfigCentralDetnovCCD", "SGCentralDetnovCCD", 778,
     "CBSGCentralDetnovCCD", "EImportarFitxerDetnovCCD", "", "BBImportarFitxerDetnovCCD",
     "BBExportarFitxerDetnovCCD", "", ""},
    {"TSCentralDetnov", "EBaudsDetnov", "", "", 0, "", "", "", "", "", "", ""},
    {"TSCentralAD600", "EBaudsAD600", "PConfigCentralAD600", "SGCentralAD600", 797, "CBSGCentralAD600",
     "EImportarFitxerAD600", "EAdrAD600", "BBImportarFitxerAD600", "BBExportarFitxerAD600",
     "BBEsborrarFitxerAD600", ""},
    {"TSCentralMA2000", "EBaudsMA2000", "PConfigCentralMA2000", "SGCentralMA2000", 800, "CBSGCentralMA2000",
     "EImportarFitxerMA2000", "EAdrMA2000", "BBImportarFitxerMA2000", "BBExportarFitxerMA2000",
     "EsborrarFitxerMA2000", ""},
    {"TSCentralCtec", "EBaudsCtec", "PConfigCentralCtec", "SGCentralCtec", 797, "CBSGCentralCtec",
     "EImportarFitxerCtec", "EAdrCtec", "BBImportarFitxerCtec", "BBExportarFitxerCtec", "BBEsborrarFitxerCtec", ""},
    {"TSCentralJadeBird", "EBaudsJadeBird", "PConfigCentralJadeBird", "SGCentralJadeBird", 778,
     "CBSGCentralJadeBird", "EImportarFitxerJadeBird", "EAdrJadeBird", "BBImportarFitxerJadeBird",
     "BBExportarFitxerJadeBird", "BBEsborrarFitxerJadeBird", ""},
};

// The label sits 2 pixels lower than the edit so that their texts line up; the other labelled rows
// here do the same.
QLineEdit* bauds(QWidget* p, const char* nom)
{
    etiqueta(p, Tx::mark("Velocidad:"), 10, 8, 80);
    return edit(p, nom, 90, 6, 90);
}

// Takes x from 10 to 310 of its row, which leaves room for the address from 330 and the buttons
// from 520 at the same y.
QLineEdit* fitxer(QWidget* p, const char* nom, int y)
{
    etiqueta(p, Tx::mark("Fichero:"), 10, y + 2, 80);
    return edit(p, nom, 90, y, 220);
}

// Two characters at most, enough for 00 to FF in hexadecimal. The edit ends at x 440, clear of the
// buttons.
void adreca(QWidget* p, const char* nom, int y)
{
    etiqueta(p, Tx::mark("Dirección:"), 330, y + 2, 70);
    QLineEdit* e = edit(p, nom, 400, y, 40);
    e->setMaxLength(2);
    HexaKeyPress(e);
}

// Buttons with an empty name are skipped and x advances only after one is made, so no gap is left.
// With all three they stand at 520, 616 and 712; with no delete name the row ends after 616; with
// three empty names nothing is created.
void botons(QWidget* p, int y, const char* importar, const char* exportar, const char* esborrar)
{
    int x = 520;
    for (const auto& [nom, text] : {std::pair{importar, Tx::mark("Importar")}, std::pair{exportar, Tx::mark("Exportar")},
                                    std::pair{esborrar, Tx::mark("Borrar")}}) {
        if (!*nom)
            continue;
        boto(p, nom, QString::fromUtf8(text), x, y);
        x += 96;
    }
}

} // namespace

// Has its own builder because the page carries a second grid, the zone list, and its panel takes
// tag 1502 where the other event panels take 1. From the top: event panel to y 262, file row at
// 268, zone grid from 296 to 476, buttons at 482. Each hidden combo has the same parent as its
// grid, so both use the same coordinate origin.
void construeixCentralAguilera(QWidget* p)
{
    bauds(p, "EBaudsAgui");
    QWidget* taula = panell(p, "PConfigCentralAgui", 0, 32, 830, 230, 1502);
    graella(taula, "SGCentralAgui", 10, 0, 793, 226);
    comboCella(taula, "CBSGCentral", itemsCanal());
    fitxer(p, "EImportarFitxer", 268);
    etiqueta(p, Tx::mark("Listado de zonas"), 330, 270, 180);
    graella(p, "SGLlistatZonesAgui", 10, 296, 809, 180);
    comboCella(p, "CBSGLlistatZones",
               // The code before "=" is what a choice writes into the cell.
               {Tx::mark("110=Fuego"), Tx::mark("111=Humo"), Tx::mark("112=Combustión"),
                Tx::mark("113=Detector de flujo (agua)"), Tx::mark("114=Calor"), Tx::mark("115=Pulsador"),
                Tx::mark("116=Detector de conducto"), Tx::mark("117=Detector de alarma")},
               35);
    botons(p, 482, "BBImportarFitxer", "BBExportarFitxer", "BBEsborraZones");
}

// The extra one-row grid beside the baud rate ends at y 46, which is why the event panel starts at
// 56 here and not at 34 as on the table-driven pages. The panel ends at 440, just above the file
// row.
void construeixCentralBC600(QWidget* p)
{
    bauds(p, "EBaudsBC600");
    etiqueta(p, Tx::mark("Código Contact ID a la App"), 200, 8, 180);
    graella(p, "SGBCApp", 390, 4, 42, 42);   // frame, header and one row
    comboCella(p, "CBSGBCApp", itemsCanal());
    QWidget* taula = panell(p, "PConfigCentralBC600", 0, 56, 830, 384, 1);
    graella(taula, "SGCentralBC600", 10, 0, 800, 380);
    comboCella(taula, "CBSGBC600", itemsCanal());
    fitxer(p, "EImportarFitxerBC600", 448);
    botons(p, 448, "BBImportarFitxerBC600", "BBExportarFitxerBC600", "BBEsborraEventsBC600");
}

// Looks for the row whose tabSheet equals the whole given name, so TSCentralDetnov and
// TSCentralDetnovCCD cannot be confused. A name that is not in the table leaves p empty and
// reports nothing.
void construeixCentral(QWidget* p, const QString& tabSheet)
{
    for (const ModelCentral& m : kModels) {
        if (tabSheet != QLatin1String(m.tabSheet))
            continue;
        // The label is created without text, for the view to fill in by name. Its width is given
        // outright because one fitted to an empty text would leave no room for the title.
        if (*m.etiqueta) {
            QLabel* l = etiqueta(p, QString(), 200, 8, 400, 18, m.etiqueta);
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        bauds(p, m.bauds);
        // Must come after the baud-rate edit: a page without a grid gets that edit and nothing
        // more, and the rest of its row (empty names, W 0) is never used.
        if (!*m.graella)
            return;
        // The extra 20 pixels are a margin of 10 on each side of the grid: W 779 makes a panel 799
        // wide. It ends at y 418, just above the shared row at 426.
        QWidget* taula = panell(p, m.panell, 0, 34, m.W + 20, 384, 1);
        graella(taula, m.graella, 10, 0, m.W, 380);
        comboCella(taula, m.combo, itemsCanal());
        const int y = 426;
        if (*m.fitxer)
            fitxer(p, m.fitxer, y);
        if (*m.adreca)
            adreca(p, m.adreca, y);
        botons(p, y, m.importar, m.exportar, m.esborrar);
        return;
    }
}

} // namespace korvel::pages
