#include "installs/InstallacionsModel.h"

#include "core/Ansi.h"

#include <QCollator>
#include <algorithm>

namespace korvel {

QString paraulaEstat(const QString& estat, bool ethernet)
{
    bool ok = false;
    const int v = estat.toInt(&ok, 10);
    if (ok) {
        if (v == 0)
            return QStringLiteral("Desactivado");
        if (v >= 1 && v <= 3)
            return QStringLiteral("Perdido");
        if (v >= 4 && v <= 6)
            return kConectado;
    }
    return ethernet ? QStringLiteral("No ADSL") : QStringLiteral("No GPRS");
}

QString ClearMultiByteChar(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        QString ch(text[i]);
        if (text[i].isHighSurrogate() && i + 1 < text.size())
            ch += text[++i];
        const QByteArray ansi = toAnsi(ch);
        const QString back = fromAnsi(ansi).normalized(QString::NormalizationForm_D);
        out += back.isEmpty() ? QChar(u'?') : back[0];
    }
    return out;
}

CloudQuery consultaEquips(const QString& empresa)
{
    return {{QStringLiteral("orderBy"), QStringLiteral("\"Company\"")},
            {QStringLiteral("equalTo"), jsonQuote(empresa)}};
}

namespace {

QString ascii(QString t);

// A member's text in the reply's 7-bit form (missing or null: empty).
QString textMembre(const JValue& obj, const QString& name)
{
    const JValue* v = obj.member(name);
    if (!v)
        return {};
    switch (v->kind) {
    case JValue::String:
    case JValue::Number:
    case JValue::Bool:
        return ascii(v->text);
    case JValue::Null:
        return {};
    default:
        return ascii(QString::fromUtf8(v->toJson()));
    }
}

// Present and not an object.
bool noObjecte(const JValue* v)
{
    return v && !v->isObject();
}

// A text as the reply's 7-bit form gives it: every other character becomes "?".
QString ascii(QString t)
{
    for (QChar& c : t)
        if (c.unicode() > 0x7F)
            c = u'?';
    return t;
}

} // namespace

ResultatLlistat llegeixEquips(const JValue& resposta, const QString& empresa, const QString& instal,
                              const QString& ref)
{
    ResultatLlistat r;
    if (!resposta.isObject())
        return r;
    // Only the texts read below are reduced to 7 bits: the same as reducing the whole reply.
    r.registres.reserve(int(resposta.members.size()));
    for (const auto& [nom, equip] : resposta.members) {
        const QString ident = ascii(nom);
        if (!equip.isObject()) {
            r.saltats << ident;
            continue;
        }
        const JValue* conf = equip.member(QStringLiteral("Configuration"));
        if (noObjecte(conf)) {
            r.saltats << ident;
            continue;
        }
        const JValue* eth = conf ? conf->member(QStringLiteral("ethernetInfo")) : nullptr;
        const JValue* gprs = conf ? conf->member(QStringLiteral("gprsInfo")) : nullptr;
        if (noObjecte(eth) || noObjecte(gprs)) {
            r.saltats << ident;
            continue;
        }
        if (textMembre(equip, QStringLiteral("Company")) != empresa)
            continue;
        const QString ins = textMembre(equip, QStringLiteral("Installer"));
        if (!instal.isEmpty() && instal != ins)
            continue;
        const QString rf = textMembre(equip, QStringLiteral("Reference"));
        if (!ref.isEmpty() && ref != rf)
            continue;
        RegistreInstal reg{ins, rf, QStringLiteral("-1"), QStringLiteral("-1"), ident};
        if (textMembre(equip, QStringLiteral("Connection")) == QLatin1String("ONLINE") && conf) {
            if (eth && eth->member(QStringLiteral("ethernetStat")))
                reg.ethernet = textMembre(*eth, QStringLiteral("ethernetStat"));
            if (gprs && gprs->member(QStringLiteral("gprsStat")))
                reg.gprs = textMembre(*gprs, QStringLiteral("gprsStat"));
        }
        r.registres << reg;
    }
    return r;
}

namespace {
// Folds A-Z only, as the list's initial order does.
int comparaAZ(const QString& a, const QString& b)
{
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i) {
        char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x >= u'A' && x <= u'Z') x += 32;
        if (y >= u'A' && y <= u'Z') y += 32;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}
} // namespace

void ordenaPerReferencia(QList<RegistreInstal>& registres)
{
    registres.removeIf([](const RegistreInstal& r) { return r.buit(); });
    std::stable_sort(registres.begin(), registres.end(),
                     [](const RegistreInstal& a, const RegistreInstal& b) { return comparaAZ(a.ref, b.ref) < 0; });
}

bool filaEsborrable(const QStringList& fila)
{
    return fila.size() >= NumColumnes && fila[ColEthernet] != kConectado && fila[ColGprs] != kConectado;
}

QList<QStringList> filesLlistat(const QList<RegistreInstal>& registres)
{
    QList<QStringList> files;
    files.reserve(registres.size());
    int i = 0;
    for (const RegistreInstal& r : registres) {
        QStringList f{QString::number(++i), r.instal, r.ref, r.ident, paraulaEstat(r.ethernet, true),
                      paraulaEstat(r.gprs, false)};
        if (filaEsborrable(f))
            f[ColN] = kEsborrar;
        files << f;
    }
    return files;
}

void ordenaFiles(QList<QStringList>& files, int columna)
{
    QCollator col;
    col.setCaseSensitivity(Qt::CaseInsensitive);
    struct Clau {
        QString camp, fila;
        int index;
    };
    std::vector<Clau> claus;
    claus.reserve(files.size());
    for (int i = 0; i < files.size(); ++i)
        claus.push_back({files[i].value(columna), files[i].join(u'\t'), i});
    std::stable_sort(claus.begin(), claus.end(), [&](const Clau& a, const Clau& b) {
        const int c = col.compare(a.camp, b.camp);
        if (c != 0)
            return c < 0;
        return col.compare(a.fila, b.fila) < 0;
    });
    QList<QStringList> ordenades;
    ordenades.reserve(files.size());
    for (const Clau& c : claus)
        ordenades << files[c.index];
    files = std::move(ordenades);
}

int ampladaInstalRef(int ampladaGraella, int gruixLinia)
{
    const int fixes = kAmpladesFixes[ColN] + kAmpladesFixes[ColIdent] + kAmpladesFixes[ColEthernet] + kAmpladesFixes[ColGprs];
    return (ampladaGraella - fixes - 41 * gruixLinia) / 2;
}

} // namespace korvel
