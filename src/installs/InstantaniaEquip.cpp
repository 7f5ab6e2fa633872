#include "installs/InstantaniaEquip.h"

#include "core/CloudPath.h"
#include "cloud/CloudRecords.h"
#include "map/MapScreen.h"
#include "config/PanelCatalog.h"
#include "core/Helpers.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "monitor/PanelAdapter.h"
#include "monitor/StatusPage.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTextEdit>

namespace korvel {

namespace {

const QColor kGrisText(0x6D, 0x6D, 0x6D);

void gris(QWidget* w)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Text, kGrisText);
    p.setColor(QPalette::WindowText, kGrisText);
    w->setPalette(p);
}

} // namespace

InstantaniaEquip::InstantaniaEquip(Context& ctx, CloudRecords& records, StatusPage& page, PanelRegistry& adapters,
                                   MapScreen* mapa, QObject* parent)
    : QObject(parent), ctx_(ctx), records_(records), page_(page), adapters_(adapters), mapa_(mapa)
{
}

QWidget* InstantaniaEquip::w(const QString& name) const
{
    return ui(ctx_.window, name);
}

void InstantaniaEquip::AgafaEstatEquipments(const QString& identificador)
{
    QString path, error;
    if (!buildPath({fixed(QStringLiteral("Equipments")), outside(identificador)}, path, error)) {
        emit logLinia(QStringLiteral("Identificador no vàlid: ") + error);
        return;
    }
    mostra(records_.GetSynchRTDB(path));
}

void InstantaniaEquip::mostra(const QString& textMembres)
{
    QString text = textMembres;
    text.remove(u'"');
    if (text.isEmpty())
        return;
    ctx_.st.panelmostrat = QStringLiteral("Estat");
    const Instantania s = aplanaInstantania(text, adapters_.snapshotNodes());
    paginaEstat(s);
    vistaPanell(s);
    aspecteDesconnectat();
}

void InstantaniaEquip::paginaEstat(const Instantania& s)
{
    State& st = ctx_.st;
    auto v = [&](const char* n) { return s.valor(QLatin1String(n)); };

    QWidget* emp = w(QStringLiteral("REEmpresa"));
    gris(emp);
    posaLinia(emp, 0, Tx::tr("Empresa: ") + u'\t' + v("Company"));
    posaLinia(emp, 1, Tx::tr("Instalador: ") + u'\t' + v("Installer"));
    posaLinia(emp, 2, Tx::tr("Referencia: ") + u'\t' + v("Reference"));
    posaText(w(QStringLiteral("LRef")), v("Reference"));

    QWidget* emp2 = w(QStringLiteral("REEmpresa2"));
    gris(emp2);
    posaLinia(emp2, 0, Tx::tr("Identificador: ") + u'\t' + s.ident);
    posaLinia(emp2, 1, QStringLiteral("Firmware: \t") + v("Firmware"));
    posaLinia(emp2, 2, QStringLiteral("Hardware: \t") + v("Hardware"));

    QWidget* gsm = w(QStringLiteral("REGSM"));
    gris(gsm);
    posaLinia(gsm, 0, Tx::tr("Módulo GSM:  "));
    QString model = QStringLiteral("   ") + v("moduleModel");
    if (!v("moduleVersion").isEmpty())
        model += QStringLiteral("  ver.") + v("moduleVersion");
    posaLinia(gsm, 1, model);
    posaLinia(gsm, 2, Tx::tr("   Operadora: ") + u'\t' + v("Operator"));
    posaLinia(gsm, 3, QStringLiteral("   Imei: \t") + s.imei);
    posaLinia(gsm, 4, QStringLiteral("   SIM: \t") + v("SIMNumber"));
    posaLinia(gsm, 5, Tx::tr("   Cobertura:") + u'\t' + QString::number(percentatgeCobertura(v("gsmStat"))) + QStringLiteral(" %"));
    if (gsm)
        gsm->repaint();

    page_.Tamper(v("vTamperEstat"), int(Hextoint(v("vTamperAct"))), int(Hextoint(v("vTamperMin"))), int(Hextoint(v("vTamperMax"))));
    page_.Alimentacio(v("vAlimEstat"), int(Hextoint(v("vAlimAct"))), int(Hextoint(v("vAlimMin"))), int(Hextoint(v("vAlimMax"))));

    page_.PintaREEstatGPRS(v("gprsStat"));
    page_.PintaREEstatADSL(v("ethernetStat"));
    st.central = v("comCentral").remove(u'\\');
    page_.PintaREEstatCOM(v("comStat"));
    page_.PintaREEstatES(v("ESStat"));

    gris(w(QStringLiteral("LEntrades")));
    QStringList noms = v("inputsAlies").split(u'|');
    while (noms.size() < 16)
        noms << QString();
    const QString estats = v("inputsStat").leftJustified(16, u' ', true);
    for (int n = 1; n <= 16; ++n)
        if (QLineEdit* e = page_.entrada(n)) {
            e->setText(noms[n - 1]);
            StatusPage::Estat_Entrades(e, QString(estats[n - 1]));
        }
    gris(w(QStringLiteral("LSortides")));
    QStringList nomsS = v("outputsAlies").split(u'|');
    while (nomsS.size() < 4)
        nomsS << QString();
    const QString estatsS = v("outputsStat") + QStringLiteral("    ");
    for (int n = 1; n <= 4; ++n)
        if (QLineEdit* e = page_.sortida(n)) {
            e->setText(nomsS[n - 1]);
            StatusPage::Estat_Sortides(e, QString(estatsS[n - 1]));
        }

    QString korvel = Tx::tr("DESACTIVADO");
    if (const auto d = dataUltimDada(s.updated); s.teUpdated && d) {
        korvel += Tx::tr("\nÚltimo dato recibido: \t")
                  + LocalDateTimeFromUTCDateTime(*d).toString(QStringLiteral("dd-MM-yyyy   hh:mm:ss"));
    } else {
        emit logLinia(QStringLiteral("Instantània sense data vàlida (Updated): ") + s.updated.trimmed());
    }
    if (QTextEdit* k = page_.REKorvel()) {
        k->clear();
        k->setTextColor(kGrisText);
        k->insertPlainText(korvel);
    }

    st.refmap = v("Reference");
    if (mapa_)
        mapa_->posaEquip(v("gps"), v("Reference"));
    else
        posaText(w(QStringLiteral("ECoordenadesMapa")), v("gps"));
}

