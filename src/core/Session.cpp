#include "core/Session.h"
#include "core/LogMask.h"

namespace korvel {

namespace {
// Tables whose erase reply does not end a write: their erase is part of it.
bool esborratExclos(QStringView key)
{
    static const char* excl[] = {"80xx", "91xx", "92xx", "93xx", "94xx", "96xx"};
    for (const char* e : excl)
        if (key.endsWith(QLatin1String(e)))
            return true;
    return false;
}

// A reply's own shape: its key (before the first ":") and its reply word (after it,
// up to the line's end character).
struct Shape {
    // Views into the caller's line: they hold only while that string lives unchanged.
    QStringView key;
    QStringView word;
    bool hasColon = false;
};

Shape shapeOf(QStringView line)
{
    Shape s;
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) {
        s.key = line;
        return s;
    }
    s.hasColon = true;
    s.key = line.left(colon);
    QStringView w = line.mid(colon + 1);
    // Only line ends are cut. A trailing space stays in the word, so "Protect " is not taken for
    // "Protect".
    while (!w.isEmpty() && (w.back() == u'\r' || w.back() == u'\n'))
        w.chop(1);
    s.word = w;
    return s;
}

// The key without what precedes its "+" (noise before a reply on the wire).
QStringView keyOf(QStringView key)
{
    // The last "+" counts and stays in the key: "x+1+ver" gives "+ver". Without a "+" the result
    // is empty, which the callers take as no reply key.
    const qsizetype plus = key.lastIndexOf(u'+');
    return plus < 0 ? QStringView() : key.mid(plus);
}

// The lock reply, unless it is the echo of the value "Protect" the write has in flight.
bool esBloqueig(const Shape& sh, QStringView key, const State& st)
{
    if (!sh.hasColon || key.isEmpty() || sh.word != QLatin1String("Protect"))
        return false;
    return st.espero.isEmpty() || key != st.espero || sh.word != st.valorEnviat;
}

QStringView trimmedStart(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size() && (line[i] == u'\r' || line[i] == u'\n' || line[i] == u' '))
        ++i;
    return line.mid(i);
}
} // namespace

Classified classifyReply(const QString& line, const State& st, bool remote)
{
    const Shape sh = shapeOf(line);
    const QStringView key = keyOf(sh.key);
    Classified c;
    c.piece = line;

    // 1: programming lock
    if (esBloqueig(sh, key, st)) {
        c.kind = ReplyKind::Lock;
        return c;
    }
    // 2: firmware-update relay
    if (const QStringView t = trimmedStart(line); t.startsWith(QLatin1String("+U"))) {
        if (st.tempsActu <= 0)
            return c;
        QStringView u = t;
        if (remote && u.endsWith(u'\r'))
            u.chop(1);
        c.kind = ReplyKind::Update;
        c.piece = u.toString();
        return c;
    }
    // 3: version replies
    if (sh.hasColon && (key == QLatin1String("+ver") || key == QLatin1String("+vEr"))) {
        c.kind = ReplyKind::Version;
        return c;
    }
    // 4: status poll reply
    if (sh.hasColon && (key == QLatin1String("+Inf") || (remote && key == QLatin1String("+INf")))) {
        c.kind = ReplyKind::StatusPoll;
        return c;
    }
    // 5: operators table
    if (st.espero == QLatin1String("+85xx") && sh.hasColon) {
        c.kind = ReplyKind::Operators;
        return c;
    }
    // 6: factory restore done
    if (sh.hasColon && key.endsWith(QLatin1String("xxx")) && sh.word == QLatin1String("Initialized")) {
        c.kind = ReplyKind::Restored;
        return c;
    }
    // 7: table erase done
    if (sh.hasColon && key.endsWith(QLatin1String("xx")) && sh.word == QLatin1String("Erased") && !esborratExclos(key)) {
        c.kind = ReplyKind::Erased;
        return c;
    }
    // 8: full dump and table read
    if (sh.hasColon && line.contains(u'+') && st.puntercamp == QLatin1String("xxx")) {
        c.kind = ReplyKind::Dump;
        return c;
    }
    // 9: page read or write engine
    if (!st.espero.isEmpty() && sh.hasColon && key == st.espero) {
        c.kind = ReplyKind::Echo;
        return c;
    }
    // 10: status frame
    if (st.inf && line.contains(QLatin1String("{#"))) {
        c.kind = ReplyKind::StatusFrame;
        return c;
    }
    return c;
}

