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
#include <QTime>
#include <QVBoxLayout>

namespace korvel {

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
    if (line.contains(QLatin1String("APayload")))
        return QColor(0x00, 0x00, 0xFF);
    if (line.contains(QLatin1String("AGE44")))
        return QColor(0x00, 0x80, 0x00);
    return QColor(0x00, 0x00, 0x00);
}

QList<LiniaLog> liniesLog(const QString& msg, const QString& stamp)
{
    QString s = msg;
    s.replace(QChar(0), QChar(1));
    QList<LiniaLog> out;
    auto add = [&](const QString& text) { out.append({text, colorLinia(text)}); };
    qsizetype start = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] != u'\r' && s[i] != u'\n')
            continue;
        if (i > start)
            add(stamp + u' ' + s.mid(start, i - start));
        start = i + 1;
    }
    if (s.size() - start > 1)
        add(stamp + u' ' + s.mid(start) + QLatin1String("   "));
    return out;
}

bool fontVermella(const QWidget* w)
{
    return w->palette().color(QPalette::ButtonText) == QColor(0xFF, 0x00, 0x00);
}

void posaColorFont(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::WindowText, c);
    w->setPalette(p);
}

static QColor vermell() { return QColor(0xFF, 0x00, 0x00); }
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
    REPortserie->setMaximumBlockCount(kLiniesLog);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(panel);
    layout->addWidget(REPortserie, 1);
    resize(529, 614);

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
    carregaFormulari(this);
    // "Borrar" and "Parar" as wide as their captions need in the language shown.
    textDeFormulari(this, [this] {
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
    posaColorFont(b, on ? vermell() : colorTextFinestra());
}

void TFInfo::Escriure_REPortserie(const QString& str)
{
    const QString stamp = horaActual().toString(QStringLiteral("hh:mm:ss.zzz"));
    {
        QMutexLocker lock(&mutex_);
        pendents_.push_back({str, stamp});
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
        afegeix(p.msg, p.stamp);
    }
}

void TFInfo::afegeix(const QString& msg, const QString& stamp)
{
    if (pausat())
        return;
    QList<LiniaLog> linies = liniesLog(msg, stamp);
    if (CBHexa->isChecked()) {
        linies.append({liniaHexa(msg, stamp), vermell()});
        linies.append({QStringLiteral(" "), vermell()});
    }
    // Only the lines the log keeps are laid out.
    if (linies.size() > kLiniesLog)
        linies.remove(0, linies.size() - kLiniesLog);
    QTextDocument* doc = REPortserie->document();
    QTextCursor c(doc);
    c.movePosition(QTextCursor::End);
    c.beginEditBlock();
    for (const LiniaLog& l : linies)
        afegeixLinia(c, l.text, l.color);
    c.endEditBlock();
    REPortserie->verticalScrollBar()->setValue(REPortserie->verticalScrollBar()->maximum());
}

void TFInfo::afegeixLinia(QTextCursor& c, const QString& text, const QColor& color)
{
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

bool TFInfo::commuta(QPushButton* b)
{
    const bool on = actiu(b);
    posaActiu(b, !on);
    return on;
}

void TFInfo::BEsborrarREportSerieClick()
{
    REPortserie->clear();
}

void TFInfo::BPararREportSerieClick()
{
    commuta(BPararREportSerie);
}

void TFInfo::BEnviarModulClick()
{
    if (serie())
        ctx_.escriu_port(QStringLiteral("\rmv=") + EEnviarModul->text() + QStringLiteral("\r"));
}

void TFInfo::BEnviarKorvelClick()
{
    if (serie() || ctx_.remot())
        ctx_.sendCommand(QStringLiteral("zq+") + EEnviarKorvel->text());
}

void TFInfo::BInfoClick()
{
    const bool wasRed = commuta(BInfo);
    if (serie())
        ctx_.sendCommand(wasRed ? QStringLiteral("zq+inf") : QStringLiteral("zq+Inf"));
}

void TFInfo::BGsmClick()
{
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
    posaActiu(BInfo, true);
}

bool TFInfo::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QWidget::event(e);
}

} // namespace korvel
