/*
 * Turns the member text of a snapshot into a flat name/value list and derives from it what the
 * status screens need. aplanaInstantania cuts the text into lines and pieces, and tros files each
 * piece's elements, some under names prefixed with their panel node. triaVistaInstantania picks a
 * row of kVistes from a model text, and that row's linia tells liniaPanell which filed names to
 * join. The names built while flattening and those read back must stay in step, because a missing
 * name yields just an empty text.
 */
#include "cloud/Instantania.h"

#include <QTimeZone>

namespace korvel {

QString Instantania::valor(const QString& nom) const
{
    for (const auto& e : entrades)
        if (e.first.compare(nom, Qt::CaseInsensitive) == 0)
            return e.second;
    return {};
}

// Tells a name stored with an empty value from a missing one, which valor answers alike.
bool Instantania::te(const QString& nom) const
{
    for (const auto& e : entrades)
        if (e.first.compare(nom, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

namespace {

// Node names as the member text spells them, with a dash (AE-C5), while the model texts matched in
// kVistes have a slash (AE/C5). Only pieces whose first element holds one of these get
// node-prefixed names.
const char* const kNodesPanell[] = {"AE-SA", "AE-C5", "BC600", "Bosch", "Cofem", "Urano", "Syncro", "AD600"};

bool esNodePanell(const QString& primer)
{
    for (const char* n : kNodesPanell)
        if (primer.contains(QLatin1String(n)))
            return true;
    return false;
}

QString senseBlancs(QString s)
{
    s.remove(u' ');
    return s;
}

// Files one piece. From Panel:{AE-C5:{centralStat:1|2,zonesStat:3 the outer name and the braces
// go, leaving AE-C5:centralStat:1|2 and zonesStat:3. The node is read from the first element, so
// the entries are AE-C5_centralStat = 1|2 and AE-C5_zonesStat = 3.
void tros(Instantania& s, QString peca)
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
    const bool panell = esNodePanell(primer);
    const QString node = primer.section(u':', 0, 0);
    for (int i = 0; i < elements.size(); ++i) {
        QString el = elements[i];
        // The coordinates hold a comma themselves, so gps:41.5,2.1 arrives as two elements; they
        // are joined again and the second is skipped.
        if (el.contains(QLatin1String("gps")) && i + 1 < elements.size())
            el += u',' + elements[++i];
        const QStringList f = el.split(u':');
        auto camp = [&](int k) { return k < f.size() ? f[k] : QString(); };
        if (camp(0).contains(QLatin1String("Identifier"))) {
            s.ident = camp(1);
            s.imei = camp(2);
        } else if (camp(0).contains(QLatin1String("Inputs")) || camp(0).contains(QLatin1String("Outputs"))) {
            // The match is case-sensitive: inputsStat or outputsAlies do not land here but in the
            // branches below.
            s.entrades.append({senseBlancs(camp(1)), camp(2)});
        } else if (!panell) {
            if (camp(0) == QLatin1String("Updated")) {
                // The split at colons also cut the time, so its three parts are put together
                // again. It goes to updated and not to entrades, so valor does not find it.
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
            // With three fields the first is dropped: node:name:value is filed under name alone.
            s.entrades.append({senseBlancs(camp(1)), camp(2)});
        }
    }
}

} // namespace

Instantania aplanaInstantania(const QString& textMembres)
{
    Instantania s;
    QString text = textMembres;
    text.remove(u'"');
    text.remove(u'\'');
    const QStringList linies = text.split(u'\r', Qt::SkipEmptyParts);
    for (const QString& linia : linies) {
        // Exactly one colon means a plain name:value line, kept whole with any commas. A line like
        // Updated, whose time has colons, goes through tros.
        const QStringList parts = linia.split(u':');
        if (parts.size() == 2) {
            s.entrades.append({parts[0], parts[1]});
            continue;
        }
        for (const QString& peca : linia.split(QStringLiteral("},")))
            tros(s, peca);
    }
    return s;
}

int percentatgeCobertura(const QString& gsmStat)
{
    bool ok = false;
    const int v = gsmStat.toInt(&ok, 10);
    // Integer division truncates: 16 gives 50 and 31 gives 96 (3100 / 32).
    return ok ? v * 100 / 32 : 0;
}

std::optional<QDateTime> dataUltimDada(const QString& updated)
{
    const QString t = updated.trimmed();
    // Each format must match the whole text, so times with and without milliseconds need one each.
    for (const char* format : {"yyyy-MM-dd hh:mm:ss.zzz", "yyyy-MM-dd hh:mm:ss"}) {
        QDateTime d = QDateTime::fromString(t, QLatin1String(format));
        if (d.isValid()) {
            // Parsing yields local time; this keeps the digits and only relabels them as UTC, with
            // no shift.
            d.setTimeZone(QTimeZone::utc());
            return d;
        }
    }
    return std::nullopt;
}

namespace {
using L = LiniaPanell;
// Rows are tried from the top and ordre is also tested by number in InstantaniaEquip (1 and 9), so
// renumbering changes behaviour there. The llevat of row 5 lets a Cofem-A model, which also
// contains Cofem, pass on to row 12.
const VistaInstantania kVistes[] = {
    {1, {"BC600", nullptr}, nullptr, "PEstatBC600", "MostraPEstatBC600", "BC600", L::Cap, true},
    {2, {"BC216", nullptr}, nullptr, "PEstatBC216", "MostraPEstatBC216", "BC216", L::Cap, true},
    {3, {"AE/SA", "AGE"}, nullptr, "PEstatAgui", "", "AESA", L::AESA, false},
    {4, {"AE/C5", nullptr}, nullptr, "PEstatAgui2", "", "AEC5", L::AEC5, false},
    {5, {"Cofem", nullptr}, "Cofem-A", "PEstatCofem", "MostraPEstatCofem", "Cofem", L::Cofem, false},
    {6, {"Detnov", nullptr}, nullptr, "PEstatDetnov", "", nullptr, L::Cap, false},
    {7, {"Urano", nullptr}, nullptr, "PEstatUrano", "MostraPEstatUrano", "Urano", L::Password, false},
    {8, {"Syncro", nullptr}, nullptr, "PEstatSyncro", "MostraPEstatSyncro", "Syncro", L::BuzzerAndNums, false},
    {9, {"Bosch", nullptr}, nullptr, "PEstatAvenarBosch", "MostraPEstatAvenarBosch", "AvenarBosch", L::BuzzerAndNums, false},
    {10, {"AD300", nullptr}, nullptr, "PEstatAD300", "MostraPEstatAD300", "AD300", L::BuzzerAndNums, false},
    {11, {"Supra", nullptr}, nullptr, "PEstatSupra", "MostraPEstatSupra", "Supra", L::Password, false},
    {12, {"Cofem-A", nullptr}, nullptr, "PEstatCofemZafir", "MostraPEstatCofemZafir", "CofemZafir", L::Cofem, false},
    {13, {"Komttech", nullptr}, nullptr, "PEstatKomttech", "MostraPEstatKomttech", "Komttech", L::Password, false},
    {14, {"ID3000", nullptr}, nullptr, "PEstatID3000", "MostraPEstatID3000", "ID3000", L::BuzzerAndNums, false},
    {15, {"CCD-100", nullptr}, nullptr, "PEstatDetnovCCD", "MostraPEstatDetnovCCD", "DetnovCCD", L::Password, false},
    {16, {"AD600", nullptr}, nullptr, "PEstatAD600", "MostraPEstatAD600", "AD600", L::BuzzerAndNums, false},
    {17, {"MA-2000", nullptr}, nullptr, "PEstatMA2000", "MostraMA2000", "MA2000", L::BuzzerAndNums, false},
    {18, {"C-TecXFP", nullptr}, nullptr, "PEstatCtec", "MostraPEstatCtec", "Ctec", L::BuzzerAndNums, false},
    {19, {"JadeBird", nullptr}, nullptr, "PEstatJadeBird", "MostraPEstatJadeBird", "JadeBird", L::Password, false},
};
} // namespace

// First matching row wins, with letter case significant. The pointer leads into the static table,
// so it stays valid and is not the caller's to delete.
const VistaInstantania* triaVistaInstantania(const QString& central)
{
    for (const VistaInstantania& v : kVistes) {
        bool conte = false;
        for (const char* t : v.conte)
            if (t && central.contains(QLatin1String(t)))
                conte = true;
        if (conte && !(v.llevat && central.contains(QLatin1String(v.llevat))))
            return &v;
    }
    return nullptr;
}

QString liniaPanell(LiniaPanell kind, const Instantania& s)
{
    // A missing name still takes its place between the bars, so the positions hold: numAlarm 3 and
    // numTest 1 alone give 3|||1.
    auto uneix = [&](std::initializer_list<const char*> noms) {
        QStringList l;
        for (const char* n : noms)
            l << s.valor(QLatin1String(n));
        return l.join(u'|');
    };
    switch (kind) {
    case L::AESA:
        return uneix({"numAlarm", "numFault", "numDisconn", "numTest"}) + u':'
               + uneix({"zonesAlarm", "zonesFault", "zonesDisconn", "zonesTest"});
    case L::AEC5:
        return uneix({"pollingENQ", "sirenbuzzer", "AE-C5_centralStat", "AE-C5_zonesStat"});
    case L::Cofem:
        return uneix({"Cofem_centralStat", "Cofem_zonesStat"});
    case L::Password:
        return uneix({"password", "Urano_zonesStat"});
    case L::BuzzerAndNums:
        return s.valor(QStringLiteral("buzzerAndNums"));
    case L::Cap:
        break;
    }
    return {};
}

// Part 0 is skipped and the list has six items whatever the input: 9|4|2 gives 4, 2 and four empty
// texts.
QStringList comptadorsBC(const QString& buzzerAndcounts)
{
    const QStringList parts = buzzerAndcounts.split(u'|');
    QStringList c;
    for (int i = 1; i <= 6; ++i)
        c << parts.value(i);
    return c;
}

} // namespace korvel
