/*
 * Shows the account of the signed-in user and lets its alias, company, installer and reference be
 * changed. The widgets are built once, while FormActivate refills them from the shared State at
 * each show and fits the layout to whether there is a session token. Saving takes two steps: the
 * save button only opens the key panel, and accepting there compares the typed key with the one
 * stored in the cloud for that company, writes the record and only then updates State. Cloud calls
 * report failure through State's ErrorFirebase, which is therefore cleared before a call and read
 * after it. The signals mostraEstat and registre leave the next screen to whoever listens.
 */
#include "cloud/AccountWindow.h"
#include "cloud/CloudRecords.h"
#include "cloud/TFRegistre.h"
#include "core/Context.h"
#include "core/ui/FormTexts.h"
#include "core/MessageDlg.h"
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTextEdit>

namespace korvel {

namespace {
constexpr int kAmple = 600;
// Full height, with the key panel's strip included; FormActivate takes kClauAlt off it when nobody
// is signed in.
constexpr int kAlt = 470;
constexpr int kEsquerra = 150;   // side panel width
constexpr int kClauAlt = 50;     // key panel height
const QString kErrorClau = QStringLiteral("ERROR!!");
constexpr int kTancarAlt = 36;   // the close button's row

// Draws the picture in code, so no image file is needed: a rounded square with an 8 pixel margin
// (8 + 104 = 112 of 120) and three white strokes over it.
QPixmap imatgePrograma()
{
    QPixmap px(120, 120);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0xC6, 0x28, 0x28));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(8, 8, 104, 104), 18, 18);
    p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 30), QPointF(40, 90));
    p.drawLine(QPointF(40, 62), QPointF(80, 30));
    p.drawLine(QPointF(52, 54), QPointF(82, 90));
    return px;
}
// The eye of the key button.
QPixmap imatgeUll()
{
    QPixmap px(20, 14);
    px.fill(Qt::transparent);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath ull;
    ull.moveTo(1, 7);
    // A quadratic curve goes only halfway to its control point: from y 7 towards -3 it peaks at y
    // 2, and the lower one, towards 17, reaches 12. The outline thus stays inside the 14 pixel
    // height.
    ull.quadTo(10, -3, 19, 7);
    ull.quadTo(10, 17, 1, 7);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1.5));
    p.setBrush(Qt::white);
    p.drawPath(ull);
    p.setBrush(QColor(0x30, 0x30, 0x30));
    p.drawEllipse(QPointF(10, 7), 3, 3);
    return px;
}
} // namespace

TFAjuda::TFAjuda(Context& ctx, CloudRecords& records, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Tool), ctx_(ctx), rec_(records), main_(mainWindow)
{
    setObjectName(QStringLiteral("FAjuda"));
    setWindowTitle(Tx::mark("Acerca de"));
    setModal(false);
    build();
    // FormActivate derives the window height from this value, so it has to be set before the first
    // show.
    mida_pantalla = kAlt;
    carregaFormulari(this);
}

TFAjuda::~TFAjuda() = default;

