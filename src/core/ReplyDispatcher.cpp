/*
 * Runs each reply through an ordered list of substring tests and acts on the first row that
 * matches, updating the shared state and waking the timer or hook that goes on with it. Serial
 * lines and broker messages share the tests, but a message may hold several lines, so it is
 * classified again after each carriage return is cut off. Several rows match only when state such
 * as espero, puntercamp or inf was set beforehand.
 */
#include "core/ReplyDispatcher.h"
#include "core/LogMask.h"

namespace korvel {

namespace {
// An erase reply naming one of these is refused by row 7 but can still match a later one: with
// espero "+91xx", the text "+91xx:Erased" reaches row 9.
bool hasErasedExcluded(const QString& t)
{
    static const char* excl[] = {"80xx", "91xx", "92xx", "93xx", "94xx", "96xx"};
    for (const char* e : excl)
        if (t.contains(QLatin1String(e)))
            return true;
    return false;
}
} // namespace

void ReplyDispatcher::lamp(const char* name, int& counter, int ticks)
{
    counter = ticks;
    if (ctx_.hooks.setLamp)
        ctx_.hooks.setLamp(QString::fromLatin1(name), true);
}

int ReplyDispatcher::dispatch(const QString& line)
{
    return classify(line, false);
}

// Rows in their order; `text` is what the tests look at. On the remote link the copy
// handed to a consumer is the first piece of the remaining text.
int ReplyDispatcher::classify(const QString& text, bool remote)
{
    State& st = ctx_.st;
    // Keeps the carriage return: "ab\rcd\r" gives "ab\r". Without one, indexOf yields -1 and the
    // piece is empty, which is why dispatchRemoteMessage appends a return first.
    const QString piece = remote ? text.left(text.indexOf(u'\r') + 1) : text;
    if (onEraseReply && (piece.contains(QLatin1String(":Erased")) || piece.contains(QLatin1String(":Protect"))))
        onEraseReply(piece);

    // 1: programming lock
    if (text.contains(QLatin1String(":Protect"))) {
        st.protegit = true;
        return 1;
    }
    // 2: firmware-update relay
    if (const int u = text.indexOf(QLatin1String("+U")); u >= 0) {
        // With no update time left the text is dropped here, without trying the later rows.
        if (st.tempsActu <= 0)
            return 0;
        st.tempsActu = 300;
        st.tempsllegir = 0;
        if (remote) {
            const int cr = text.indexOf(u'\r', u);
            st.StrCom = text.mid(u, cr < 0 ? -1 : cr - u);
        } else {
            st.StrCom = text.mid(u);
        }
        ctx_.call(ctx_.hooks.escriu_TCPActu);
        return 2;
    }
    // 3: version replies
    if (text.contains(QLatin1String("+ver:")) || text.contains(QLatin1String("+vEr:"))) {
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
        st.StrCom = piece;
        ctx_.TimerCircuit.setInterval(1);
        ctx_.TimerCircuit.setEnabled(true);
        return 3;
    }
    // 4: status poll reply
    if (text.contains(QLatin1String("+Inf:")) || (remote && text.contains(QLatin1String("+INf:")))) {
        st.tempsllegir = remote ? 1 : 100;
        st.llegir = false;
        st.llegirpag = false;
        // Lets row 10 accept status frames from now on; rows 6 and 7 clear it again.
        st.inf = true;
        st.protegit = false;
        return 4;
    }
    // 5: operators table
    if (st.espero == QLatin1String("+85xx") && text.contains(u':')) {
        st.tempsllegir = 100;
        st.StrCom = piece;
        if (!remote)
            st.vegades_espero = 6;
        if (st.circuittrobat)
            ctx_.call(ctx_.hooks.Llegir_LlistaOper);
        return 5;
    }
    // 6: factory restore done
    if (text.contains(QLatin1String("xxx:Initialized"))) {
        delay(5000);
        st.tempsllegir = 100;
        st.inf = false;
        st.camp_final = 0;
        ctx_.TimerGravar.setEnabled(false);
        ctx_.call(ctx_.hooks.BBLlegirClick);
        return 6;
    }
    // 7: table erase done
    if (text.contains(QLatin1String(":Erased")) && !hasErasedExcluded(text)) {
        st.tempsllegir = 100;
        st.inf = false;
        st.camp_final = 0;
        ctx_.TimerGravar.setEnabled(false);
        return 7;
    }
    // 8: full dump and table read
    if (text.contains(u'+') && text.contains(u':') && st.puntercamp == QLatin1String("xxx")) {
        st.tempsllegir = 100;
        st.StrCom = piece;
        if (!remote)
            st.vegades_espero = 6;
        ctx_.call(ctx_.hooks.Llegir_pantalla);
        return 8;
    }
    // 9: page read or write engine
    if (!st.espero.isEmpty() && text.contains(st.espero + u':')) {
        st.tempsllegir = 100;
        st.StrCom = piece;
        if (!remote)
            st.vegades_espero = 6;
        if (st.llegirpag)
            ctx_.TimerLlegir.setInterval(1);
        else
            ctx_.TimerGravar.setInterval(1);
        return 9;
    }
    // 10: status frame
    if (text.contains(QLatin1String("{#")) && st.inf) {
        st.tempsllegir = remote ? 5 : 100;
        st.StrCom = piece;
        ctx_.call(ctx_.hooks.Llegir_In);
        return 10;
    }
    return 0;
}

void ReplyDispatcher::dispatchRemoteMessage(const QString& message)
{
    State& st = ctx_.st;
    ctx_.Escriure_REPortserie(QStringLiteral("RebutIP= ") + amagaSecrets(message));
    lamp("ComLedRX", st.tempsRX, 2);
    QString rest = message;
    if (!rest.contains(u'\r'))
        rest.append(u'\r');
    // A lock reply anywhere in the message ends the handling: its other lines are not classified.
    if (rest.contains(QLatin1String(":Protect"))) {
        st.protegit = true;
        if (onEraseReply)
            onEraseReply(rest);
        return;
    }
    while (rest.contains(u'\r')) {
        st.vegades_espero = 10;
        // Must come before classify, because row 3 shortens this same interval to 1 and a later
        // assignment would undo that.
        ctx_.TimerCircuit.setInterval(5000);
        classify(rest, true);
        rest.remove(0, rest.indexOf(u'\r') + 1);
    }
}

} // namespace korvel
