#include "monitor/panels/PanelEventList.h"

#include "core/CloudPath.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/Tx.h"

namespace korvel::panels {

QString senseCometes(const QString& text, bool simples)
{
    QString s = text;
    s.remove(u'"');
    if (simples)
        s.remove(u'\'');
    return s;
}

QStringList registresLlista(const QString& text)
{
    return text.split(u'\r');
}

PanelEventList::PanelEventList(Context& ctx, Read read) : ctx_(ctx), read_(std::move(read)) {}

void PanelEventList::comenca()
{
    ctx_.st.ErrorFirebase.clear();
}

QString PanelEventList::cami(const QString& node, const QString& kind)
{
    QString path, error;
    if (!buildPath({fixed(QStringLiteral("Equipments")), outside(ctx_.st.identConnectar), fixed(node),
                    fixed(QStringLiteral("Events")), fixed(kind)},
                   path, error)) {
        ctx_.st.ErrorFirebase = error;
        return {};
    }
    return path;
}

QString PanelEventList::llegeix(const QString& node, const QString& kind)
{
    const QString path = cami(node, kind);
    if (path.isEmpty() || !read_)
        return {};
    return senseCometes(read_(path));
}

std::optional<QString> PanelEventList::intenta(const QString& node, const QString& kind)
{
    const QString abans = ctx_.st.ErrorFirebase;
    ctx_.st.ErrorFirebase.clear();
    const QString text = llegeix(node, kind);
    const bool falla = !ctx_.st.ErrorFirebase.isEmpty() || !read_;
    if (!abans.isEmpty())
        ctx_.st.ErrorFirebase = abans;
    if (falla)
        return std::nullopt;
    return text;
}

bool PanelEventList::acaba()
{
    if (ctx_.st.ErrorFirebase.isEmpty())
        return false;
    mostraErrorLlista(ctx_.st.ErrorFirebase);
    return true;
}

void mostraErrorLlista(const QString& errorFirebase)
{
    static bool obert = false;
    if (obert)
        return;
    obert = true;
    ElMeuMessageDlgTemps(QString::fromUtf8(Tx::mark("ERROR")),
                         errorFirebase + QLatin1Char('\r') + Tx::tr("Compruebe la conexión a internet"),
                         DlgType::Error, mbOk, {kAceptar}, 8);
    obert = false;
}

QString PanelEventList::rellegeixComptadors()
{
    comenca();
    const QString linia = llegeix(kNodeSyncro, QStringLiteral("buzzerAndNums"));
    return acaba() ? QString() : linia;
}

} // namespace korvel::panels
