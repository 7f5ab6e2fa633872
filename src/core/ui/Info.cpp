#include "core/ui/Info.h"
#include "core/Context.h"
#include "core/ui/FormTexts.h"
#include "core/Timing.h"
#include "core/Tx.h"

#include <QApplication>
#include <algorithm>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>
#include <QVBoxLayout>

namespace korvel {

// With the stamp "12:00:00.000", "RX: AB" gives "12:00:00.000 RX: 41 42". Without a separator,
// "ABC" gives the stamp, two blanks and "42 43". Two digits are a minimum: a character above FF
// takes as many as it needs.
QString liniaHexa(const QString& msg, const QString& stamp)
{
    QString out = stamp + u' ';
    const qsizetype sep = msg.indexOf(QLatin1String(": "));
    qsizetype from = 1;
    if (sep >= 0) {
        out += msg.left(sep + 1);
        from = sep + 2;
    }
    for (qsizetype i = from; i < msg.size(); ++i)
        out += u' ' + QString::number(msg[i].unicode(), 16).toUpper().rightJustified(2, u'0');
    return out;
}

QColor colorLinia(const QString& line)
{
    // Tested first, so a line holding both marks is blue.
    if (line.contains(QLatin1String("APayload")))
        return QColor(0x00, 0x00, 0xFF);
    if (line.contains(QLatin1String("AGE44")))
        return QColor(0x00, 0x80, 0x00);
    return QColor(0x00, 0x00, 0x00);
}

namespace {
// The pieces of a message that make log lines: every stretch before a CR or LF that is
// not empty, then a remainder of more than one character (`resta`).
template <typename F>
void trossos(QStringView s, F&& f)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'\r' && s[i] != u'\n')
            continue;
        if (i > start)
            f(start, i - start, false);
        start = i + 1;
    }
    if (s.size() - start > 1)
        f(start, s.size() - start, true);
}
} // namespace

QList<LiniaLog> liniesLog(const QString& msg, const QString& stamp)
{
    QString s = msg;
    s.replace(QChar(0), QChar(1));
    QList<LiniaLog> out;
    trossos(s, [&](qsizetype from, qsizetype n, bool resta) {
        QString text;
        text.reserve(stamp.size() + 1 + n + (resta ? 3 : 0));
        text += stamp;
        text += u' ';
        text += QStringView(s).mid(from, n);
        if (resta)
            text += QLatin1String("   ");
        const QColor c = colorLinia(text);
        out.append({std::move(text), c});
    });
    return out;
}

int nombreLiniesLog(QStringView msg)
{
    int n = 0;
    trossos(msg, [&](qsizetype, qsizetype, bool) { ++n; });
    return n;
}

bool fontVermella(const QWidget* w)
{
    return w->palette().color(QPalette::ButtonText) == QColor(0xFF, 0x00, 0x00);
}