// Creates and places the widgets by fixed coordinates and fills in no account data. What depends
// on the session (read-only fields, hidden buttons, final height, the close button's place) is
// left to FormActivate.
void TFAjuda::build()
{
    setFixedSize(kAmple, kAlt);
    auto* costat = new QFrame(this);
    costat->setObjectName(QStringLiteral("PLateral"));
    costat->setGeometry(0, 0, kEsquerra, kAlt);
    costat->setAutoFillBackground(true);
    QPalette pal = costat->palette();
    pal.setColor(QPalette::Window, QColor(0xE4, 0xE4, 0xE4));
    costat->setPalette(pal);
    auto* img = new QLabel(costat);
    img->setObjectName(QStringLiteral("IPrograma"));
    img->setPixmap(imatgePrograma());
    img->setGeometry(15, 20, 120, 120);
    BBRegistre_ = new QPushButton(Tx::mark("Registrar"), costat);
    BBRegistre_->setObjectName(QStringLiteral("BBRegistre"));
    BBRegistre_->setGeometry(15, 160, 120, 28);
    BBRegistre_->hide();
    connect(BBRegistre_, &QPushButton::clicked, this, [this] { BBRegistreClick(); });

    // Columns to the right of the side panel: labels start at 150 + 12 = 162, fields at 302, and
    // the fields are 600 - 302 - 14 = 284 wide, which leaves a 14 pixel right margin.
    const int x = kEsquerra + 12, xe = x + 140, ae = kAmple - xe - 14;
    // Adds one label and field row at height y and returns the field; the calls below step y by
    // 32.
    auto fila = [&](const char* etiqueta, const char* nom, int y) {
        auto* l = new QLabel(QString::fromUtf8(etiqueta), this);
        l->setGeometry(x, y + 3, 136, 20);
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nom));
        e->setGeometry(xe, y, ae, 24);
        return e;
    };
    EEMail_ = fila(Tx::mark("Correo electrónico: "), "EEMail", 14);
    // The address is only displayed: it stays read-only even when signed in, unlike the four
    // fields below it.
    EEMail_->setReadOnly(true);
    EEMail_->setFrame(false);
    EAlies_ = fila(Tx::mark("Alias: "), "EAlies", 46);
    EEmpresa_ = fila(Tx::mark("Empresa:"), "EEmpresa", 78);
    EInstal_ = fila(Tx::mark("Instalador: "), "EInstal", 110);
    ERef_ = fila(Tx::mark("Referencia:"), "ERef", 142);
    BBGuardarCanvis_ = new QPushButton(Tx::mark("Guardar cambios"), this);
    BBGuardarCanvis_->setObjectName(QStringLiteral("BBGuardarCanvis"));
    BBGuardarCanvis_->setGeometry(kAmple - 14 - 140, 176, 140, 28);
    connect(BBGuardarCanvis_, &QPushButton::clicked, this, [this] { BBGuardarCanvisClick(); });

    PMesdades_ = new QFrame(this);
    PMesdades_->setObjectName(QStringLiteral("PMesdades"));
    PMesdades_->setFrameShape(QFrame::StyledPanel);
    PMesdades_->setGeometry(x, 212, kAmple - x - 14, kClauAlt - 6);
    auto* lc = new QLabel(Tx::mark("Clave:"), PMesdades_);
    lc->setGeometry(8, 12, 60, 20);
    EPassword_ = new QLineEdit(PMesdades_);
    EPassword_->setObjectName(QStringLiteral("EPassword"));
    EPassword_->setEchoMode(QLineEdit::Password);
    EPassword_->setGeometry(70, 9, 170, 26);
    BBMostraClau_ = new QPushButton(PMesdades_);
    BBMostraClau_->setIcon(QIcon(imatgeUll()));
    BBMostraClau_->setObjectName(QStringLiteral("BBMostraClau"));
    BBMostraClau_->setGeometry(244, 9, 30, 26);
    // Uses pressed and released instead of clicked, so the key is readable only while the button
    // is held down.
    connect(BBMostraClau_, &QPushButton::pressed, this, [this] { BBMostraClauMouseDown(); });
    connect(BBMostraClau_, &QPushButton::released, this, [this] { BBMostraClauMouseUp(); });
    BBAcceptar_ = new QPushButton(Tx::mark("Aceptar"), PMesdades_);
    BBAcceptar_->setObjectName(QStringLiteral("BBAcceptar"));
    BBAcceptar_->setGeometry(PMesdades_->width() - 110, 8, 100, 28);
    connect(BBAcceptar_, &QPushButton::clicked, this, [this] { BBAcceptarClick(); });
    PMesdades_->hide();

    RELOPD_ = new QTextEdit(this);
    RELOPD_->setObjectName(QStringLiteral("RELOPD"));
    RELOPD_->setReadOnly(true);
    // Starts under the key panel, at 262, and is 470 - 212 - 50 - 12 - 36 = 160 high, which leaves
    // the bottom row free for the close button.
    RELOPD_->setGeometry(x, 212 + kClauAlt, kAmple - x - 14, kAlt - 212 - kClauAlt - 12 - kTancarAlt);
    BBTancar_ = new QPushButton(Tx::mark("Cerrar"), this);
    BBTancar_->setObjectName(QStringLiteral("BBTancar"));
    connect(BBTancar_, &QPushButton::clicked, this, &QDialog::close);
}

