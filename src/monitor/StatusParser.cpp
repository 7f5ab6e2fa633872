#include "monitor/StatusParser.h"
#include "core/Helpers.h"
#include "core/MessageDlg.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include "config/Colors.h"
#include "monitor/Imatges.h"
#include "monitor/PanelAdapter.h"
#include "monitor/StatusPage.h"
#include <QAbstractButton>
#include <QDateTime>
#include <QLineEdit>
#include <QTextEdit>
#include <algorithm>
#include <exception>

namespace korvel {

using namespace colors;

// ---------------------------------------------------------------------------------------
// Pure decoders

QStringList registresTrama(const QString& frame)
{
    // The frame "xx{#0ab#2cd}" gives "0ab" and "2cd": what stands before "{#" is skipped and the
    // braces are dropped. Without both "{#" and "}" the list is empty.
    QStringList out;
    const int obre = frame.indexOf(QLatin1String("{#"));
    if (obre < 0 || !frame.contains(u'}'))
        return out;
    const int primer = frame.indexOf(u'#', obre);
    const QStringList peces = frame.mid(primer).split(u'#');
    for (QString p : peces) {
        p.remove(u'}');
        p.remove(u'\r');
        p.remove(QChar(u'\0'));
        // Splitting at the leading "#" yields an empty first piece. Dropping empty pieces also
        // lets aplica read rec[0] without a length check.
        if (!p.isEmpty())
            out << p;
    }
    return out;
}

// An index outside the list gives an empty string, so a record with fewer fields than expected
// decodes to empty values and does not fail.
QString campBarra(const QStringList& fields, int i)
{
    return i >= 0 && i < fields.size() ? fields[i] : QString();
}

namespace {
// Drops the key character before splitting, so field 0 starts right after it: "1a|b" gives "a" and
// "b".
QStringList camps(const QString& rec, QChar sep = u'|')
{
    return rec.mid(1).split(sep);
}
QString peca(const QStringList& l, int i)
{
    return campBarra(l, i);
}
} // namespace

// Reads fixed positions after the key: two characters each for the three date parts, the hour and
// the minutes (1 to 10), then the zone at 14 to 16.
DataHora decodeDataHora(const QString& rec)
{
    DataHora d;
    d.text = Tx::tr("Fecha: ") + rec.mid(1, 2) + u'/' + rec.mid(3, 2) + u'/' + rec.mid(5, 2) +
             QStringLiteral("     ") + Tx::tr("Hora: ") + rec.mid(7, 2) + u':' + rec.mid(9, 2);
    bool ok = false;
    const int z = rec.mid(14, 3).trimmed().toInt(&ok);
    // A zone that is missing or not a number counts as 1.
    d.zonaHoraria = ok ? z : 1;
    return d;
}

Identitat decodeIdentitat(const QString& rec)
{
    const QStringList f = camps(rec);
    Identitat id;
    id.empresa = peca(f, 0);
    id.instalador = peca(f, 1);
    id.referencia = peca(f, 2);
    // The fourth field has its own parts split by ":": the identifier, the IMEI and a third part
    // that is only tested for being there.
    const QStringList ident = peca(f, 3).split(u':');
    id.ident = peca(ident, 0);
    id.imei = peca(ident, 1);
    // The IMEI is taken when it is given, or when a third sub-field follows it (an
    // empty IMEI then empties the known one).
    id.prenImei = !id.imei.isEmpty() || !peca(ident, 2).isEmpty();
    id.central = peca(f, 4);
    return id;
}

// Gives the digit at a position of the state text, or -1 when the position is outside it or holds
// no digit. estatViu relies on the -1 to refuse a record.
int EstatViu::digitEstat(int i) const
{
    if (i < 0 || i >= estats.size())
        return -1;
    const QChar c = estats[i];
    // QChar::isDigit also accepts the digits of other scripts, for which subtracting '0' would
    // give a wrong number; the limit of 128 keeps only 0 to 9.
    return c.isDigit() && c.unicode() < 128 ? c.unicode() - u'0' : -1;
}

std::optional<EstatViu> decodeEstatViu(const QString& rec)
{
    const QStringList f = camps(rec);
    EstatViu e;
    // Padded with spaces or cut to exactly 16 and 4 characters, because estatViu indexes every
    // position without looking at the length.
    e.entrades = peca(f, 0).leftJustified(16, u' ', true);
    e.sortides = peca(f, 1).leftJustified(4, u' ', true);
    e.estats = peca(f, 2);
    const QString senyal = peca(f, 3);
    const int dos = senyal.indexOf(u':');
    bool ok = false;
    // The signal field is a level, optionally followed by ":" and the coordinates. "20:41.3,2.1"
    // gives level 20 and "41.3,2.1". A level that is not a number rejects the whole record.
    const int nivell = (dos < 0 ? senyal : senyal.left(dos)).trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    // Scales the level so that 32 is 100 %, rounding down: 20 gives 2000 / 32 = 62. Levels above
    // 32 stay at 100 and negative ones at 0; the 64-bit product cannot overflow.
    e.cobertura = int(std::clamp<qint64>(qint64(nivell) * 100 / 32, 0, 100));
    e.coordenades = dos < 0 ? QString() : senyal.mid(dos + 1);
    const QString consum = peca(f, 6);
    const QString cobertura = Tx::tr("   Cobertura:");
    // The traffic figures are added only when field 6 is filled. Its decimals are cut at the
    // comma, so "152,7" shows as 152 Kbytes.
    if (consum.isEmpty())
        e.liniaCobertura = cobertura + QStringLiteral("   ") + QString::number(e.cobertura) +
                           QStringLiteral(" % ");
    else
        e.liniaCobertura = cobertura + QStringLiteral("   ") + QString::number(e.cobertura) +
                           QStringLiteral(" %       ") + consum.split(u',').first() + QStringLiteral(" Kbytes / ") +
                           peca(f, 7) + QStringLiteral(" min");
    // Splits one gauge field into a state text and three numbers separated by ":". Parts that are
    // absent reach Hextoint as empty text.
    auto mesura = [](const QString& camp) {
        const QStringList s = camp.split(u':');
        Mesura m;
        m.estat = peca(s, 0);
        m.valor = int(Hextoint(peca(s, 1)));
        m.disp = int(Hextoint(peca(s, 2)));
        m.rest = int(Hextoint(peca(s, 3)));
        return m;
    };
    e.tamper = mesura(peca(f, 4));
    e.alim = mesura(peca(f, 5));
    return e;
}

// The result has 16 names whatever the record holds: missing ones are empty and extra ones are
// ignored. nomsEntrades indexes it on that promise.
QStringList decodeNomsEntrades(const QString& rec)
{
    const QStringList f = camps(rec);
    QStringList noms;
    for (int i = 0; i < 16; ++i)
        noms << peca(f, i);
    return noms;
}

// Accepts the names with or without a bar after the key: "4a|b|c|d" has four fields, while
// "4|a|b|c|d" has five, the first one empty and dropped. Any other count gives no result, and the
// boxes keep their names.
std::optional<QStringList> decodeNomsSortides(const QString& rec)
{
    const QStringList f = camps(rec);
    if (f.size() == 4)
        return f;
    if (f.size() == 5)
        return f.mid(1);
    return std::nullopt;
}

// Builds the first five lines of REGSM, in display order, from a record split by ":" and not by
// "|". The IMEI is not in this record; the caller passes the one it knows.
QStringList decodeModem(const QString& rec, const QString& imei)
{
    const QStringList f = camps(rec, u':');
    const QString sim = peca(f, 0), operadora = peca(f, 1), model = peca(f, 2), versio = peca(f, 3);
    return {Tx::tr("Módulo GSM:  "),
            model.isEmpty() ? QStringLiteral("   ") : QStringLiteral("   ") + model + QStringLiteral("  ver.") + versio,
            Tx::tr("   Operadora: ") + u'\t' + operadora,
            QStringLiteral("   Imei: \t") + imei,
            QStringLiteral("   SIM: \t") + sim};
}

// The code keeps the key, so "8711:x" gives code "8711", class '7', us '1' and arguments "x". Only
// the first ":" separates, so the arguments may contain more. Without a ":" there is no result.
std::optional<Info> decodeInfo(const QString& rec)
{
    const int dos = rec.indexOf(u':');
    if (dos < 0)
        return std::nullopt;
    Info i;
    i.codi = rec.left(dos);
    i.classe = rec.size() > 1 ? rec[1] : QChar();
    i.us = rec.size() > 2 ? rec[2] : QChar();
    i.arguments = rec.mid(dos + 1);
    return i;
}

// Chooses the log colour by class and marks the codes to hide while BTot is not showing
// everything. An unknown class leaves the colour unset, which makes info reuse the previous one.
AspecteInfo aspecteInfo(const Info& info, const QString& missatge)
{
    auto in = [&](std::initializer_list<const char*> codis) {
        for (const char* c : codis)
            if (info.codi == QLatin1String(c))
                return true;
        return false;
    };
    AspecteInfo a;
    switch (info.classe.unicode()) {
    case u'1':
        a.color = red;
        a.amagat = in({"8111", "8112"});
        break;
    case u'2':
        a.color = info.codi == QLatin1String("8260") ? red : black;
        // This class works the other way round from the rest: its codes are hidden unless they are
        // one of the three listed.
        a.amagat = info.codi.startsWith(QLatin1String("82")) && !in({"8209", "8262", "8260"});
        break;
    case u'3':
        a.color = lime;
        break;
    case u'4':
        a.color = green;
        a.amagat = in({"8414", "8415", "8451", "8456", "8460", "8461", "8462", "8464", "8471", "8472"});
        break;
    case u'5':
        // Besides the listed codes, a message text that mentions MQTT is hidden too, so the result
        // depends on the text the caller passes in.
        a.color = blue;
        a.amagat = in({"8510", "8511", "8512", "8514", "8521", "8523", "8524", "8526", "8532", "8533", "8536", "8537",
                       "8539", "8540", "8542", "8551"}) ||
                   missatge.contains(QLatin1String("MQTT"));
        break;
    case u'6':
        a.color = fuchsia;
        break;
    case u'7':
        a.color = olive;
        break;
    case u'8':
        a.color = skyBlue;
        a.amagat = in({"8822"});
        break;
    default:
        break;
    }
    return a;
}

namespace {
// The position in this table is the word number that decodePorta returns, that imatgePorta and
// textPorta switch on and that is kept in paraulaPorta. A new order here needs the same change in
// both switches.
const char* const kParaulesPorta[] = {"Obrint", "Obert", "Tancant", "Tancat", "Esperant"};
}

// Finds a door word anywhere in the frame. With several words present, the first in table order
// wins, not the first in the text.
std::optional<EstatPorta> decodePorta(const QString& frame)
{
    for (int p = 0; p < 5; ++p) {
        const QLatin1String word(kParaulesPorta[p]);
        const int at = frame.indexOf(word);
        if (at < 0)
            continue;
        // The door number is the first digit found after the word; with no digit, or a 0, it is
        // door 1. "Obert 2" gives door 2 with word 1, while "Obert 7" gives no result, which keeps
        // the index into paraulaPorta between 0 and 3.
        int n = 1;
        for (int i = at + word.size(); i < frame.size(); ++i) {
            const QChar c = frame[i];
            if (c >= u'0' && c <= u'9') {
                n = c.unicode() - u'0';
                break;
            }
        }
        if (n == 0)
            n = 1;
        if (n > 4)
            return std::nullopt;
        return EstatPorta{n, p};
    }
    return std::nullopt;
}

// Only the closed door (word 3) has two pictures: 0 when it may be opened and 5 when it may not.
int imatgePorta(int paraula, bool potObrir)
{
    switch (paraula) {
    case 0: return 3;
    case 1: return 2;
    case 2: return 1;
    case 3: return potObrir ? 0 : 5;
    default: return 4;
    }
}

QString textPorta(int paraula)
{
    switch (paraula) {
    case 0: return Tx::tr("Abriendo");
    case 1: return Tx::tr("Abierto");
    case 2: return Tx::tr("Cerrando");
    case 3: return Tx::tr("Cerrado");
    default: return Tx::tr("Esperando ...");
    }
}

// ---------------------------------------------------------------------------------------
// Applying a frame

StatusParser::StatusParser(Context& ctx, StatusPage& page, PanelRegistry& adapters)
    : ctx_(ctx), page_(page), adapters_(adapters), colorAnterior_(windowText())
{
}

QWidget* StatusParser::w(const QString& name) const
{
    // The window holds some two thousand controls: remember where each one was found.
    if (const auto it = cache_.constFind(name); it != cache_.constEnd() && it.value())
        return it.value();
    QWidget* c = page_.control(name);
    if (!c)
        c = ui(ctx_.window, name);
    // Only controls that were found are remembered, so a name that is missing now is searched for
    // again next time and can still turn up if the control is created later.
    if (c)
        cache_.insert(name, c);
    return c;
}

void StatusParser::noValid(const QString& rec, const QString& why)
{
    ctx_.Escriure_REPortserie(QStringLiteral("Registre de trama no vàlid (") + why + QStringLiteral("): ") + rec);
}

// Handles one complete frame. StrCom is emptied both when the frame is refused and when it has
// been processed to its end.
void StatusParser::Llegir_In(const QString& frame)
{
    State& st = ctx_.st;
    // avisPerdua_ is true while estatViu shows the lost link box. Frames that arrive meanwhile are
    // dropped, so they neither repaint the screen nor open another box.
    if (avisPerdua_ || !frame.contains(QLatin1String("{#")) || !frame.contains(u'}')) {
        st.StrCom.clear();
        return;
    }
    // Doors are looked for in the frame as a whole, before it is cut into records. A failure here
    // has its own handler, so the records are still applied.
    try {
        porta(frame);
    } catch (...) {
        noValid(frame, QStringLiteral("porta"));
    }
    for (const QString& rec : registresTrama(frame)) {
        // Each record is guarded separately: one that throws is reported through noValid and the
        // loop goes on with the next.
        Resultat r = Resultat::Fet;
        try {
            r = aplica(rec);
        } catch (const std::exception& e) {
            noValid(rec, QString::fromLocal8Bit(e.what()));
        } catch (...) {
            noValid(rec, QStringLiteral("error"));
        }
        if (r == Resultat::Atura)
            return;   // remote link lost: the rest of the frame is not processed
    }
    st.StrCom.clear();
}

// Keys are case sensitive: "D" is an alert and "d" a trace line. Only the live state can return
// Atura; the other keys end in Fet.
StatusParser::Resultat StatusParser::aplica(const QString& rec)
{
    switch (rec[0].unicode()) {
    case u'0': dataHora(rec); break;
    case u'1': identitat(rec); break;
    case u'2': return estatViu(rec);
    case u'3': nomsEntrades(rec); break;
    case u'4': nomsSortides(rec); break;
    case u'5': modem(rec); break;
    case u'8': info(rec); break;
    case u'A':
    case u'C': panell(rec); break;
    case u'D': alerta(rec, false); break;
    case u'd': alerta(rec, true); break;
    default: break;   // other keys ("9" and the rest) are ignored
    }
    return Resultat::Fet;
}

void StatusParser::porta(const QString& frame)
{
    const std::optional<EstatPorta> p = decodePorta(frame);
    if (!p)
        return;
    ctx_.st.paraulaPorta[p->porta - 1] = p->paraula;
    // Permission is asked only for a closed door, the one case where it changes the picture. With
    // no callback installed the door counts as not openable.
    const bool potObrir = p->paraula == 3 && AgafaPotObrirPortes && AgafaPotObrirPortes();
    if (QWidget* img = w(QStringLiteral("IPBoto%1").arg(p->porta))) {
        img->setProperty("ImageIndex", imatgePorta(p->paraula, potObrir));
        img->update();
    }
    posaText(w(QStringLiteral("PBoto%1").arg(p->porta)), textPorta(p->paraula));
}

void StatusParser::dataHora(const QString& rec)
{
    const DataHora d = decodeDataHora(rec);
    if (QWidget* m = w(QStringLiteral("MDataHora"))) {
        posaText(m, d.text);
        m->update();
    }
    ctx_.st.zonaHoraria = d.zonaHoraria;
    ctx_.st.strZonaHoraria = TexteZonaHoraria(d.zonaHoraria);
}

namespace {
void blau(QWidget* w)
{
    if (!w)
        return;
    // Both roles are set because edit fields draw their text with Text and labels with WindowText,
    // and this is used on either kind.
    QPalette p = w->palette();
    p.setColor(QPalette::Text, blue);
    p.setColor(QPalette::WindowText, blue);
    w->setPalette(p);
}
} // namespace

void StatusParser::identitat(const QString& rec)
{
    State& st = ctx_.st;
    const Identitat id = decodeIdentitat(rec);
    for (const char* n : {"BBCRA", "BBReset"})
        if (QWidget* b = w(QString::fromLatin1(n)))
            b->show();
    QWidget* emp = w(QStringLiteral("REEmpresa"));
    blau(emp);
    posaLinia(emp, 0, Tx::tr("Empresa: ") + u'\t' + id.empresa);
    posaLinia(emp, 1, Tx::tr("Instalador: ") + u'\t' + id.instalador);
    posaLinia(emp, 2, Tx::tr("Referencia: ") + u'\t' + id.referencia);
    posaText(w(QStringLiteral("LRef")), id.referencia);
    st.refmap = id.referencia;
    // An empty identifier keeps the one already known. The line painted below reads
    // identConnectar, not the record, so this has to come first.
    if (!id.ident.isEmpty())
        st.identConnectar = id.ident;
    if (id.prenImei)
        st.imei = id.imei;
    QWidget* emp2 = w(QStringLiteral("REEmpresa2"));
    blau(emp2);
    posaLinia(emp2, 0, Tx::tr("Identificador: ") + u'\t' + st.identConnectar);
    posaLinia(emp2, 1, QStringLiteral("Firmware: \t") + st.firmware);
    posaLinia(emp2, 2, QStringLiteral("Hardware: \t") + st.hardware);
    // panell uses this value to find the model of the "A" and "C" records, so those that come
    // before the identity are matched with the previous central.
    st.central = id.central;
    if (auto* b = qobject_cast<QAbstractButton*>(w(QStringLiteral("BBReset"))))
        b->setIcon(QIcon(imatgeLlista2(kImatgeReset)));
    if (auto* b = qobject_cast<QAbstractButton*>(w(QStringLiteral("BBCRA"))))
        b->setIcon(QIcon(imatgeLlista2(kImatgeCra)));
}

StatusParser::Resultat StatusParser::estatViu(const QString& rec)
{
    State& st = ctx_.st;
    const std::optional<EstatViu> e = decodeEstatViu(rec);
    if (!e) {
        noValid(rec, QStringLiteral("nivell de cobertura"));
        return Resultat::Fet;
    }
    const bool remot = ctx_.remot();
    int vigilat = 0;
    // On a remote link the digit of the network in use is watched: position 1 for ADSL, otherwise
    // position 0. If there is no digit there, the record is refused before anything is painted.
    if (remot) {
        vigilat = e->digitEstat(st.connexADSL ? 1 : 0);
        if (vigilat < 0) {
            noValid(rec, QStringLiteral("estat de la xarxa"));
            return Resultat::Fet;
        }
    }

    blau(w(QStringLiteral("LEntrades")));
    blau(w(QStringLiteral("LSortides")));
    for (int i = 0; i < 16; ++i)
        StatusPage::Estat_Entrades(page_.entrada(i + 1), QString(e->entrades[i]));
    for (int i = 0; i < 4; ++i)
        StatusPage::Estat_Sortides(page_.sortida(i + 1), QString(e->sortides[i]));

    // A watched digit below 4 means the link is lost. With the states "35" and no ADSL, the digit
    // is 3 and the link is closed; with ADSL it is 5 and painting goes on. Inputs and outputs have
    // already been painted by then.
    if (remot && vigilat < 4) {
        // The state changes before the box, so no second box stacks on this one.
        avisPerdua_ = true;
        if (st.connex_prog_Agui)
            emit ctx_.panelLinkCloseRequested();
        if (ctx_.remote)
            ctx_.remote->DesconnectarMQTT();
        ElMeuMessageDlg(kTitolAtencio, QString::fromUtf8(Tx::mark("Se ha cortado la comunicación con el equipo Korvel")),
                        DlgType::Information, mbOk, {kAceptar});
        avisPerdua_ = false;
        return Resultat::Atura;
    }

    // A state text shorter than four characters gives the painters an empty string for the
    // positions it lacks.
    auto d = [&](int i) { return i < e->estats.size() ? QString(e->estats[i]) : QString(); };
    page_.PintaREEstatGPRS(d(0));
    page_.PintaREEstatADSL(d(1));
    page_.PintaREEstatCOM(d(2));
    page_.PintaREEstatES(d(3));

    posaText(w(QStringLiteral("ECoordenadesMapa")), e->coordenades);
    QWidget* gsm = w(QStringLiteral("REGSM"));
    blau(gsm);
    posaLinia(gsm, 5, e->liniaCobertura);

    page_.Tamper(e->tamper.estat, e->tamper.valor, e->tamper.disp, e->tamper.rest);
    page_.Alimentacio(e->alim.estat, e->alim.valor, e->alim.disp, e->alim.rest);
    return Resultat::Fet;
}

void StatusParser::nomsEntrades(const QString& rec)
{
    const QStringList noms = decodeNomsEntrades(rec);
    for (int i = 0; i < 16; ++i)
        if (QLineEdit* e = page_.entrada(i + 1))
            e->setText(noms[i]);
}

void StatusParser::nomsSortides(const QString& rec)
{
    const std::optional<QStringList> noms = decodeNomsSortides(rec);
    if (!noms)
        return;
    for (int i = 0; i < 4; ++i)
        if (QLineEdit* e = page_.sortida(i + 1)) {
            e->setText((*noms)[i]);
            e->setProperty(kNomSortida, (*noms)[i]);
        }
}

void StatusParser::modem(const QString& rec)
{
    QWidget* gsm = w(QStringLiteral("REGSM"));
    blau(gsm);
    // The IMEI comes from the state, so an identity record must have been applied before this one
    // for it to be shown.
    const QStringList l = decodeModem(rec, ctx_.st.imei);
    for (int i = 0; i < l.size(); ++i)
        posaLinia(gsm, i, l[i]);
}

void StatusParser::info(const QString& rec)
{
    State& st = ctx_.st;
    const std::optional<Info> inf = decodeInfo(rec);
    if (!inf)
        return;
    QString msg = textInfo ? textInfo(inf->codi) : QString();
    QString args = inf->arguments;
    const bool tot = page_.logTot();
    QColor color = colorAnterior_;
    int marca = StatusPage::kSenseMarca;
    auto lamp = [&](const char* name, int& counter) {
        counter = 8;
        ctx_.status.setLamp(QString::fromLatin1(name), true);
    };

    if (inf->classe == u'7') {
        const QString& c = inf->codi;
        // The makes whose views take part in the panel link's notices.
        auto avis = [&] {
            AvisEnllac a{c, msg, color, marca};
            adapters_.avisEnllac(ctx_, page_, a);
            msg = a.msg;
            color = a.color;
            marca = a.marca;
            return a.tractat;
        };
        if (c == QLatin1String("8700")) {
            st.connex_korvel_Agui = 1;
            ctx_.status.setPanel(2, QString());
            page_.refrescaBarra();
            color = red;
            avis();
        } else if (c == QLatin1String("8710") || c == QLatin1String("8731")) {
            st.connex_korvel_Agui = 1;
            ctx_.status.setPanel(2, QString());
            page_.refrescaBarra();
            msg.clear();
        } else if (c == QLatin1String("8711")) {
            color = blue;
            if (!avis() && !tot)
                msg.clear();
            lamp("ComLedRXAgui", st.tempsRXAgui);
        } else if (c == QLatin1String("8712")) {
            color = red;
        } else if (c == QLatin1String("8721")) {
            msg.clear();
            lamp("ComLedTXAgui", st.tempsTXAgui);
        } else if (c == QLatin1String("8740")) {
            lamp("ComLedRXAgui", st.tempsRXAgui);
            color = olive;
        } else if (c == QLatin1String("8782")) {
            ctx_.enviaComanda(QStringLiteral("zq+INf"));
            color = olive;
        } else {
            color = olive;
        }
    } else {
        const AspecteInfo a = aspecteInfo(*inf, msg);
        if (a.color)
            color = *a.color;
        if (a.amagat && !tot)
            msg.clear();
        if (inf->classe == u'6' && !msg.isEmpty()) {
            const int n = args.trimmed().toInt();
            if (inf->us == u'1') {
                if (QLineEdit* e = page_.entrada(n))
                    msg += e->text();
                args.clear();
            } else if (inf->us == u'2') {
                if (QLineEdit* e = page_.sortida(n))
                    msg += e->text();
                args.clear();
            } else if (inf->us == u'3') {
                msg += QStringLiteral("  ") + args;
                args.clear();
            }
        }
    }
    colorAnterior_ = color;
    if (msg.isEmpty())
        return;
    if (tot)
        msg = inf->codi + QStringLiteral(": ") + msg;
    page_.afegeixLog(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")) + u' ' + msg + u' ' + args, color, marca);
}

// Writes the text of a "D" or "d" record to the log. Both kinds replace the inherited colour, a
// trace with the normal text colour and an alert with red.
void StatusParser::alerta(const QString& rec, bool traca)
{
    QString text = rec.mid(1);
    // The tab indents the continuation lines under the first one, which starts with the time.
    text.replace(u'\n', QStringLiteral("\n\t"));
    text.remove(QChar(u'\0'));
    if (traca) {
        // A trace that contains "{" is dropped whole and leaves the inherited colour as it was.
        if (text.contains(u'{'))
            return;
        colorAnterior_ = windowText();
        page_.afegeixLog(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")) + QStringLiteral("  ") + text,
                         colorAnterior_);
        return;
    }
    colorAnterior_ = red;
    page_.REKorvel()->setLineWrapMode(QTextEdit::WidgetWidth);
    page_.afegeixLog(QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss.zzz")) + u' ' + text,
                     colorAnterior_);
}

// Passes an alarm panel record to the adapter of its model: "A" goes to Info_Central and "C" to
// Event_Central. Without a known model or a registered adapter the record is ignored.
void StatusParser::panell(const QString& rec)
{
    if (rec.size() < 2)
        return;
    // The text starts at position 3, after the key, the character that helps to choose the model
    // and one more that is skipped: "C2-abc" gives "abc". A shorter record gives an empty line.
    const QString linia = rec.mid(3);
    const QString model = modelPerRegistre(rec[0], rec[1], ctx_.st.central);
    if (model.isEmpty())
        return;
    PanelAdapter* a = adapters_.find(model);
    if (!a)
        return;
    if (rec[0] == u'A')
        a->Info_Central(model, linia);
    else
        a->Event_Central(model, linia);
}

} // namespace korvel