// Sets both roles because buttons draw their caption with ButtonText and plain widgets with
// WindowText. fontVermella reads back only the first.
void posaColorFont(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

static QColor vermell() { return QColor(0xFF, 0x00, 0x00); }
// Taken from the application, not from the button, whose own palette may still hold the red.
static QColor colorTextFinestra() { return QApplication::palette().color(QPalette::WindowText); }

TFInfo::TFInfo(Context& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx)
{
    setObjectName(QStringLiteral("FInfo"));
    setWindowTitle(QString::fromUtf8(Tx::mark("Informació port sèrie i TCP")));
    setFont(QFont(QStringLiteral("Tahoma")));

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PInfo"));
    panel->setFixedHeight(73);

    auto edit = [&](const char* name, int x, int y, int w) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QLatin1String(name));
        e->setGeometry(x, y, w, 23);
        return e;
    };
    auto button = [&](const char* name, const char* caption, int x, int y, int w) {
        auto* b = new QPushButton(QString::fromUtf8(caption), panel);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, w, 25);
        b->setAutoDefault(false);
        return b;
    };
    // The send buttons as wide as their longer caption needs, with a margin each side.
    EEnviarModul = edit("EEnviarModul", 8, 8, 168);
    BEnviarModul = button("BEnviarModul", Tx::mark("Enviar al GSM"), 180, 7, 114);
    EEnviarKorvel = edit("EEnviarKorvel", 8, 41, 168);
    BEnviarKorvel = button("BEnviarKorvel", Tx::mark("Enviar al Korvel"), 180, 40, 114);
    BInfo = button("BInfo", "Info", 300, 7, 52);
    BGsm = button("BGsm", "Gsm", 356, 7, 52);
    BUart = button("BUart", "Uart", 412, 7, 52);
    BTest = button("BTest", "Test", 300, 40, 52);
    BEsborrarREportSerie = button("BEsborrarREportSerie", Tx::mark("Borrar"), 356, 40, 52);
    BPararREportSerie = button("BPararREportSerie", Tx::mark("Parar"), 412, 40, 52);
    CBHexa = new QCheckBox(QStringLiteral("Hexa"), panel);
    CBHexa->setObjectName(QStringLiteral("CBHexa"));
    CBHexa->setGeometry(470, 10, 56, 20);

    REPortserie = new QPlainTextEdit(this);
    REPortserie->setObjectName(QStringLiteral("REPortserie"));
    REPortserie->setReadOnly(true);
    REPortserie->setLineWrapMode(QPlainTextEdit::NoWrap);
    REPortserie->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    REPortserie->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Qt drops the oldest lines from the top once the limit is passed.
    REPortserie->setMaximumBlockCount(kLiniesLog);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(REPortserie, 1);
    resize(529, 614);

    // BTest and BEsborrarREportSerie are left out, as they only act and hold no state.
    for (QPushButton* b : {BInfo, BGsm, BUart, BPararREportSerie})
        posaActiu(b, false);

    connect(BEsborrarREportSerie, &QPushButton::clicked, this, &TFInfo::BEsborrarREportSerieClick);
    connect(BPararREportSerie, &QPushButton::clicked, this, &TFInfo::BPararREportSerieClick);
    connect(BEnviarModul, &QPushButton::clicked, this, &TFInfo::BEnviarModulClick);
    connect(BEnviarKorvel, &QPushButton::clicked, this, &TFInfo::BEnviarKorvelClick);
    connect(BInfo, &QPushButton::clicked, this, &TFInfo::BInfoClick);
    connect(BGsm, &QPushButton::clicked, this, &TFInfo::BGsmClick);
    connect(BUart, &QPushButton::clicked, this, &TFInfo::BUartClick);
    connect(BTest, &QPushButton::clicked, this, &TFInfo::BTestClick);
    // Has to come before textDeFormulari, whose function runs at once and measures the captions in
    // the language shown.
    carregaFormulari(this);
    // "Borrar" and "Parar" as wide as their captions need in the language shown.
    textDeFormulari(this, [this] {
        // The first button stays where it is, so repeated runs do not drift. With short captions
        // both keep 52 and the second lands at 356 + 52 + 4 = 412, its design place; if the first
        // needs 80, the second moves to 440.
        int x = BEsborrarREportSerie->x();
        for (QPushButton* b : {BEsborrarREportSerie, BPararREportSerie}) {
            const int marge = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
            const int w = std::max(52, b->fontMetrics().horizontalAdvance(b->text()) + 2 * marge + 4);
            b->setGeometry(x, b->y(), w, b->height());
            x += w + 4;
        }
    });
}

bool TFInfo::pausat() const
{
    return actiu(BPararREportSerie);
}

bool TFInfo::actiu(const QPushButton* b) const
{
    return actius_.contains(b);
}

void TFInfo::posaActiu(QPushButton* b, bool on)
{
    if (on)
        actius_.insert(b);
    else
        actius_.remove(b);
    pausat_ = actius_.contains(BPararREportSerie);
    posaColorFont(b, on ? vermell() : colorTextFinestra());
}

void TFInfo::Escriure_REPortserie(const QString& str)
{
    const qint64 instant = monotonicMs();
    // On the window's thread with nothing handed over before: straight in.
    if (nPendents_.load(std::memory_order_acquire) == 0 && QThread::currentThread() == thread()) {
        afegeix(str, instant);
        return;
    }
    {
        QMutexLocker lock(&mutex_);
        pendents_.push_back({str, instant});
        nPendents_.fetch_add(1, std::memory_order_release);
    }
    if (QThread::currentThread() == thread())
        buida();
    else
        QMetaObject::invokeMethod(this, &TFInfo::buida, Qt::QueuedConnection);
}

// Shows every waiting message in the order they came (window thread only).
void TFInfo::buida()
{
    for (;;) {
        Pendent p;
        {
            QMutexLocker lock(&mutex_);
            if (pendents_.empty())
                return;
            p = std::move(pendents_.front());
            pendents_.pop_front();
        }
        afegeix(p.msg, p.instant);
        nPendents_.fetch_sub(1, std::memory_order_release);
    }
}

void TFInfo::afegeix(const QString& msg, qint64 instant)
{
    if (pausat_)
        return;
    const bool hexa = CBHexa->isChecked();
    if (!isVisible()) {
        guarda(msg, instant, hexa);
        return;
    }
    mostraGuardats();
    insereix(liniesDe(msg, instant, hexa));
}

QList<LiniaLog> TFInfo::liniesDe(const QString& msg, qint64 instant, bool hexa) const
{
    const QString stamp = timeOfDay(instant).toString(QStringLiteral("hh:mm:ss.zzz"));
    QList<LiniaLog> linies = liniesLog(msg, stamp);
    if (hexa) {
        linies.append({liniaHexa(msg, stamp), vermell()});
        linies.append({QStringLiteral(" "), vermell()});
    }
    return linies;
}

