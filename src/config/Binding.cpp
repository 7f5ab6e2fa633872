#include "core/NameIndex.h"
#include <QSet>
#include <QHash>
#include "config/Binding.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QVariant>
#include <QWidget>

namespace korvel {

// The number lives in a dynamic property, so a null object, a control that was never tagged and
// one tagged 0 all read as 0.
int Tag(const QObject* o)
{
    return o ? o->property("Tag").toInt() : 0;
}

void setTag(QObject* o, int tag)
{
    if (o)
        o->setProperty("Tag", tag);
}

// An empty result means the control is not linked to a parameter; vincula relies on this to skip
// it.
QString Mnem(const QObject* o)
{
    return o ? o->property("Mnem").toString() : QString();
}

void setMnem(QObject* o, const QString& mnem)
{
    if (o)
        o->setProperty("Mnem", mnem);
}

namespace {

using T = TipusVinculat;

// Builds the design rows. Slots count from 0 within each control type and follow the order of the
// calls, so a row inserted in the middle renumbers those after it. Offsets have to stay below 100,
// because NumeroVinculat takes a tag of 100 or more as a finished number.
QList<DissenyVinculat> construeixDisseny()
{
    QList<DissenyVinculat> d;
    int slot = 0;
    auto e = [&](const char* nom, const char* mnem, int offset = 0) {
        d.append({T::Edit, slot++, nom, mnem, offset});
    };
    e("EProgEmpresa", "idEmpres");
    e("EProgInstal", "idInstal");
    e("EProgRef", "idRefere");
    e("EProgTel", "gsNumTel");
    e("EProgPassword", "gsSmsPas");
    e("EConfigADSLIP", "noDhIpAd");
    e("EConfigADSLGateway", "noDhGate");
    e("EConfigADSLSubMask", "noDhMask");
    e("EConfigADSLDNS", "noDhPdns");
    e("EConfigADSLDNS2", "noDhSdns");
    e("ECentral", "comCiExt");
    e("ECodiProg", "codiProg");
    e("EMAC", "adsMacAd");
    e("EPinSIM", "gsPinSim");
    e("EEMailSMTP", "smtpIpAd");
    e("EEmailPort", "smtpPort");
    e("EEMailUser", "smtpUser");
    e("EEMailPassword", "smtpPass");
    e("EEMailEnviarA", "mailFrom");
    e("EEmailSubject", "mailSubj");
    // Controls that share a mnemonic are told apart by the offset added to its id: with id "0200"
    // these four get numbers 200 to 203.
    e("ETelSMS1", "BlDsSmsI", 0);
    e("ETelSMS2", "BlDsSmsI", 1);
    e("ETelSMS3", "BlDsSmsI", 2);
    e("ETelSMS4", "BlDsSmsI", 3);
    e("EEmail1", "BlDsEmaI", 0);
    e("EEmail2", "BlDsEmaI", 1);
    e("EEmail3", "BlDsEmaI", 2);
    e("EEmail4", "BlDsEmaI", 3);
    // The four address and port pairs are entries 0 to 3 of the same two parameters, so the
    // EIPCra21 and EIPCra22 rows also use the cra1 mnemonics, with offsets 2 and 3.
    e("EIPCra11", "cra1IpAd", 0);
    e("EPortCRA11", "cra1Port", 0);
    e("EIPCra12", "cra1IpAd", 1);
    e("EPortCRA12", "cra1Port", 1);
    e("EIPCra21", "cra1IpAd", 2);
    e("EPortCRA21", "cra1Port", 2);
    e("EIPCra22", "cra1IpAd", 3);
    e("EPortCRA22", "cra1Port", 3);
    e("EAbonatCra11", "cra1Abon", 0);
    e("EAbonatCra12", "cra1Abon", 1);
    e("EAbonatCra21", "cra1Abon", 2);
    e("EAbonatCra22", "cra1Abon", 3);
    e("EPollingCRA1", "craTPoll");
    e("EImportarFitxer", "BlAgFitx");
    e("EBaudsAgui", "BlRsBauA");
    e("EImportarFitxerBC600", "BlBcFitx");
    e("EBaudsBC600", "BlRsBauB");
    e("EAliesB1", "BlB1Alie");
    e("EAliesB2", "BlB2Alie");
    e("EAliesB3", "BlB3Alie");
    e("EAliesB4", "BlB4Alie");
    // These three edits share mnemonic and offset, so they end up with the same number. A search
    // by number returns all three, and only their names or slots tell them apart.
    e("ETActivantB1", "BlB1Temp");
    e("ETActivatB1", "BlB1Temp");
    e("ETDesactivantB1", "BlB1Temp");
    e("ETActivantB2", "BlB2Temp");
    e("ETActivatB2", "BlB2Temp");
    e("ETDesactivantB2", "BlB2Temp");
    e("ETActivantB3", "BlB3Temp");
    e("ETActivatB3", "BlB3Temp");
    e("ETDesactivantB3", "BlB3Temp");
    e("ETActivantB4", "BlB4Temp");
    e("ETActivatB4", "BlB4Temp");
    e("ETDesactivantB4", "BlB4Temp");
    e("EAdrecaCofem", "BlClAdre");
    e("EBaudsCofem", "BlRsBauC");
    e("EImportarFitxerCofem", "BlClFitx");
    e("EBaudsUrano", "BlRsBauU");
    e("EImportarFitxerSyncro", "BlAvFitx");
    e("EBaudsSyncro", "BlRsBauS");
    e("EImportarFitxerAvenarBosch", "BlAvFitx");
    e("EBaudsAvenarBosch", "BlRsBauA");
    e("EBaudsSupra", "BlRsBauS");
    e("EImportarFitxerSupra", "BlSuFitx");
    e("EAdrecaZafir", "BlZAAdre");
    e("EBaudsZafir", "BlRsBauZ");
    e("EImportarFitxerZafir", "BlZaFitx");
    e("EBaudsAD300", "BlRsBauD");
    e("EImportarFitxerAD300", "BlAdFitx");
    e("EAdrAD300", "BlAdAdre");
    e("EBaudsID3000", "BlRsBauI");
    e("EImportarFitxerID3000", "BlIDFitx");
    e("EBaudsDetnovCCD", "BlRsBauC");
    e("EImportarFitxerDetnovCCD", "BlCcFitx");
    e("EBaudsDetnov", "BlRsBauC");
    e("EImportarFitxerAD600", "Bl60Fitx");
    e("EBaudsAD600", "BlRsBau6");
    e("EAdrAD600", "Bl60Adre");
    e("EAdrID3000", "BlIDAdre");
    e("EImportarFitxerCtec", "BlctFitx");
    e("EBaudsCtec", "BlRsBauc");
    e("EAdrCtec", "BlctAdre");
    e("EImportarFitxerMA2000", "BlIDFitx");
    e("EBaudsMA2000", "BlRsBauI");
    e("EAdrMA2000", "BlIDAdre");
    e("EImportarFitxerJadeBird", "BlCcFitx");
    e("EBaudsJadeBird", "BlRsBauC");
    e("EAdrJadeBird", "BlIDAdre");

    d.append({T::ComboBox, 0, "CBHora", "franjaUT", 0});
    d.append({T::CheckListBox, 0, "CLBPartsActives", "idFunAct", 0});
    d.append({T::CheckBox, 0, "CBConfigADSLDHCP", "dhcpEnab", 0});
    d.append({T::CheckBox, 1, "CBHexaCra", "craHexad", 0});

    // Grids start again from slot 0, since slots are counted per type.
    slot = 0;
    auto g = [&](const char* nom, const char* mnem, int offset = 0) {
        d.append({T::StringGrid, slot++, nom, mnem, offset});
    };
    g("SGOperadores", "BlOpTelI");
    g("SGCra", "craOpcio");
    g("SGEntrades", "BlEnOpsI");
    g("SGEntradesOpc", "BlEnTxtI");
    g("SGSortides", "BlSoOpsI");
    g("SGSortidesTemps", "BlSoTmpI");
    g("SGSortidesEnt", "BlSoEntI");
    g("SGSortidesOpc", "BlSoTxtI");
    g("SGInici", "BlSiInic");
    g("SGTest", "BlSiOpsI", 0);
    g("SGTamper", "BlSiOpsI", 1);
    g("SGAlim", "BlSiOpsI", 2);
    g("SGTestOpc", "BlSiTxtI", 0);
    g("SGTamperOpc", "BlSiTxtI", 1);
    g("SGAlimOpc", "BlSiTxtI", 2);
    g("SGPerduaCOM", "BlSiTxtI", 3);
    g("SGCentralAgui", "BlAgTxtI");
    g("SGLlistatZonesAgui", "BlAgZonI");
    g("SGCentralBC600", "BlBcTxtI");
    g("SGBCApp", "BlBcOpci");
    // The four button grids must stay at slots 20 to 23: esSlotPorta knows them by position alone
    // and gives them a different numbering. A grid added above them would move that range onto the
    // wrong controls.
    g("SGBoto1", "BlB1FunI");
    g("SGBoto2", "BlB2FunI");
    g("SGBoto3", "BlB3FunI");
    g("SGBoto4", "BlB4FunI");
    // With an empty mnemonic, this grid and the next are collected but never bound, and no error
    // is reported. They still take slots 24 and 25.
    g("SGTelefons", "");
    g("SGUsuaris", "");
    g("SGCentralCofem", "BlClTxtI");
    g("SGCentralUrano", "BlUrTxtI");
    g("SGCentralSyncro", "BlSyTxtI");
    g("SGCentralAvenarBosch", "BlAvTxtI");
    g("SGCentralSupra", "BlSuTxtI");
    g("SGCentralZafir", "BlZaTxtI");
    g("SGCentralAD300", "BlAdTxtI");
    g("SGCentralID3000", "BlIDTxtI");
    g("SGCentralDetnovCCD", "BlCcTxtI");
    g("SGCentralAD600", "Bl60TxtI");
    g("SGCentralCtec", "BlctTxtI");
    // Same parameter as SGCentralID3000, so both grids carry one number; SGCentralJadeBird and
    // SGCentralDetnovCCD share theirs in the same way.
    g("SGCentralMA2000", "BlIDTxtI");
    g("SGCentralJadeBird", "BlCcTxtI");
    return d;
}

// Both ends are included, and the suffix follows the number: prefix "SLed", 1 to 12, suffix "2"
// gives SLed12, SLed22 and so on to SLed122. If de is above fins the list is empty.
QStringList serie(const QString& prefix, int de, int fins, const QString& sufix = QString())
{
    QStringList l;
    for (int k = de; k <= fins; ++k)
        l << prefix + QString::number(k) + sufix;
    return l;
}

// Each row gives the table's name, the member it fills, its capacity, the first slot used, the
// control names in slot order, whether tags are cleared, the panel name and, where it is not the
// default, the display kind. The order of the names is the order of the slots, so swapping two
// names swaps what those slots point to.
QList<DissenyDisplay> construeixDisplay()
{
    using D = TaulesDisplay;
    const auto L = [](std::initializer_list<const char*> noms) {
        QStringList l;
        for (const char* n : noms)
            l << QString::fromLatin1(n);
        return l;
    };
    QList<DissenyDisplay> d;
    d.append({"PunterLedEstat", &D::PunterLedEstat, 8, 0,
              L({"SEstatAlarma", "SEstatAvaria", "SEstatSirenes", "SEstatRetard", "SEstatDescon",
                 "SEstatProva", "SEstat220"}), true, "PEstatAgui2"});
    // The two series follow each other: SZona1 to SZona16 take slots 0 to 15 and SSZona1 to
    // SSZona16 slots 16 to 31. Capacity is 33, so slot 32 stays null.
    d.append({"PunterLedZones", &D::PunterLedZones, 33, 0,
              serie("SZona", 1, 16) + serie("SSZona", 1, 16), true, "PEstatAgui2"});
    d.append({"PunterImatgeZones", &D::PunterImatgeZones, 17, 0, serie("IZona", 1, 16), true, "PEstatAgui2", DisplayKind::Picture});
    // The series is split because Pzona5 and Pzona16 are spelled with a small z. Joined again, the
    // names fill slots 0 to 15 in number order.
    d.append({"PunterNumZones", &D::PunterNumZones, 17, 0,
              serie("PZona", 1, 4) + QStringList{"Pzona5"} + serie("PZona", 6, 15) + QStringList{"Pzona16"},
              true, "PEstatAgui2", DisplayKind::Number});
    // The first slot is 1 here, so the six counters sit at 1 to 6 and slot 0 is null. Their tags
    // are left as they are.
    d.append({"PunterNumBC600", &D::PunterNumBC600, 7, 1,
              L({"LBC600NumAlarmes", "LBC600NumSortides", "LBC600NumTecnics", "LBC600NumFallos",
                 "LBC600NumDisable", "LBC600NumProves"}), false, "PEstatBC600", DisplayKind::Counter});
    d.append({"PunterNumBC216", &D::PunterNumBC216, 7, 1,
              L({"LBC216NumAlarmes", "LBC216NumSortides", "LBC216NumMissatges", "LBC216NumFallos",
                 "LBC216NumDisable", "LBC216NumProves"}), false, "PEstatBC216", DisplayKind::Counter});
    d.append({"PunterLedEstatCofem", &D::PunterLedEstatCofem, 9, 0,
              L({"SLAlarma", "SL220V", "SLBateria", "SLAvGen", "SLAvAli", "SLReSir", "SLReAva", "SLAvBat",
                 "SLSilenSir"}), true, "PEstatCofem"});
    d.append({"PunterLedAlarmaCofem", &D::PunterLedAlarmaCofem, 13, 0, serie("SAL", 1, 12), true, "PEstatCofem"});
    d.append({"PunterLedAvariaCofem", &D::PunterLedAvariaCofem, 13, 0, serie("SAV", 1, 12), true, "PEstatCofem"});
    d.append({"PunterLedTestCofem", &D::PunterLedTestCofem, 13, 0, serie("STE", 1, 12), true, "PEstatCofem"});
    d.append({"PunterLedAlarmaUrano", &D::PunterLedAlarmaUrano, 13, 0, serie("SLed", 1, 12, "1"), true, "PEstatUrano"});
    d.append({"PunterLedFalloUrano", &D::PunterLedFalloUrano, 13, 0, serie("SLed", 1, 12, "2"), true, "PEstatUrano"});
    d.append({"PunterLedAlarmaAD300", &D::PunterLedAlarmaAD300, 21, 0, serie("SAD300L", 1, 20), true, "PEstatAD300"});
    d.append({"PunterLedAlarmaSupra", &D::PunterLedAlarmaSupra, 13, 0, serie("SAlLZ", 1, 12), true, "PEstatSupra"});
    d.append({"PunterLedFalloSupra", &D::PunterLedFalloSupra, 13, 0, serie("SAvLZ", 1, 12), true, "PEstatSupra"});
    d.append({"PunterLedAlarmaKomttech", &D::PunterLedAlarmaKomttech, 13, 0, serie("SKLed", 1, 12, "1"), true, "PEstatKomttech"});
    d.append({"PunterLedFalloKomttech", &D::PunterLedFalloKomttech, 13, 0, serie("SKLed", 1, 12, "2"), true, "PEstatKomttech"});
    d.append({"PunterLedEstatCofemZafir", &D::PunterLedEstatCofemZafir, 6, 0,
              L({"SZafirLedAlarma", "SZafirLed220", "SZafirLedBat", "SZafirLedAvGen", "SZafirLedAvAlim",
                 "SZafirLedDispar"}), true, "PEstatCofemZafir"});
    d.append({"PunterLedEstatID3000", &D::PunterLedEstatID3000, 11, 0,
              L({"SAlarmaID3000", "SAlarmaID30002", "SFalloID3000", "SFalloID30002", "SPrealarmaID3000",
                 "SFalloSistemaID3000", "SAnullatID3000", "SProvaID3000", "SAlimID3000"}), true, "PEstatID3000"});
    d.append({"PunterLedAlarmaCCD", &D::PunterLedAlarmaCCD, 13, 0, serie("SPDetnovAlarmaZ", 1, 12), true, "PEstatDetnovCCD"});
    d.append({"PunterLedFalloCCD", &D::PunterLedFalloCCD, 13, 0, serie("SPDetnovFalloZ", 1, 12), true, "PEstatDetnovCCD"});
    d.append({"PunterLedFalloGeneralCCD", &D::PunterLedFalloGeneralCCD, 14, 0,
              L({"SPDetnovProva", "SPDetnovActivarSirenes", "SPDetnovSilenciarSirenes",
                 "SPDetnovSilenciarCentral", "SPDetnovFalloSistema", "SPDetnovFalloAlim",
                 "SPDetnovForaServei", "SPDetnovSirenesTempo", "SPDetnovSirenesFallo", "SPDetnovServei",
                 "SPDetnovAlarma", "SPDetnovAnullar", "SPDetnovFallo"}), true, "PEstatDetnovCCD"});
    d.append({"PunterZonaCCD", &D::PunterZonaCCD, 13, 0, serie("PDetnovZ", 1, 12), false, "PEstatDetnovCCD", DisplayKind::ZonePanel});
    d.append({"PunterLedAD600", &D::PunterLedAD600, 6, 0,
              L({"SAD600Reset", "SAD600Foc", "SAD600Evacuacio", "SAD600DisparSirenes",
                 "SAD600SilenciarSirenes", "SAD600Ok"}), false, "PEstatAD600"});
    d.append({"PunterLedEstatMA2000", &D::PunterLedEstatMA2000, 11, 0,
              L({"SMA2000Alarma", "SMA2000Prealarma", "SMA2000Silensir", "SMA2000Alim", "SMA2000Avaria",
                 "SMA2000Test", "SMA2000Evacuacio", "SMA2000Anullats"}), true, "PEstatMA2000"});
    d.append({"PunterLedEstatCtecXFP", &D::PunterLedEstatCtecXFP, 11, 1,
              L({"SCtecFoc", "SCtecEvacuacio", "SCtecAlim", "SCtecEstatSirenes", "SCtecFalloAlim",
                 "SCtecFalloGeneral", "SCtecAnullat", "SCtecInvisible", "SCtecProva"}), true, "PEstatCtec"});
    d.append({"PunterLedZonaCtecXFP", &D::PunterLedZonaCtecXFP, 33, 1, serie("SCtecZ", 1, 32), true, "PEstatCtec"});
    d.append({"PunterLedEstatJadeBird", &D::PunterLedEstatJadeBird, 11, 1,
              L({"SJadeBirdFoc", "SJadeBirdSirenesON", "SJadeBirdBombers", "SJadeBirdAvariaProc",
                 "SJadeBirdAnullats", "SJadeBirdAvaria", "SJadeBirdAvariaSir", "SJadeBirdSndAvaria",
                 "SJadeBirdTest", "SJadeBirdStandBy"}), true, "PEstatJadeBird"});
    // The thirty names fill slots 1 to 30, so here the slot equals the number in the name; slots
    // 0, 31 and 32 stay null. Number 17 is listed apart because of its different capitals.
    d.append({"PunterLedZonaJadeBird", &D::PunterLedZonaJadeBird, 33, 1,
              serie("SJadeBirdZ", 1, 16) + QStringList{"SJAdeBirdZ17"} + serie("SJadeBirdZ", 18, 30), true, "PEstatJadeBird"});
    return d;
}

// Finds the control and appends it to its table. A missing one is reported and leaves no gap, so
// later controls move up and their index in the table is then lower than their design slot.
template <typename W>
W* omple(QList<W*>& taula, QWidget* root, const DissenyVinculat& dv, QStringList& errors)
{
    W* w = troba<W>(root, QString::fromLatin1(dv.nom));
    if (!w) {
        errors << QStringLiteral("Control no encontrado: %1").arg(QString::fromLatin1(dv.nom));
        return nullptr;
    }
    taula.append(w);
    return w;
}

// Reads the mnemonic from the widget, not from the design row, so it must have been set
// beforehand. When no number can be worked out, the error is recorded and the tag keeps its
// previous value.
void vincula(QWidget* w, const DissenyVinculat& dv, const LlistaNomValor& params, QStringList& errors)
{
    const QString mnem = Mnem(w);
    if (mnem.isEmpty())
        return;
    const std::optional<int> n = NumeroVinculat(dv.tipus, dv.slot, Tag(w), params.value(mnem));
    if (!n) {
        errors << QStringLiteral("Parámetro sin número: %1 (%2)").arg(QString::fromLatin1(dv.nom), mnem);
        return;
    }
    setTag(w, *n);
}

} // namespace

// Built on the first call and kept until the program ends, so pointers to its rows, such as those
// InicialitzaPunters holds, remain valid.
const QList<DissenyVinculat>& taulaDissenyVinculats()
{
    static const QList<DissenyVinculat> d = construeixDisseny();
    return d;
}

const QList<DissenyDisplay>& taulaDissenyDisplay()
{
    static const QList<DissenyDisplay> d = construeixDisplay();
    return d;
}

void aplicaDissenyVinculats(QWidget* root)
{
    if (!root)
        return;
    // One walk of the tree for the whole table; a name held twice is looked up as before.
    QHash<QString, QWidget*> noms;
    QSet<QString> repetits;
    for (QWidget* c : root->findChildren<QWidget*>()) {
        const QString n = c->objectName();
        if (n.isEmpty())
            continue;
        if (noms.contains(n))
            repetits.insert(n);
        else
            noms.insert(n, c);
    }
    for (const DissenyVinculat& dv : taulaDissenyVinculats()) {
        const QString nom = QString::fromLatin1(dv.nom);
        QWidget* w = repetits.contains(nom) ? troba<QWidget>(root, nom) : noms.value(nom);
        if (!w)
            continue;
        setMnem(w, QString::fromLatin1(dv.mnem));
        setTag(w, dv.offset);
    }
}

// Accepts only the digits 0 to 9, so signs and spaces are refused, while leading zeros are fine:
// "0042" gives 42. The limit of nine digits keeps the largest value, 999999999, within an int.
std::optional<int> textDecimal(const QString& s)
{
    if (s.isEmpty() || s.size() > 9)
        return std::nullopt;
    int v = 0;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

// Seven digits at most, so the largest value, 0xFFFFFFF, fits an int. The character check comes
// first because toInt alone would also accept a sign, surrounding spaces or a "0x" prefix.
std::optional<int> textHexa(const QString& s)
{
    if (s.isEmpty() || s.size() > 7)
        return std::nullopt;
    bool ok = false;
    for (QChar c : s)
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return std::nullopt;
    const int v = s.toInt(&ok, 16);
    return ok ? std::optional<int>(v) : std::nullopt;
}

bool esSlotPorta(TipusVinculat tipus, int slot)
{
    return tipus == TipusVinculat::StringGrid && slot >= 20 && slot <= 23;
}

// Works out a control's final number from its type, slot, current tag and parameter id. The order
// of the tests matters: combo boxes ignore the tag altogether, a tag of 100 or more wins over any
// id, button grids use the hexadecimal form, and the rest add their offset to the decimal id. For
// example, tag 2 with id "0150" gives 152.
std::optional<int> NumeroVinculat(TipusVinculat tipus, int slot, int tag, const QString& id)
{
    if (tipus == TipusVinculat::ComboBox)
        return textDecimal(id);
    if (tag >= 100)
        return tag;
    if (esSlotPorta(tipus, slot)) {
        // Only the third and fourth characters count: "001F" gives 0x1F, which is 31, and so
        // number 4031. The length test below refuses a three-character id, whose single remaining
        // digit would otherwise parse. The tag's offset is not added.
        const std::optional<int> h = textHexa(id.mid(2, 2));
        if (!h || id.size() < 4)
            return std::nullopt;
        return 4000 + *h;
    }
    const std::optional<int> n = textDecimal(id);
    if (!n)
        return std::nullopt;
    return tag + *n;
}

// Pads to four digits, so 42 becomes "0042"; longer numbers are not cut. A button grid's number
// comes out in decimal, as "4031", not in the hexadecimal form it was read from.
QString idCable(int numero)
{
    return QString::number(numero).rightJustified(4, QLatin1Char('0'));
}

QStringList InicialitzaPunters(QWidget* root, const LlistaNomValor& Llista_Param, Punters& p)
{
    const NameIndex::SenseConstruir senseConstruir;
    QStringList errors;
    if (!root)
        return {QStringLiteral("Sin ventana")};

    p.PunterEdit.clear();
    p.PunterComboBox.clear();
    p.PunterCheckListBox.clear();
    p.PunterCheckBox.clear();
    p.PunterStringGrid.clear();

    const QList<DissenyVinculat>& disseny = taulaDissenyVinculats();
    // Each table in turn: fill it, then bind its controls in slot order.
    for (TipusVinculat tipus : {T::Edit, T::ComboBox, T::CheckListBox, T::CheckBox, T::StringGrid}) {
        QList<QPair<QWidget*, const DissenyVinculat*>> omplerts;
        for (const DissenyVinculat& dv : disseny) {
            if (dv.tipus != tipus)
                continue;
            QWidget* w = nullptr;
            switch (tipus) {
            case T::Edit: w = omple(p.PunterEdit, root, dv, errors); break;
            case T::ComboBox: w = omple(p.PunterComboBox, root, dv, errors); break;
            case T::CheckListBox: w = omple(p.PunterCheckListBox, root, dv, errors); break;
            case T::CheckBox: w = omple(p.PunterCheckBox, root, dv, errors); break;
            case T::StringGrid: w = omple(p.PunterStringGrid, root, dv, errors); break;
            }
            if (w)
                omplerts.append({w, &dv});
        }
        for (const auto& [w, dv] : omplerts)
            vincula(w, *dv, Llista_Param, errors);
    }

    // Grid number globals.
    auto tagDe = [root](const char* nom) { return Tag(troba<QTableWidget>(root, QString::fromLatin1(nom))); };
    TagsGraelles& t = p.tags;
    t.TagCraOpc = tagDe("SGCra");
    t.TagEntradesOpc = tagDe("SGEntradesOpc");
    t.TagSortidesOpc = tagDe("SGSortidesOpc");
    t.TagTamperOpc = tagDe("SGTamperOpc");
    t.TagAlimOpc = tagDe("SGAlimOpc");
    t.TagInici = tagDe("SGInici");
    t.TagTestOpc = tagDe("SGTestOpc");
    t.TagPerduaCom = tagDe("SGPerduaCOM");
    t.TagCentral = tagDe("SGCentralAgui");
    t.TagLlistatZones = tagDe("SGLlistatZonesAgui");
    t.TagBC600 = tagDe("SGCentralBC600");
    t.TagBCOpc = tagDe("SGBCApp");
    t.TagBotoPortes = tagDe("SGBoto1");
    t.TagCentralCofem = tagDe("SGCentralCofem");
    t.TagCentralUrano = tagDe("SGCentralUrano");
    t.TagCentralSyncro = tagDe("SGCentralSyncro");
    t.TagCentralSupra = tagDe("SGCentralSupra");
    t.TagCentralZafir = tagDe("SGCentralZafir");
    t.TagCentralAD300 = tagDe("SGCentralAD300");
    t.TagCentralID3000 = tagDe("SGCentralID3000");
    t.TagCentralDetnovCCD = tagDe("SGCentralDetnovCCD");
    t.TagCentralAD600 = tagDe("SGCentralAD600");
    t.TagCentralCtec = tagDe("SGCentralCtec");
    t.TagCentralMA2000 = tagDe("SGCentralMA2000");
    t.TagCentralJAdeBird = tagDe("SGCentralJadeBird");

    // Display tables: slot positions kept, missing controls left empty.
    for (const DissenyDisplay& dd : taulaDissenyDisplay()) {
        QList<QWidget*>& taula = p.display.*(dd.membre);
        taula = QList<QWidget*>(dd.capacitat, nullptr);
        for (int i = 0; i < dd.noms.size() && dd.primerSlot + i < dd.capacitat; ++i)
            taula[dd.primerSlot + i] = troba<QWidget>(root, dd.noms[i]);
        if (dd.posaAZero)
            for (int s = dd.primerSlot; s < dd.capacitat; ++s)
                if (taula[s])
                    setTag(taula[s], 0);
    }
    return errors;
}

// Searches the linked tables, not the display ones, and returns the matches in table order.
// Several controls can share a number, so the result is a list, empty if none match. Asking for 0
// also returns linked controls that were never given a number and still have tag 0.
QList<QWidget*> controlsAmbNumero(const Punters& p, int numero)
{
    QList<QWidget*> r;
    auto mira = [&](const auto& taula) {
        for (auto* w : taula)
            if (w && Tag(w) == numero)
                r << w;
    };
    mira(p.PunterEdit);
    mira(p.PunterComboBox);
    mira(p.PunterCheckListBox);
    mira(p.PunterCheckBox);
    mira(p.PunterStringGrid);
    return r;
}

} // namespace korvel
