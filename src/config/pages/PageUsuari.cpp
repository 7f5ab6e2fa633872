// Page "Usuario" (PUsuari): the inputs, outputs and system tables under three
// header panels that act as tabs.
#include "config/pages/Pages.h"
#include "core/ui/FormTexts.h"
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QTableWidget>

namespace korvel::pages {

namespace {

// The captions are reloaded in the current language by EditMarks::PEntradesClick too, so
// they are kept here by code rather than by the form loader.
QLabel* capcalera(QWidget* p, const char* nom, const char* text, int x)
{
    auto* l = etiqueta(p, QString(), x, 4, 180, 24, nom);
    textDeFormulari(l, [l, text] { l->setText(Tx::of(text)); });
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setFrameShape(QFrame::Panel);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

void construeixUsuari(QWidget* p)
{
    capcalera(p, "PEntrades", Tx::mark("ENTRADAS"), 10);
    capcalera(p, "PSortides", Tx::mark("SALIDAS"), 195);
    capcalera(p, "PSistema", Tx::mark("SISTEMA"), 380);

    const int y0 = 32, w = 850, h = 470;

    // System tables: shown when neither of the other two panels is.
    QWidget* sis = panell(p, "PConfigSistema", 0, y0, w, h, 1);
    etiqueta(sis, Tx::mark("Inicio"), 10, 0, 200);
    graella(sis, "SGInici", 10, 16, 811, 44);
    etiqueta(sis, Tx::mark("Test"), 10, 66, 200);
    graella(sis, "SGTest", 10, 82, 240, 44);
    graella(sis, "SGTestOpc", 260, 82, 572, 44);
    etiqueta(sis, Tx::mark("Tamper"), 10, 132, 200);
    graella(sis, "SGTamper", 10, 148, 362, 44);
    graella(sis, "SGTamperOpc", 382, 148, 472, 44);
    etiqueta(sis, Tx::mark("Alimentación"), 10, 198, 200);
    graella(sis, "SGAlim", 10, 214, 362, 44);
    graella(sis, "SGAlimOpc", 382, 214, 472, 44);
    etiqueta(sis, Tx::mark("Pérdida de comunicaciones"), 10, 264, 250);
    graella(sis, "SGPerduaCOM", 10, 280, 811, 126);
    comboCella(sis, "CBSGInici", itemsCanal());
    comboCella(sis, "CBSGTest", itemsCanal());
    comboCella(sis, "CBSGTamper", itemsCanal());
    comboCella(sis, "CBSGAlim", itemsCanal());
    comboCella(sis, "CBSGPerduaCOM", itemsCanal());

    // Outputs tables.
    QWidget* sor = panell(p, "PConfigSortides", 0, y0, w, h, 1);
    etiqueta(sor, Tx::mark("ERROR / RESTAURACIÓN"), 200, 4, 400, 18, "LErrorRest")->setAlignment(Qt::AlignCenter);
    graella(sor, "SGSortides", 10, 22, 625, 114);
    etiqueta(sor, Tx::mark("Modo pulsante"), 150, 146, 90, 18, "LModusPulsant")->setAlignment(Qt::AlignCenter);
    graella(sor, "SGSortidesTemps", 10, 164, 291, 114);
    graella(sor, "SGSortidesOpc", 311, 164, 514, 114);
    etiqueta(sor, Tx::mark("Salidas activadas por las entradas"), 10, 290, 300, 18, "LSortidesEnt");
    graella(sor, "SGSortidesEnt", 10, 308, 625, 114);
    comboCella(sor, "CBSGSortides", itemsCanal());

    // Inputs tables, in front at the start.
    QWidget* ent = panell(p, "PConfigEntrades", 0, y0, w, h, 1);
    // The content panels cover one another: whichever is in front hides the rest.
    for (QWidget* c : {sis, sor, ent})
        c->setAutoFillBackground(true);
    graella(ent, "SGEntrades", 10, 6, 270, 380);
    graella(ent, "SGEntradesOpc", 290, 6, 545, 380);
    comboCella(ent, "CBSGEntrades", itemsCanal());
    sor->hide();
}

} // namespace korvel::pages