void TFInfo::guarda(const QString& msg, qint64 instant, bool hexa)
{
    // The same message again (a repeated reply) has the same lines.
    if (msg.constData() != darrerGuardat_.constData() || msg.size() != darrerGuardat_.size()) {
        darrerGuardat_ = msg;
        liniesDarrer_ = nombreLiniesLog(msg);
    }
    const int n = liniesDarrer_ + (hexa ? 2 : 0);
    if (n == 0)
        return;
    guardats_.push_back({msg, instant, n, hexa});
    liniesGuardades_ += n;
    // The oldest messages go as whole as they can; the oldest kept may lose its first lines.
    while (liniesGuardades_ > kLiniesLog) {
        const int restants = guardats_.front().linies - saltades_;
        if (liniesGuardades_ - restants >= kLiniesLog) {
            liniesGuardades_ -= restants;
            guardats_.pop_front();
            saltades_ = 0;
        } else {
            saltades_ += liniesGuardades_ - kLiniesLog;
            liniesGuardades_ = kLiniesLog;
        }
    }
}

void TFInfo::mostraGuardats()
{
    if (guardats_.empty())
        return;
    QList<LiniaLog> linies;
    linies.reserve(liniesGuardades_);
    for (const Guardat& g : guardats_) {
        QList<LiniaLog> l = liniesDe(g.msg, g.instant, g.hexa);
        const qsizetype salt = &g == &guardats_.front() ? saltades_ : 0;
        linies.append(l.mid(salt));
    }
    guardats_.clear();
    liniesGuardades_ = 0;
    saltades_ = 0;
    // A ring as long as the log replaces what it held.
    if (linies.size() >= kLiniesLog)
        REPortserie->clear();
    insereix(linies);
}

void TFInfo::insereix(const QList<LiniaLog>& totes)
{
    // Only the lines the log keeps are laid out.
    const qsizetype salt = std::max<qsizetype>(0, totes.size() - kLiniesLog);
    QTextDocument* doc = REPortserie->document();
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    c.beginEditBlock();
    for (qsizetype i = salt; i < totes.size(); ++i)
        afegeixLinia(c, totes[i].text, totes[i].color);
    c.endEditBlock();
    REPortserie->verticalScrollBar()->setValue(REPortserie->verticalScrollBar()->maximum());
}

void TFInfo::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    mostraGuardats();
}

void TFInfo::afegeixLinia(QTextCursor& c, const QString& text, const QColor& color)
{
    // An empty document already has one block; starting another would leave a blank first line.
    if (!REPortserie->document()->isEmpty())
        c.insertBlock();
    QTextCharFormat f;
    f.setForeground(color);
    c.insertText(text, f);
}

bool TFInfo::serie() const
{
    return ctx_.st.connex_remota.isEmpty();
}

// The return value is the state before the press, which the handlers use to choose between the on
// and the off command.
bool TFInfo::commuta(QPushButton* b)
{
    const bool on = actiu(b);
    posaActiu(b, !on);
    return on;
}

void TFInfo::BEsborrarREportSerieClick()
{
    guardats_.clear();
    liniesGuardades_ = 0;
    saltades_ = 0;
    REPortserie->clear();
}

void TFInfo::BPararREportSerieClick()
{
    commuta(BPararREportSerie);
}

void TFInfo::BEnviarModulClick()
{
    // The command goes straight to the port, enclosed in carriage returns, and nothing is sent
    // while a remote connection is set.
    if (serie())
        ctx_.escriu_port(QStringLiteral("\rmv=") + EEnviarModul->text() + QStringLiteral("\r"));
}

void TFInfo::BEnviarKorvelClick()
{
    // Unlike the other command buttons, this one also sends when the context reports remot().
    if (serie() || ctx_.remot())
        ctx_.sendCommand(QStringLiteral("zq+") + EEnviarKorvel->text());
}

void TFInfo::BInfoClick()
{
    // The button flips even when no command can be sent. As activating the window turns it on, the
    // next press normally sends "zq+inf".
    const bool wasRed = commuta(BInfo);
    if (serie())
        ctx_.sendCommand(wasRed ? QStringLiteral("zq+inf") : QStringLiteral("zq+Inf"));
}

void TFInfo::BGsmClick()
{
    // The same command goes out in both directions, so the former state is not needed.
    commuta(BGsm);
    if (serie())
        ctx_.sendCommand(QStringLiteral("zq+Sgsm"));
}

void TFInfo::BUartClick()
{
    const bool wasRed = commuta(BUart);
    if (serie())
        ctx_.sendCommand(wasRed ? QStringLiteral("zq+Nuar") : QStringLiteral("zq+Suar"));
}

void TFInfo::BTestClick()
{
    if (serie())
        ctx_.sendCommand(QStringLiteral("zq+POL"));
}

void TFInfo::FormActivate()
{
    // Only marks the button; no command is sent.
    posaActiu(BInfo, true);
}

bool TFInfo::event(QEvent* e)
{
    // Happens on each activation, so returning to the window turns Info on again even if it was
    // switched off before.
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

} // namespace korvel