// Builds the notice as HTML at each call. The text is escaped before the tags are put round it, so
// quotes or angle brackets in a translation show as text and cannot break the markup.
QString avisProteccioDades()
{
    const auto p = [](const char* t) { return QStringLiteral("<p>") + Tx::of(t).toHtmlEscaped() + QStringLiteral("</p>"); };
    return QStringLiteral("<p><b>") + Tx::tr("Protección de datos").toHtmlEscaped() + QStringLiteral("</b></p>")
           + p(Tx::mark("Este programa guarda en este ordenador, en sus ajustes locales, el correo electrónico de su "
                        "cuenta y su contraseña cifrada, para iniciar la sesión al arrancar; \"Cerrar sesión\" los borra."))
           + p(Tx::mark("En la nube del programa se guardan su alias, su empresa, su instalador y su referencia, y el "
                        "registro de las acciones hechas con los equipos (quién, cuándo y qué), que su empresa puede consultar."));
}

void TFAjuda::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Must come before the move: it sets the final size, and the centring below uses half of that
    // size.
    FormActivate();
    if (main_)
        move(main_->geometry().center() - rect().center());
}

// Reloads the fields from State, so edits that were not saved are dropped when the window is shown
// again. The token alone decides whether the user counts as signed in.
void TFAjuda::FormActivate()
{
    const State& st = ctx_.st;
    PMesdades_->hide();
    EEMail_->setText(st.EmpresaEmail);
    EAlies_->setText(st.EmpresaNickname);
    EEmpresa_->setText(st.EmpresaNom);
    EInstal_->setText(st.EmpresaInstal);
    ERef_->setText(st.EmpresaRef);
    const bool signat = !st.token.isEmpty();
    for (QLineEdit* e : {EAlies_, EEmpresa_, EInstal_, ERef_})
        e->setReadOnly(!signat);
    BBGuardarCanvis_->setVisible(signat);
    // Registering is offered only to a signed-in user whose State holds no CodiReg yet.
    BBRegistre_->setVisible(signat && st.CodiReg.isEmpty());
    // Without a session the key panel's strip is closed up: the height goes from 470 to 420 and
    // the notice moves from 262 to 212. The close button follows the height, from y 430 to 380.
    const int alt = signat ? mida_pantalla : mida_pantalla - kClauAlt;
    setFixedSize(kAmple, alt);
    RELOPD_->move(RELOPD_->x(), signat ? 212 + kClauAlt : 212);
    RELOPD_->setHtml(avisProteccioDades());
    BBTancar_->setGeometry(kAmple - 14 - 100, alt - 12 - 28, 100, 28);
}

// Saves nothing yet: it opens the key panel with an empty field, and the work is done in
// BBAcceptarClick.
void TFAjuda::BBGuardarCanvisClick()
{
    EPassword_->clear();
    PMesdades_->raise();
    PMesdades_->show();
    EPassword_->setFocus();
}

void TFAjuda::errorBox(const QString& text)
{
    ElMeuMessageDlg(Tx::mark("ERROR"), text, DlgType::Error, mbOk, {kAceptar});
}

// Looks up the stored key for the company, installer and reference now typed in the fields, not
// for those in State. An empty result tells the caller that there is no such record.
QString TFAjuda::BuscaClauRTDB()
{
    State& st = ctx_.st;
    const QString fallo = QString::fromUtf8(Tx::mark("Se ha producido un fallo en la conexión a Internet"));
    // Without a token one sign-in is tried first; if there is still none, or the database client
    // cannot be set up, the lookup stops before any request.
    if (st.token.isEmpty())
        rec_.ConnexioFireBase();
    if (st.token.isEmpty() || !rec_.CheckAndCreateRealTimeDBClass()) {
        errorBox(fallo);
        return kErrorClau;
    }
    // An error left by an earlier call would otherwise be taken for a failure of this request.
    st.ErrorFirebase.clear();
    QString path, refusal;
    if (!camiClau(EEmpresa_->text(), EInstal_->text(), ERef_->text(), path, refusal))
        return QString();   // names no record: nothing is asked
    // Removes the double quotes round the reply, so that "abc123" with its quotes compares equal
    // to a typed abc123.
    const QString clau = rec_.GetSynchRTDB(path).remove(u'"');
    if (!st.ErrorFirebase.isEmpty()) {
        errorBox(st.ErrorFirebase + Tx::tr("\rCompruebe la conexión a internet"));
        return kErrorClau;
    }
    return clau;
}

