#include "doors/Portes.h"
#include "core/AvisLectura.h"
#include "doors/AccesCloud.h"
#include "cloud/CloudRecords.h"
#include "doors/PortesRules.h"
#include "core/Context.h"
#include "core/Helpers.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include "core/SerialLink.h"
#include "core/Tx.h"
#include "core/ui/Ui.h"
#include <QBitmap>
#include <QHash>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

namespace korvel {

namespace {
const QString kEvent = QStringLiteral("77000");

QRegion arrodonida(const QSize& s, int corner)
{
    QPainterPath p;
    p.addRoundedRect(QRectF(0, 0, s.width(), s.height()), corner / 2.0, corner / 2.0);
    return QRegion(p.toFillPolygon().toPolygon());
}
} // namespace

QPixmap imatgePorta(int index)
{
    static QHash<int, QPixmap> cache;
    if (cache.contains(index))
        return cache.value(index);
    QPixmap px(portes::kImatge, portes::kImatge);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    // Frame of the door, the door leaf opened by a fraction, and a state mark.
    const double obert[] = {0.0, 0.35, 1.0, 0.65, 0.0, 0.0};
    const QColor marca[] = {QColor(0x2E, 0x9B, 0x3A), QColor(0xE0, 0x8A, 0x00), QColor(0xC6, 0x28, 0x28),
                            QColor(0xE0, 0x8A, 0x00), QColor(0x60, 0x60, 0x60), QColor(0x90, 0x90, 0x90)};
    const int i = std::clamp(index, 0, 5);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 4));
    p.setBrush(QColor(0xF0, 0xF0, 0xF0));
    const QRectF marc(24, 10, 72, 100);
    p.drawRect(marc);
    const double ample = marc.width() * (1.0 - 0.7 * obert[i]);
    p.setBrush(i == 5 ? QColor(0xB0, 0xB0, 0xB0) : QColor(0x8D, 0x5A, 0x32));
    p.setPen(QPen(QColor(0x3A, 0x25, 0x14), 2));
    p.drawRect(QRectF(marc.left() + 3, marc.top() + 3, ample - 6, marc.height() - 6));
    p.setBrush(QColor(0xE8, 0xC5, 0x4A));
    p.drawEllipse(QPointF(marc.left() + ample - 14, marc.center().y()), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(marca[i]);
    p.drawEllipse(QPointF(100, 20), 11, 11);
    if (i == 4) {   // waiting: three dots
        p.setBrush(Qt::white);
        for (int k = -1; k <= 1; ++k)
            p.drawEllipse(QPointF(100 + k * 6, 20), 2, 2);
    }
    if (i == 5) {   // may not operate: a bar across the mark
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(QPointF(94, 20), QPointF(106, 20));
    }
    p.end();
    cache.insert(index, px);
    return px;
}

DoorButton::DoorButton(int porta, QWidget* parent) : QToolButton(parent)
{
    setObjectName(QStringLiteral("IPBoto%1").arg(porta));
    setProperty("Tag", porta);
    setFixedSize(portes::kImatge, portes::kImatge);
    setIconSize(QSize(portes::kImatge, portes::kImatge));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setImageIndex(0);
}

void DoorButton::setImageIndex(int i)
{
    index_ = i;
    setIcon(QIcon(imatgePorta(i)));
}

Portes::Portes(Context& ctx, CloudRecords& records, QWidget* panel) : QObject(panel), ctx_(ctx), rec_(records), panel_(panel)
{
    internet = [] { return ConnexioInternet(ProgramSettings::instance().value(QStringLiteral("InternetCheckUrl"))); };
    creaControls(panel);
    // The doors as their new controls show them: no state yet, the placeholder name.
    for (int i = 0; i < 4; ++i) {
        ctx_.st.paraulaPorta[i] = -1;
        ctx_.st.nomPorta[i] = QStringLiteral("Alies");
    }
    for (int i = 1; i <= 4; ++i)
        if (auto* b = qobject_cast<DoorButton*>(w(QStringLiteral("IPBoto%1").arg(i))))
            connect(b, &QToolButton::clicked, this, [this, i] { IPBotoClick(i); });
}

