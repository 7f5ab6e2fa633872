#include "installs/Instantania.h"

#include <QTimeZone>

namespace korvel {

QString Instantania::valor(const QString& nom) const
{
    for (const auto& e : entrades)
        if (e.first.compare(nom, Qt::CaseInsensitive) == 0)
            return e.second;
    return {};
}

bool Instantania::te(const QString& nom) const
{
    for (const auto& e : entrades)
        if (e.first.compare(nom, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {

bool esNodePanell(const QString& primer, const QStringList& nodes)
{
    for (const QString& n : nodes)
        if (primer.contains(n))
            return true;
    return false;
}

QString senseBlancs(QString s)
{
    s.remove(u' ');
    return s;
}

void tros(Instantania& s, QString peca, const QStringList& nodes)
{
    const int claus = peca.indexOf(QLatin1String(":{"));
    if (claus >= 0)
        peca = peca.mid(claus + 1);
    peca.remove(u'{');
    peca.remove(u'}');
    const QStringList elements = peca.split(u',');
    if (elements.isEmpty())
        return;
    const QString& primer = elements[0];
    const bool panell = esNodePanell(primer, nodes);
    const QString node = primer.section(u':', 0, 0);
    for (int i = 0; i < elements.size(); ++i) {
        QString el = elements[i];
        if (el.contains(QLatin1String("gps")) && i + 1 < elements.size())
            el += u',' + elements[++i];
        const QStringList f = el.split(u':');
        auto camp = [&](int k) { return k < f.size() ? f[k] : QString(); };
        if (camp(0).contains(QLatin1String("Identifier"))) {
            s.ident = camp(1);
            s.imei = camp(2);
        } else if (camp(0).contains(QLatin1String("Inputs")) || camp(0).contains(QLatin1String("Outputs"))) {
            s.entrades.append({senseBlancs(camp(1)), camp(2)});
        } else if (!panell) {
            if (camp(0) == QLatin1String("Updated")) {
                s.updated = camp(1) + u':' + camp(2) + u':' + camp(3);
                s.teUpdated = true;
            } else {
                s.entrades.append({camp(0), camp(1)});
            }
        } else if (camp(1).contains(QLatin1String("centralStat")) || camp(1).contains(QLatin1String("buzzerAndNums"))) {
            s.entrades.append({node + u'_' + senseBlancs(camp(1)), camp(2)});
        } else if (camp(0).contains(QLatin1String("zonesStat"))) {
            s.entrades.append({node + u'_' + senseBlancs(camp(0)), camp(1)});
        } else if (f.size() < 3) {
            s.entrades.append({senseBlancs(camp(0)), camp(1)});
        } else {
            s.entrades.append({senseBlancs(camp(1)), camp(2)});
        }
    }
}

} // namespace

Instantania aplanaInstantania(const QString& textMembres, const QStringList& nodesPanell)
{
    Instantania s;
    QString text = textMembres;
    text.remove(u'"');
    text.remove(u'\'');
    const QStringList linies = text.split(u'\r', Qt::SkipEmptyParts);
    for (const QString& linia : linies) {
        const QStringList parts = linia.split(u':');
        if (parts.size() == 2) {
            s.entrades.append({parts[0], parts[1]});
            continue;
        }
        for (const QString& peca : linia.split(QStringLiteral("},")))
            tros(s, peca, nodesPanell);
    }
    return s;
}

int percentatgeCobertura(const QString& gsmStat)
{
    bool ok = false;
    const int v = gsmStat.toInt(&ok, 10);
    return ok ? v * 100 / 32 : 0;
}

std::optional<QDateTime> dataUltimDada(const QString& updated)
{
    const QString t = updated.trimmed();
    for (const char* format : {"yyyy-MM-dd hh:mm:ss.zzz", "yyyy-MM-dd hh:mm:ss"}) {
        QDateTime d = QDateTime::fromString(t, QLatin1String(format));
        if (d.isValid()) {
            d.setTimeZone(QTimeZone::utc());
            return d;
        }
    }
    return std::nullopt;
}

QStringList comptadorsBC(const QString& buzzerAndcounts)
{
    const QStringList parts = buzzerAndcounts.split(u'|');
    QStringList c;
    for (int i = 1; i <= 6; ++i)
        c << parts.value(i);
    return c;
}

} // namespace korvel