namespace {
// The lines of a message that holds a carriage return, as views into it, each ending
// with its "\r"; `f` returns false to stop.
template <typename F>
void perLiniaRemota(QStringView m, F&& f)
{
    for (qsizetype from = 0; from < m.size();) {
        // An empty line is the next character; a longer one is found with indexOf.
        const qsizetype cr = m[from] == u'\r' ? from : m.indexOf(u'\r', from);
        if (cr < 0 || !f(m.mid(from, cr - from + 1)))
            return;
        from = cr + 1;
    }
}

// Whether a row of the table or the erase notice can take the line: each needs a ":",
// a "+" or a "{#".
bool potSerResposta(QStringView line)
{
    for (QChar c : line)
        if (c == u':' || c == u'+' || c == u'{')
            return true;
    return false;
}
} // namespace

QStringList remoteLines(const QString& message)
{
    if (!message.contains(u'\r'))
        return {message + u'\r'};
    QStringList lines;
    perLiniaRemota(message, [&](QStringView l) {
        lines << l.toString();
        return true;
    });
    return lines;
}

void Session::sendCommand(const QString& cmd)
{
    if (remot()) {
        if (remoteLink)
            remoteLink->sendCommand(cmd);
    } else if (serialLink) {
        serialLink->sendCommand(cmd);
    }
}

void Session::escriu_port(const QString& frame)
{
    // Does not ask remot(): these frames go to the serial link even while the remote one is in
    // use.
    if (serialLink)
        serialLink->sendRaw(bytesPerPort(frame));
}

bool Session::tancaEnllacRemot()
{
    if (st.connex_prog_Agui)
        emit panelLinkCloseRequested();
    if (!remot())
        return false;
    if (remote)
        remote->DesconnectarMQTT();
    return true;
}

void Session::esperaRestauracio()
{
    restaurant_ = true;
    for (KTimer* t : {&TimerCircuit, &TimerGravar, &TimerLlegir})
        t->setHeld(true);
    const quint64 r = ++restauracio_;
    QTimer::singleShot(scaledMs(5000), this, [this, r] { acabaRestauracio(r); });
}

void Session::acabaRestauracio(quint64 restauracio)
{
    if (restauracio != restauracio_ || !restaurant_)
        return;   // the screens were reset meanwhile
    st.tempsllegir = 100;
    st.inf = false;
    st.camp_final = 0;
    TimerGravar.setEnabled(false);
    emit restored();
    if (restauracio != restauracio_ || !restaurant_)
        return;
    if (restauracionsPendents_ > 0) {
        --restauracionsPendents_;
        const quint64 r = ++restauracio_;
        QTimer::singleShot(scaledMs(5000), this, [this, r] { acabaRestauracio(r); });
        return;
    }
    alliberaTemporitzadors();
}

void Session::alliberaTemporitzadors()
{
    restaurant_ = false;
    restauracionsPendents_ = 0;
    for (KTimer* t : {&TimerCircuit, &TimerGravar, &TimerLlegir})
        t->setHeld(false);
}

void Session::resetScreens()
{
    if (restaurant_) {
        ++restauracio_;
        alliberaTemporitzadors();
    }
    emit screensResetting();
    emit screensReset();
}

void Session::lamp(const char* name, int& counter, int ticks)
{
    counter = ticks;
    status.setLamp(QString::fromLatin1(name), true);
}

int Session::dispatchLine(const QString& line)
{
    // Before apply, so the listeners of eraseReply see the state as it was when the line came.
    avisaEsborrat(line);
    return apply(classifyReply(line, st, false), false);
}

// A table erase awaits its table's own erase reply, or the lock, whatever row takes the line.
bool Session::avisaEsborrat(const QString& line)
{
    const Shape sh = shapeOf(line);
    const QStringView key = keyOf(sh.key);
    if (!sh.hasColon || key.isEmpty())
        return false;
    const bool esborrat = sh.word == QLatin1String("Erased") && !(key == st.espero && sh.word == st.valorEnviat);
    if (!esborrat && !esBloqueig(sh, key, st))
        return false;
    emit eraseReply(line);
    return true;
}

