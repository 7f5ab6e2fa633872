/*
 * Reads a panel's event lists from the cloud and keeps the error of a group of reads until the
 * group ends. A decode calls comenca, then llegeix or intenta per list, then acaba; both readers
 * go through llegeixUna, which builds the path with cami and strips the double quotes. Failures
 * travel in st.ErrorFirebase, shared with the cloud read, and llegides_ tells acaba whether a read
 * came through.
 */
#include "monitor/panels/PanelEventList.h"

#include "core/CloudPath.h"
#include "core/Context.h"
#include "core/AvisLectura.h"
#include "core/State.h"
#include <QPlainTextEdit>
#include <QTextEdit>
#include <utility>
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

PanelEventList::PanelEventList(Context& ctx, Read read, std::function<bool()> disponible)
    : ctx_(ctx), read_(std::move(read)), disponible_(std::move(disponible))
{
}

void PanelEventList::comenca()
{
    ctx_.st.ErrorFirebase.clear();
    llegides_ = false;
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

std::optional<QString> PanelEventList::llegeixUna(const QString& node, const QString& kind)
{
    State& st = ctx_.st;
    if (!disponible())
        return std::nullopt;
    // The earlier error is set aside so that an error found after the read can only be this read's
    // own.
    const QString abans = st.ErrorFirebase;
    st.ErrorFirebase.clear();
    const QString path = cami(node, kind);
    QString text;
    if (!path.isEmpty() && read_)
        text = read_(path);
    const QString error = st.ErrorFirebase;
    if (!abans.isEmpty())
        st.ErrorFirebase = abans;
    // When both reads failed, the newer error replaces the restored one.
    if (!error.isEmpty()) {
        st.ErrorFirebase = error;
        return std::nullopt;
    }
    // No reader wired is neither a success nor an error: llegides_ stays false, so acaba reports
    // nothing for it.
    if (!read_)
        return std::nullopt;
    llegides_ = true;
    return senseCometes(text);
}

QString PanelEventList::llegeix(const QString& node, const QString& kind)
{
    return llegeixUna(node, kind).value_or(QString());
}

std::optional<QString> PanelEventList::intenta(const QString& node, const QString& kind)
{
    return llegeixUna(node, kind);
}

bool PanelEventList::acaba()
{
    State& st = ctx_.st;
    // Reset on the way out, so a success counts for one decode only. With no success and no error,
    // as without an account, an outage is neither announced nor ended.
    const bool llegides = std::exchange(llegides_, false);
    if (!st.ErrorFirebase.isEmpty()) {
        lecturaNuvolFallada(st, st.ErrorFirebase);
        return true;
    }
    if (llegides)
        lecturaNuvolCorrecta(st);
    return false;
}

bool PanelEventList::senseCompte(QWidget* area) const
{
    if (disponible())
        return false;
    if (auto* p = qobject_cast<QPlainTextEdit*>(area))
        p->appendPlainText(avisSenseCompte());
    else if (auto* t = qobject_cast<QTextEdit*>(area))
        t->append(avisSenseCompte());
    return true;
}

QString avisSenseCompte()
{
    return Tx::tr("Los textos de los eventos se leen\nde la cuenta en la nube: inicie sesión");
}

QString PanelEventList::rellegeixComptadors()
{
    comenca();
    const QString linia = llegeix(kNodeSyncro, QStringLiteral("buzzerAndNums"));
    return acaba() ? QString() : linia;
}

} // namespace korvel::panels