void InstantaniaEquip::vistaPanell(const Instantania& s)
{
    const QString& central = ctx_.st.central;
    for (const QString& vista : catalog::views())
        if (QWidget* v = w(vista))
            v->hide();
    const SnapshotView* vi = adapters_.snapshotView(central);
    const PanelModel* row = vi ? catalog::model(QLatin1String(vi->model)) : nullptr;
    if (row) {
        if (QWidget* v = w(QString::fromLatin1(row->view))) {
            v->show();
            v->raise();
        }
    }
    if (QWidget* k = w(QStringLiteral("PEstatKorvel")))
        k->show();
    if (!row)
        return;
    const QString vista = QString::fromLatin1(row->view);
    auto llista = [&] {
        if (vi->list)
            adapters_.AgafaEvents(QString::fromLatin1(vi->list),
                                  vi->listKind ? QString::fromLatin1(vi->listKind) : QString(),
                                  vi->listCaption ? QString::fromUtf8(vi->listCaption) : QString());
    };
    if (*vi->operation)
        emit ctx_.brandView(QString::fromLatin1(vi->operation));
    if (vi->counters) {
        const QString bc = s.valor(QStringLiteral("buzzerAndcounts"));
        if (!bc.isEmpty()) {
            emit comptadors(vista, comptadorsBC(bc));
            // The selected category's list, read from the cloud by the view's decoder.
            llista();
        }
        return;
    }
    if (vi->line) {
        const QString model = QString::fromLatin1(vi->model);
        if (PanelAdapter* a = adapters_.find(model))
            a->Info_Central(model, vi->line([&s](const QString& nom) { return s.valor(nom); }));
        else
            emit logLinia(QStringLiteral("Sense adaptador de central per a ") + model);
    }
    llista();
}

void InstantaniaEquip::aspecteDesconnectat()
{
    for (const char* n : {"BBCRA", "BBReset", "BPara", "BEsborra"})
        korvel::mostra(ctx_.window, QString::fromLatin1(n), false);
    page_.setText(QString());
    page_.show();
    page_.raise();
    if (QWidget* es = page_.PEstatES()) {
        gris(es);
        es->show();
    }
    alFront(ctx_.window, QStringLiteral("PEstatKorvel"));
    if (QTextEdit* k = page_.REKorvel()) {
        gris(k);
        posaColorFons(k, QApplication::palette().color(QPalette::Window));
    }
    gris(w(QStringLiteral("LEstatKorvel")));
    if (QWidget* es2 = page_.PEstatES2())
        es2->show();
    if (QWidget* res = w(QStringLiteral("PRes"))) {
        for (QLabel* l : res->findChildren<QLabel*>())
            l->clear();
        res->show();
        res->raise();
    }
    ctx_.status.setSenseConnexio();
    ctx_.status.setPanel(1, QString());
    ctx_.status.setPanel(2, QString());
    if (auto* pb = ui<QProgressBar>(ctx_.window, QStringLiteral("PBEstat"))) {
        pb->setValue(0);
        pb->hide();
    }
    alFront(ctx_.window, QStringLiteral("PUSB"));
    ctx_.status.setBusy(false);
}

} // namespace korvel