int Session::apply(const Classified& c, bool remote, bool* restoreDone)
{
    switch (c.kind) {
    case ReplyKind::None:
        return 0;
    case ReplyKind::Lock:
        st.protegit = true;
        emit lockReported();
        break;
    case ReplyKind::Update:
        st.tempsActu = 300;
        st.tempsllegir = 0;
        st.StrCom = c.piece;
        emit updateLine(c.piece);
        break;
    case ReplyKind::Version:
        if (remote) {
            st.tempsllegir = 5;
            if (st.connex_korvel_Agui == 2) {
                lamp("ComLedRXAgui", st.tempsRXAgui, 8);
                lamp("ComLedTXAgui", st.tempsTXAgui, 6);
            }
        } else {
            st.tempsllegir = 100;
            st.vegades_espero = 6;
        }
        st.StrCom = c.piece;
        TimerCircuit.setInterval(1);
        TimerCircuit.setEnabled(true);
        break;
    case ReplyKind::StatusPoll:
        st.tempsllegir = remote ? 1 : 100;
        st.llegir = false;
        st.llegirpag = false;
        st.inf = true;
        st.protegit = false;
        break;
    case ReplyKind::Operators:
        st.tempsllegir = 100;
        st.StrCom = c.piece;
        if (!remote)
            st.vegades_espero = 6;
        if (st.circuittrobat)
            emit operatorsLine(c.piece);
        break;
    case ReplyKind::Restored:
        // One restore per message: a second reply line in it is only logged.
        if (restoreDone) {
            if (*restoreDone)
                return 0;
            *restoreDone = true;
        }
        if (restaurant_)
            ++restauracionsPendents_;
        else
            esperaRestauracio();
        break;
    case ReplyKind::Erased:
        st.tempsllegir = 100;
        st.inf = false;
        st.camp_final = 0;
        TimerGravar.setEnabled(false);
        emit erased();
        break;
    case ReplyKind::Dump:
        st.tempsllegir = 100;
        st.StrCom = c.piece;
        if (!remote)
            st.vegades_espero = 6;
        emit dumpLine(c.piece);
        break;
    case ReplyKind::Echo:
        st.tempsllegir = 100;
        st.StrCom = c.piece;
        if (!remote)
            st.vegades_espero = 6;
        if (st.llegirpag)
            TimerLlegir.setInterval(1);
        else
            TimerGravar.setInterval(1);
        emit echo(c.piece);
        break;
    case ReplyKind::StatusFrame:
        st.tempsllegir = remote ? 5 : 100;
        st.StrCom = c.piece;
        emit statusFrame(c.piece);
        break;
    }
    return int(c.kind);
}

void Session::dispatchRemoteMessage(const QString& message)
{
    if (message.size() > kMaxLinia) {
        Escriure_REPortserie(QStringLiteral("RebutIP descartat: ") + QString::number(message.size())
                             + QStringLiteral(" caracters"));
        return;
    }
    Escriure_REPortserie(QStringLiteral("RebutIP= ") + amagaSecrets(message));
    lamp("ComLedRX", st.tempsRX, 2);
    const QString text = message.contains(u'\r') ? message : message + u'\r';
    // A lock reply anywhere in the message drops the whole message.
    bool bloqueig = false;
    perLiniaRemota(text, [&](QStringView l) {
        const Shape sh = shapeOf(l);
        if (esBloqueig(sh, keyOf(sh.key), st)) {
            st.protegit = true;
            emit lockReported();
            emit eraseReply(l.toString());
            bloqueig = true;
        }
        return !bloqueig;
    });
    if (bloqueig)
        return;
    bool restoreDone = false;
    // Every piece sets the budget and the link timer's interval; between pieces no row
    // took, nothing else can have changed them, so they are set again only after one.
    bool perPeca = true;
    perLiniaRemota(text, [&](QStringView l) {
        if (perPeca) {
            st.vegades_espero = 10;
            TimerCircuit.setInterval(5000);
            perPeca = false;
        }
        if (!potSerResposta(l))
            return true;
        const QString line = l.toString();
        const bool avisat = avisaEsborrat(line);
        perPeca = apply(classifyReply(line, st, true), true, &restoreDone) != 0 || avisat;
        return true;
    });
}

} // namespace korvel