void Portes::creaControls(QWidget* panel)
{
    if (!panel || panel->findChild<DoorButton*>(QStringLiteral("IPBoto1")))
        return;
    panel->setGeometry(0, 0, portes::kPanelAmple, portes::kPanelAlt);
    for (int i = 1; i <= 4; ++i) {
        auto* b = new DoorButton(i, panel);
        b->hide();
        auto* nom = new QLabel(QString::fromUtf8(Tx::mark("Alies")), panel);
        nom->setObjectName(QStringLiteral("PBotoNom%1").arg(i));
        auto* estat = new QLabel(QString::fromUtf8(Tx::mark("Porta tancada")), panel);
        estat->setObjectName(QStringLiteral("PBoto%1").arg(i));
        for (QLabel* l : {nom, estat}) {
            l->setAlignment(Qt::AlignCenter);
            l->setAutoFillBackground(true);
            QPalette pal = l->palette();
            pal.setColor(QPalette::Window, l == nom ? QColor(0xC8, 0xDC, 0xF0) : QColor(0xE6, 0xE6, 0xE6));
            l->setPalette(pal);
            l->hide();
        }
        nom->resize(portes::kImatge, portes::kNomAlt);
        estat->resize(portes::kImatge, portes::kEstatAlt);
    }
    auto* ref = new QLabel(panel);
    ref->setObjectName(QStringLiteral("LRef"));
    ref->setGeometry(4, 4, 300, 18);
}

QWidget* Portes::w(const QString& name) const
{
    return panel_ ? panel_->findChild<QWidget*>(name) : nullptr;
}

bool Portes::llest() const
{
    return !ctx_.st.identConnectar.isEmpty() && !ctx_.st.CodiReg.isEmpty() && !ctx_.st.token.isEmpty();
}

void Portes::boxLectura()
{
    lecturaNuvolFallada(ctx_.st, ctx_.st.ErrorFirebase);
}

int Portes::AgafaNumBotons()
{
    if (!llest())
        return 0;
    ctx_.st.ErrorFirebase.clear();
    JValue v;
    if (!acces::llegeix(ctx_, rec_,
                        acces::cami({fixed("Users"), outside(ctx_.st.CodiReg), fixed("Modulos"),
                                     outside(ctx_.st.identConnectar), fixed("numButtonsEnabled")}),
                        v)) {
        boxLectura();
        return 0;
    }
    JValue m = JValue::object();
    m.set(QStringLiteral("numButtonsEnabled"), v);
    return portes::numBotonsDeModul(m);
}

QString Portes::AgafaBotonsMarcats()
{
    JValue v;
    if (!llest())
        return portes::marquesDeModul(v);
    if (!acces::llegeix(ctx_, rec_,
                        acces::cami({fixed("Users"), outside(ctx_.st.CodiReg), fixed("Modulos"),
                                     outside(ctx_.st.identConnectar)}),
                        v))
        boxLectura();
    return portes::marquesDeModul(v);
}

QString Portes::AgafaEstatPortes(const QString& porta)
{
    if (ctx_.st.identConnectar.isEmpty())
        return QString();
    ctx_.st.ErrorFirebase.clear();
    JValue v;
    if (!acces::llegeix(ctx_, rec_,
                        acces::cami({fixed("Equipments"), outside(ctx_.st.identConnectar), fixed("ButtonStatus"),
                                     outside(porta)}),
                        v)) {
        boxLectura();
        return QString();
    }
    QString estat = acces::textNode(v);
    if (estat.isEmpty()) {
        if (!acces::llegeix(ctx_, rec_,
                            acces::cami({fixed("Equipments"), outside(ctx_.st.identConnectar), fixed("OpenStatus")}), v)) {
            boxLectura();
            return QString();
        }
        estat = acces::textNode(v);
    }
    return estat;
}

