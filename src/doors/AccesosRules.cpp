#include "doors/AccesosRules.h"
#include "core/CloudPath.h"
#include "tables/TableFormats.h"

namespace korvel::acces {

namespace {
QString senseCometes(QString s)
{
    return s.remove(u'"').remove(u'\'');
}

const JValue* membre(const JValue& o, const QString& nom)
{
    if (!o.isObject())
        return nullptr;
    const QString n = nom.toLower();
    for (const auto& [k, v] : o.members)
        if (k.toLower() == n)
            return &v;
    return nullptr;
}

QString text(const JValue& o, const QString& nom)
{
    const JValue* v = membre(o, nom);
    if (!v || v->kind == JValue::Null || v->isObject() || v->kind == JValue::Array)
        return QString();
    return senseCometes(v->text);
}

bool cert(const JValue& o, const QString& nom)
{
    return text(o, nom) == QLatin1String("true");
}
} // namespace

Telefons llegeixTelefons(const JValue& node)
{
    Telefons t;
    if (!node.isObject())
        return t;
    for (const auto& [tel, v] : node.members) {
        const QString telefon = senseCometes(tel);
        if (!v.isObject() || telefon.isEmpty()) {
            t.dolents << telefon;
            continue;
        }
        if (t.files.size() >= kMaxFiles) {
            t.dolents << telefon;
            continue;
        }
        t.files << QStringList{QString(), telefon, text(v, QStringLiteral("UserName")),
                               cert(v, QStringLiteral("Enabled")) ? QStringLiteral("1") : QStringLiteral("0"),
                               text(v, QStringLiteral("Button"))};
    }
    return t;
}

std::optional<QStringList> filaUsuari(const JValue& record, const QString& identificador, const QString& uid)
{
    if (!record.isObject() || record.members.empty())
        return std::nullopt;
    QString botons, habilitat = QStringLiteral("0");
    const QStringList clau = GetRTDBPath(identificador);
    const QString id = clau.isEmpty() ? QString() : clau.join(u'/');
    if (const JValue* moduls = membre(record, QStringLiteral("Modulos")); moduls && moduls->isObject() && !id.isEmpty()) {
        for (const auto& [k, m] : moduls->members) {
            if (k != id)
                continue;
            QStringList b;
            for (int i = 1; i <= 4; ++i)
                if (cert(m, QStringLiteral("b%1Enabled").arg(i)))
                    b << QString::number(i);
            botons = b.join(u',');
            habilitat = cert(m, QStringLiteral("enabled")) ? QStringLiteral("1") : QStringLiteral("0");
            break;
        }
    }
    return QStringList{QString(), text(record, QStringLiteral("email")), text(record, QStringLiteral("nickname")),
                       habilitat, botons, uid};
}

JValue registreDrets(const QString& botons, const QString& habilitat)
{
    JValue r = JValue::object();
    int n = 0;
    for (int i = 1; i <= 4; ++i) {
        const bool b = botons.contains(QString::number(i));
        n += b ? 1 : 0;
        r.set(QStringLiteral("b%1Enabled").arg(i), JValue::boolean(b));
    }
    r.set(QStringLiteral("numButtonsEnabled"), JValue::number(QString::number(n)));
    r.set(QStringLiteral("enabled"), JValue::boolean(habilitat == QLatin1String("1")));
    return r;
}

QString uidPerEmail(const JValue& users, const QString& email)
{
    if (!users.isObject() || email.isEmpty())
        return QString();
    for (const auto& [uid, rec] : users.members)
        if (text(rec, QStringLiteral("email")) == email)
            return uid;
    return QString();
}

std::optional<QStringList> liniesExport(const QVector<QStringList>& files)
{
    QStringList out;
    for (int r = 0; r < files.size(); ++r) {
        const QStringList& f = files[r];
        if (r > 0 && f.value(1).isEmpty() && f.value(2).isEmpty())
            break;
        QStringList cells;
        for (int c = 0; c < 5; ++c)
            cells << f.value(c);
        const std::optional<QString> l = tables::liniaComes(cells);
        if (!l)
            return std::nullopt;
        out << *l;
    }
    return out;
}

std::optional<QVector<QStringList>> filesImport(const QStringList& linies)
{
    if (linies.size() - 1 > kMaxFiles)
        return std::nullopt;
    QVector<QStringList> out;
    for (int i = 1; i < linies.size(); ++i) {
        if (linies[i] == QLatin1String(",,,")) {
            out << QStringList{QString(), QString(), QString(), QString(), QString()};
            continue;
        }
        const std::optional<QStringList> f = tables::llegeixLiniaComes(linies[i], 5);
        if (!f)
            return std::nullopt;
        out << *f;
    }
    return out;
}

QString filtraTelefon(const QString& text)
{
    QString out;
    for (QChar c : text)
        if (c.isDigit() && c.unicode() < 128)
            out += c;
        else if (c == u'+')
            out += c;
    return out;
}

} // namespace korvel::acces
