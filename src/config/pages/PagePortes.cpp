// Page "Accesos" (PPortes): the four door buttons and the cloud lists of
// telephones and app users.
#include "config/pages/Pages.h"
#include "core/ui/FormTexts.h"
#include "core/ui/WidgetHelpers.h"
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace korvel::pages {

// Lays out one column of controls per button, then the two lists side by side below them. Creation
// order is part of the contract, because the page read walks the controls in the order they are
// made, so a new control must go where that read expects it.
void construeixPortes(QWidget* p)
{
    // Items "0" to "16", seventeen in all, filled once and given to the combo of each button grid.
    QStringList entrades;
    for (int i = 0; i <= 16; ++i)
        entrades << QString::number(i);

    for (int k = 1; k <= 4; ++k) {
        // Columns are 220 wide with a gap of 5: k = 1 starts at 10, k = 2 at 235 and k = 4 at 685.
        const int x = 10 + (k - 1) * 225;
        const QByteArray n = QByteArray::number(k);
        QLabel* titol = etiqueta(p, QString(), x, 4, 220);
        // The number makes this a composed text, so a function rebuilds it instead of the form
        // loader looking it up. k is captured by value because the function can run again long
        // after the loop has ended.
        textDeFormulari(titol, [titol, k] { titol->setText(Tx::tr("Botón %1").arg(k)); });
        etiqueta(p, Tx::mark("Alias"), x, 24, 220);
        edit(p, QByteArray("EAliesB" + n).constData(), x, 42, 220);
        etiqueta(p, Tx::mark("Abriendo"), x, 68, 72);
        etiqueta(p, Tx::mark("Abierto"), x + 74, 68, 72);
        etiqueta(p, Tx::mark("Cerrando"), x + 148, 68, 72);
        NumeroKeyPress(edit(p, QByteArray("ETActivantB" + n).constData(), x, 86, 70));
        NumeroKeyPress(edit(p, QByteArray("ETActivatB" + n).constData(), x + 74, 86, 70));
        NumeroKeyPress(edit(p, QByteArray("ETDesactivantB" + n).constData(), x + 148, 86, 72));
        graella(p, QByteArray("SGBoto" + n).constData(), x, 114, 220, 106);
        comboCella(p, QByteArray("CBSGBoto" + n).constData(), entrades);
    }

    etiqueta(p, Tx::mark("Teléfonos"), 10, 232, 200);
    graella(p, "SGTelefons", 10, 250, 440, 220);
    comboCella(p, "CBSGTelefons", itemsCanal());
    auto* fletxa = boto(p, "BBFletxa", QStringLiteral("\u25BE"), 0, 0, 20, 20);
    fletxa->hide();
    boto(p, "BBLlegirTel", Tx::mark("Cargar tel."), 10, 476, 84);
    // Created hidden, like the delete button beside it; nothing in this function shows them.
    boto(p, "BBGuardarTel", Tx::mark("Guardar"), 98, 476, 84)->hide();
    boto(p, "BBEliminarTel", Tx::mark("Eliminar"), 186, 476, 84)->hide();
    boto(p, "BBImportarTel", Tx::mark("Importar"), 274, 476, 84);
    boto(p, "BBExportarTel", Tx::mark("Exportar"), 362, 476, 84);

    etiqueta(p, Tx::mark("Usuarios de la App"), 460, 232, 200);
    graella(p, "SGUsuaris", 460, 250, 440, 220);
    boto(p, "BBLlegirUsuaris", Tx::mark("Cargar usuario"), 460, 476, 100);
    boto(p, "BbGuardarUsuaris", Tx::mark("Guardar"), 564, 476, 84)->hide();
    boto(p, "BBEliminarUsuaris", Tx::mark("Eliminar"), 652, 476, 84)->hide();
}

} // namespace korvel::pages