void Portes::MostraPEstatPortes()
{
    if (!panel_ || maquetant_)
        return;
    for (int i = 1; i <= 4; ++i)
        if (QWidget* b = w(QStringLiteral("IPBoto%1").arg(i)); b && !b->isHidden())
            return;
    maquetant_ = true;
    const int n = AgafaNumBotons();
    const QString marques = n > 0 ? AgafaBotonsMarcats() : QStringLiteral("1,0,0,0");
    potObrir_ = false;
    if (llest()) {
        ctx_.st.ErrorFirebase.clear();
        JValue v;
        if (acces::llegeix(ctx_, rec_,
                           acces::cami({fixed("Equipments"), outside(ctx_.st.identConnectar), fixed("Users"),
                                        outside(ctx_.st.CodiReg)}),
                           v)) {
            bool ok = false;
            const bool b = boolText(acces::textNode(v), &ok);
            potObrir_ = ok && b;
        }
    }
    for (const portes::Lloc& l : portes::llocs(n, marques)) {
        auto* b = qobject_cast<DoorButton*>(w(QStringLiteral("IPBoto%1").arg(l.porta)));
        QWidget* nom = w(QStringLiteral("PBotoNom%1").arg(l.porta));
        QWidget* estat = w(QStringLiteral("PBoto%1").arg(l.porta));
        if (!b || !nom || !estat)
            continue;
        b->setImageIndex(potObrir_ ? 0 : 5);
        b->move(l.left, l.top);
        nom->move(l.left, l.nomTop);
        nom->setMask(arrodonida(nom->size(), 20));
        estat->move(l.left, l.estatTop);
        estat->setMask(arrodonida(estat->size(), 30));
        b->show();
        nom->show();
        estat->show();
    }
    maquetant_ = false;
}

void Portes::IPBotoClick(int porta)
{
    State& st = ctx_.st;
    if (clicant_ || porta < 1 || porta > 4)
        return;
    const QString n = QString::number(porta);
    if (!potObrir_) {
        if (!st.identConnectar.isEmpty())
            rec_.ActualitzaEventsRTDB(st.identConnectar, QStringLiteral("Usuario no habilitado"), kEvent);
        ElMeuMessageDlg(kTitolAtencio, QString::fromUtf8(Tx::mark("Usuario no habilitado")), DlgType::Error,
                        mbOk, {kAceptar});
        return;
    }
    auto noEnviada = [] {
        ElMeuMessageDlg(QString::fromUtf8(Tx::mark("ERROR")), QString::fromUtf8(Tx::mark("No se ha podido enviar la orden")),
                        DlgType::Error, mbOk, {kAceptar});
    };
    if (!ctx_.remot()) {
        // From the door's state, never from its caption (which is in the user's language).
        const QString ordre = portes::ordreSerie(st.paraulaPorta[porta - 1]);
        if (!ctx_.serial || !ctx_.serial->isOpen()) {
            noEnviada();
            return;
        }
        ctx_.enviaComanda(ordre + n);
        if (internet && internet()) {
            // The record is the cloud's: Spanish in every language.
            const QString text = (ordre.contains(QLatin1String("Obrir")) ? QStringLiteral("Orden de abrir")
                                                                        : QStringLiteral("Orden de cerrar"))
                                 + QStringLiteral("  ") + st.nomPorta[porta - 1];
            rec_.ActualitzaEventsRTDB(st.identConnectar, text, kEvent);
        }
        return;
    }
    clicant_ = true;
    const QString estat = AgafaEstatPortes(n);
    clicant_ = false;
    if (!ctx_.remote) {
        noEnviada();
        return;
    }
    ctx_.remote->Publica_MQTT(QStringLiteral("ssts/") + st.identConnectar + u'/' + st.CodiReg,
                              portes::ordreRemota(estat, porta));
}

void Portes::reinicia()
{
    for (int i = 1; i <= 4; ++i) {
        if (QWidget* b = w(QStringLiteral("IPBoto%1").arg(i)))
            b->hide();
        ctx_.st.paraulaPorta[i - 1] = 3;
        ctx_.st.nomPorta[i - 1].clear();
        if (auto* e = qobject_cast<QLabel*>(w(QStringLiteral("PBoto%1").arg(i)))) {
            e->setText(Tx::tr("Cerrado"));
            e->hide();
        }
        if (auto* nm = qobject_cast<QLabel*>(w(QStringLiteral("PBotoNom%1").arg(i)))) {
            nm->clear();
            nm->hide();
        }
    }
}

} // namespace korvel
