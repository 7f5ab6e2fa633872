/*
 * Keeps the main window's widgets in step with the communicator's link: connection opening, shown
 * and lost, identification replies, and the choice of a panel view. The methods find their widgets
 * by object name under the given window, so renaming one in the window breaks its link here
 * without a compile error. What they show comes from the State in the shared Context, which has to
 * be filled in before a reply method is called. The class remembers nothing about the link itself;
 * the one mark it leaves is a property on the log widget. Where a view gives way to another panel,
 * the views are hidden first and the panel is then brought to the front.
 */
#include "app/LinkScreens.h"
#include "config/Colors.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include <QAction>
#include <QPalette>

namespace korvel {

LinkScreens::LinkScreens(Context& ctx, QWidget* window, QStringList views, QObject* parent)
    : QObject(parent), ctx_(ctx), window_(window), views_(std::move(views))
{
}

void LinkScreens::versionReply()
{
    posaLinia(ui(window_, QStringLiteral("REEmpresa2")), 0, Tx::tr("Identificador: \t") + ctx_.st.identConnectar);
    if (auto* re = ui(window_, QStringLiteral("REKorvel"))) {
        // After a reset the log is grey: the first identification clears it and turns it blue.
        if (!re->property(kLogKorvelBlau).toBool()) {
            // The mark is a dynamic property of the log widget, and one that was never set reads
            // as false, so the first reply enters this branch. Later replies skip it and leave the
            // lines logged since then in place.
            re->setProperty(kLogKorvelBlau, true);
            posaText(re, QString());
            QPalette p = re->palette();
            p.setColor(QPalette::Text, QColor(0, 0, 0xFF));
            re->setPalette(p);
        }
    }
}

// PartsActives has one character for each part, and '0' means that the part is not available. With
// "1011" only the second test holds, so READSL turns silver with its notice and the rest stays as
// it was.
void LinkScreens::extendedVersionReply()
{
    const State& st = ctx_.st;
    QWidget* re = ui(window_, QStringLiteral("REEmpresa2"));
    posaLinia(re, 0, Tx::tr("Identificador: \t") + st.identConnectar);
    posaLinia(re, 1, QStringLiteral("Firmware: \t") + st.firmware);
    posaLinia(re, 2, Tx::tr("Hardware: \t") + st.hardware);
    // The indexing below needs exactly four characters. The three identification lines above are
    // written in either case.
    if (st.PartsActives.size() != 4)
        return;   // parts unknown
    if (st.PartsActives[0] == u'0') {
        QWidget* gprs = ui(window_, QStringLiteral("REGPRS"));
        posaColorFons(gprs, colors::silver);
        posaText(gprs, Tx::tr("GPRS: No disponible"));
    }
    if (st.PartsActives[1] == u'0') {
        QWidget* adsl = ui(window_, QStringLiteral("READSL"));
        posaColorFons(adsl, colors::silver);
        posaText(adsl, Tx::tr("ADSL : No disponible"));
    }
    // Without the third part no panel view applies, so they are all hidden and PEstatKorvel takes
    // their place.
    if (st.PartsActives[2] == u'0') {
        amagaVistes();
        alFront(window_, QStringLiteral("PEstatKorvel"));
    }
    if (st.PartsActives[3] == u'0') {
        mostra(window_, QStringLiteral("PESActivades"), false);
        // Each of these two panels gets its notice before it is brought to the front.
        for (const char* n : {"PEntradesNoDisp", "PSortidesNoDisp"}) {
            posaText(ui(window_, QString::fromLatin1(n)), Tx::tr("NO DISPONIBLE"));
            alFront(window_, QString::fromLatin1(n));
        }
    }
}

void LinkScreens::amagaVistes()
{
    for (const QString& v : views_)
        mostra(window_, v, false);
}

void LinkScreens::panelViewChosen(const VistaCentral& vista)
{
    amagaVistes();
    QAction* bidi = window_ ? troba<QAction>(window_, QStringLiteral("MIBidi")) : nullptr;
    // The action is hidden first and shown again at the end only for a named view with bidi set,
    // so it cannot stay visible from the panel chosen before.
    if (bidi)
        bidi->setVisible(false);
    if (!vista.view.isEmpty())
        alFront(window_, vista.view);
    // Brought forward last, whether or not the choice names a view.
    alFront(window_, QStringLiteral("PEstatKorvel"));
    if (bidi && !vista.view.isEmpty() && vista.bidi)
        bidi->setVisible(true);
}

void LinkScreens::connectionOpening()
{
    mostra(window_, QStringLiteral("PEstatES"), true);
    mostra(window_, QStringLiteral("PEstatES2"), true);
    posaText(ui(window_, QStringLiteral("PEstat")), QString());
}

void LinkScreens::connectionShown(bool remote)
{
    // Nothing can be looked up without a window, and the action searches below use it directly.
    if (!window_)
        return;
    // These are QAction objects, not widgets, so they are searched for by type and enabled one by
    // one; the names in the next list go through habilita instead.
    for (const char* n : {"MIILlegir", "MIIGravar", "MIIDefecte", "MIIImportarPlantilla", "MIICrearplantilla"})
        if (auto* a = troba<QAction>(window_, QString::fromLatin1(n)))
            a->setEnabled(true);
    for (const char* n : {"BBLlegirPag", "BBGravarPag", "BBEsborraOperadores", "SGOperadores"})
        habilita(window_, QString::fromLatin1(n), true);
    posaColorFons(ui(window_, remote ? QStringLiteral("PIP") : QStringLiteral("PUSB")), colors::lightBlue);
    posaColorFons(ui(window_, QStringLiteral("REKorvel")), colors::paleBlue);   // the log keeps its pale blue
    mostra(window_, QStringLiteral("ComLedRX"), true);
    mostra(window_, QStringLiteral("ComLedTX"), true);
    const int agui = ctx_.st.connex_korvel_Agui;
    // The condition is passed as the visibility, so any mode other than 1 or 2 also hides lamps
    // left over from an earlier connection.
    mostra(window_, QStringLiteral("ComLedRXAgui"), agui == 1 || agui == 2);
    mostra(window_, QStringLiteral("ComLedTXAgui"), agui == 1 || agui == 2);
}

void LinkScreens::remoteConnecting()
{
    posaText(ui(window_, QStringLiteral("LEstat")), QString());
    posaColorFons(ui(window_, QStringLiteral("PIP")), colors::lightBlue);
}

// Undoes only the colour set by remoteConnecting(); the lamps, menu actions and log colour from
// connectionShown() are not touched here.
void LinkScreens::remoteLost()
{
    posaColorFons(ui(window_, QStringLiteral("PIP")), colors::panelGrey);
}

void LinkScreens::panelToFront(const QString& name)
{
    alFront(window_, name);
}

} // namespace korvel