// Runs the checks from cheap to costly: the ones on the fields come first and need no connection,
// then the key lookup, then the write. Each failed check returns at once, with State's account
// fields still unchanged.
void TFAjuda::BBAcceptarClick()
{
    State& st = ctx_.st;
    if (EEmpresa_->text().isEmpty()) {
        EEmpresa_->setFocus();
        errorBox(Tx::mark("El campo Empresa no puede estar vacío"));
        return;
    }
    const QString tecleja = EPassword_->text();
    if (tecleja.isEmpty()) {
        EPassword_->setFocus();
        errorBox(Tx::mark("El campo Clave no puede estar vacío"));
        return;
    }
    // Five characters are refused and six are accepted, as the message says.
    if (tecleja.size() <= 5) {
        EPassword_->setFocus();
        errorBox(Tx::mark("Clave demasiado corta. Mínimo 6 caracteres"));
        return;
    }
    const QString clau = BuscaClauRTDB();
    // No record fits the typed names, so the key panel closes and the focus returns to the company
    // field: the names need correcting, not the key.
    if (clau.isEmpty()) {
        EEmpresa_->setFocus();
        PMesdades_->hide();
        errorBox(Tx::mark("No existe esta empresa/instalador/referencia\rNo se pueden guardar los cambios"));
        return;
    }
    // Here the panel stays open with the typed text, so the user can try the key again.
    if (clau != tecleja) {
        EPassword_->setFocus();
        errorBox(Tx::mark("Clave errónea\rPor favor, entre la clave correcta"));
        return;
    }
    // Created at the first save and kept for later ones. It stays hidden, since only its update
    // method is used here.
    if (!registreRTDB_) {
        registreRTDB_ = std::make_unique<TFRegistre>(ctx_, rec_.client());
        registreRTDB_->hide();
    }
    st.ErrorFirebase.clear();
    // Takes the values straight from the fields; State still holds the old ones at this point.
    registreRTDB_->ActualitzaUsersRTDB(EEmpresa_->text(), EInstal_->text(), ERef_->text(), QString(), EAlies_->text(), false);
    if (!st.ErrorFirebase.isEmpty()) {
        EEmpresa_->setFocus();
        PMesdades_->hide();
        errorBox(st.ErrorFirebase);
        return;
    }
    // Copied only after the write succeeded, so a failed save leaves State with the previous
    // account data.
    st.EmpresaNickname = EAlies_->text();
    st.EmpresaNom = EEmpresa_->text();
    st.EmpresaInstal = EInstal_->text();
    st.EmpresaRef = ERef_->text();
    st.EmpresaClau = tecleja;
    PMesdades_->hide();
    EPassword_->clear();
    st.senseInternet = false;
    if (main_)
        main_->setWindowTitle(st.Titol + Tx::tr("        Registrado por: ") + QStringLiteral("    <") + st.EmpresaEmail + u'>');
    ElMeuMessageDlg(Tx::mark("INFORMACION"), Tx::mark("Los cambios realizados se han guardado correctamente"),
                    DlgType::Information, mbOk, {kAceptar});
    // The window closes before the signal goes out, so listeners run with the dialog already off
    // the screen.
    close();
    emit mostraEstat();
}

void TFAjuda::BBRegistreClick()
{
    // Hides first, so that this window is out of the way when the receiver of registre starts the
    // registration.
    hide();
    emit registre();
}

void TFAjuda::BBMostraClauMouseDown()
{
    EPassword_->setEchoMode(QLineEdit::Normal);
}

// Masks the key again as soon as the button is let go.
void TFAjuda::BBMostraClauMouseUp()
{
    EPassword_->setEchoMode(QLineEdit::Password);
}

} // namespace korvel
