/*
 * Builds the code-entry frame once, keeps it hidden, brings it up when an operation is refused and
 * passes the typed code on to the communicator. crea() has to run first, since the other methods
 * reach the frame through PBloqueig_ and find its edit by objectName. Accepting sends the code and
 * then a second command; cancelling marks the shared state as locked. Both end by emptying the
 * field and hiding the frame.
 */
#include "config/UnlockPanel.h"

#include "config/Colors.h"
#include "core/Context.h"
#include "core/Helpers.h"
#include "core/MessageDlg.h"
#include "core/State.h"
#include "core/ui/Ui.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>

namespace korvel {

// The extern declaration in the header is what gives this const external linkage; without that
// include a namespace-level const would be local to this file.
const QString kCodiProgramacioCurt =
    QString::fromUtf8(Tx::mark("\r\nCódigo de programación demasiado corto. Mínimo 4 caracteres\r\n"));

namespace {
const QColor kFonsBloqueig(0xFF, 0xFF, 0x75);
} // namespace

UnlockPanel::UnlockPanel(Context& ctx, QWidget* root) : ctx_(ctx), root_(root) {}

void UnlockPanel::crea()
{
    QWidget* area = ui(root_, QStringLiteral("PPantalles"));
    // A second call stops here: another frame would duplicate the object names that the lookups
    // rely on.
    if (!area || ui(root_, QStringLiteral("PBloqueig")))
        return;
    auto* p = new QFrame(area);
    p->setObjectName(QStringLiteral("PBloqueig"));
    p->setFrameShape(QFrame::Panel);
    p->setAutoFillBackground(true);
    colors::setBackground(p, kFonsBloqueig);
    const QSize mida(420, 210);
    // Centred once, from the area's size at this moment: in an 820 x 510 area the frame lands at
    // (200, 150). No layout moves it later.
    p->setGeometry(QRect(QPoint((area->width() - mida.width()) / 2, (area->height() - mida.height()) / 2), mida));

    auto* titol = new QLabel(QString::fromUtf8(Tx::mark(" CODIGO DE PROGRAMACION")), p);
    titol->setObjectName(QStringLiteral("LBloqueigTitol"));
    QFont f = titol->font();
    f.setBold(true);
    titol->setFont(f);
    titol->setGeometry(10, 8, 400, 22);
    auto* text = new QLabel(QString::fromUtf8(Tx::mark("El circuito está protegido y no se puede acceder a su "
                                                       "programación. Para desbloquear entre el código de "
                                                       "programación.")),
                            p);
    text->setObjectName(QStringLiteral("LBloqueigText"));
    text->setWordWrap(true);
    text->setGeometry(10, 36, 400, 60);
    auto* codi = new QLineEdit(p);
    codi->setObjectName(QStringLiteral("ECodiDesbloqueig"));
    codi->setEchoMode(QLineEdit::Password);
    codi->setAlignment(Qt::AlignCenter);
    // 42 is the character code of "*", shown in place of each typed character.
    codi->setStyleSheet(QStringLiteral("QLineEdit { background: #FFFF00; lineedit-password-character: 42; }"));
    codi->setGeometry(135, 104, 150, 26);
    auto* entrar = new QPushButton(QString::fromUtf8(Tx::mark("Entrar")), p);
    entrar->setObjectName(QStringLiteral("BBDesbloqueigAcceptar"));
    entrar->setGeometry(90, 156, 110, 30);
    auto* cancel = new QPushButton(QString::fromUtf8(Tx::mark("Cancelar")), p);
    cancel->setObjectName(QStringLiteral("BBDesbloqueigCancellar"));
    cancel->setGeometry(220, 156, 110, 30);
    // UnlockPanel is not a QObject, so this member stands in as receiver: when it is destroyed the
    // connections go too, and no lambda can run with a dangling this.
    QObject* ctxObj = &connexions_;
    QObject::connect(entrar, &QPushButton::clicked, ctxObj, [this] { BBDesbloqueigAcceptarClick(); });
    QObject::connect(cancel, &QPushButton::clicked, ctxObj, [this] { BBDesbloqueigCancellarClick(); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), p);
    // Escape cancels only while the focus is inside the frame; the default context would claim the
    // key for the whole window.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(esc, &QShortcut::activated, ctxObj, [this] { BBDesbloqueigCancellarClick(); });
    p->hide();
    PBloqueig_ = p;
}

void UnlockPanel::MostraDesbloqueig()
{
    alFront(root_, QStringLiteral("PEstat"));
    ctx_.status.setPanel(1, QString());
    if (auto* pb = ui<QProgressBar>(root_, QStringLiteral("PBEstat")))
        pb->hide();
    if (!PBloqueig_)
        return;
    auto* codi = PBloqueig_->findChild<QLineEdit*>(QStringLiteral("ECodiDesbloqueig"));
    if (codi)
        codi->clear();
    PBloqueig_->show();
    PBloqueig_->raise();
    if (codi)
        codi->setFocus();
}

void UnlockPanel::BBDesbloqueigAcceptarClick()
{
    if (!PBloqueig_)
        return;
    auto* codi = PBloqueig_->findChild<QLineEdit*>(QStringLiteral("ECodiDesbloqueig"));
    if (!codi)
        return;
    // Lengths 0 to 3 stop here with the panel still open and the text kept, so the user can
    // complete it: "123" is refused, "1234" goes on.
    if (codi->text().size() <= 3) {
        codi->setFocus();
        ElMeuMessageDlgTemps(kTitolAtencio, kCodiProgramacioCurt, DlgType::Error, mbOk, {kCerrar}, 5);
        return;
    }
    // The code goes to the communicator, which checks it; nothing of it is kept here.
    QString ordre = QStringLiteral("zq+cdp=") + codi->text();
    codi->clear();
    const QString comprovant = QString::fromUtf8(Tx::mark("\r\nComprobando el código de acceso ... \r\n"));
    const bool remot = ctx_.remot();
    // A remote session without a link sends nothing and shows no message; the panel just closes.
    if (!remot || ctx_.remoteLink) {
        // On the serial link the code goes out with no closing "\r".
        if (remot)
            ctx_.sendCommand(ordre);
        else
            ctx_.escriu_port(u'\r' + ordre);
        ElMeuMessageDlgTemps(kTitolAtencio, comprovant, DlgType::Information, mbOk, {kCerrar}, 1);
        ctx_.sendCommand(QStringLiteral("zq+INf"));
    }
    ordre.fill(u'*');
    PBloqueig_->hide();
}

void UnlockPanel::BBDesbloqueigCancellarClick()
{
    // Set before the frame is tested, so the state reads as locked even when there is no frame to
    // hide.
    ctx_.st.protegit = true;
    if (PBloqueig_) {
        if (auto* codi = PBloqueig_->findChild<QLineEdit*>(QStringLiteral("ECodiDesbloqueig")))
            codi->clear();
        PBloqueig_->hide();
    }
}

} // namespace korvel
