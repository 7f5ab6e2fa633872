#include "cloud/TFRegistre.h"

#include "cloud/CloudClient.h"
#include "core/CloudPath.h"
#include "cloud/CloudRecords.h"
#include "cloud/Json.h"
#include "core/Context.h"
#include "core/ui/FormTexts.h"
#include "core/LocalSettings.h"
#include "core/MessageDlg.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QToolButton>

namespace korvel {

namespace {

// Marked for translation but kept in Spanish; Tx::of() is applied where the client's error detail
// is appended.
constexpr const char* kErrorBD = Tx::mark("Error de acceso a la base de datos: ");
const QString kErrorRTDB = QString::fromUtf8(Tx::mark("Error de acceso a RealTime DataBase"));
const QString kErrorConnexio = QString::fromUtf8(Tx::mark("¡ ERROR !\rError de conexión con el servidor: \rCompruebe la conexión a internet"));
constexpr const char* kHint = Tx::mark("Para acceder remotamente al circuito es necesario tenerlo identificando con el nombre de empresa y el instalador correctos");

// The box translates `msg` when it is one of the window's texts (ErrorFirebase keeps them
// in Spanish); texts joined from parts come translated.
void caixa(const QString& msg, DlgType t)
{
    ElMeuMessageDlg(QString(), msg, t, mbOk, {});
}

void caixaError(const QString& msg)
{
    // The parts are translated before they are joined, because the box recognises whole texts and
    // not a combination of them.
    caixa(Tx::tr("¡ ERROR !\r") + Tx::of(msg) + u'\r', DlgType::Error);
}

// Masked fields show "*" for every character.
class AsteriscStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* o, const QWidget* w, QStyleHintReturn* r) const override
    {
        if (hint == QStyle::SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, o, w, r);
    }
};

// The eye of the show-text buttons.
QIcon iconaUll()
{
    QPixmap pm(20, 14);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.4));
    p.drawEllipse(QRectF(1, 2, 18, 10));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(7, 4, 6, 6));
    return QIcon(pm);
}

// Ties the wait cursor to a scope, so each early return of the click handlers restores it. Qt
// stacks override cursors, which requires one restore for each set.
struct Cursor {
    Cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Cursor() { QApplication::restoreOverrideCursor(); }
};

// The JSON text of a record for the monitor log, membership keys masked.
QString textLog(const JValue& obj)
{
    // Works on a copy so the record being sent keeps its real keys. The prefix test catches
    // KeyCom, KeyInstaller and KeyReference, at the top level of the record.
    JValue copy = obj;
    for (auto& [n, v] : copy.members)
        if (n.startsWith(QLatin1String("Key")))
            v = JValue::str(QStringLiteral("*"));
    return QString::fromUtf8(copy.toJson());
}

} // namespace

// Maps the service's error codes to the window's texts by searching inside the message, since a
// code may come with more words. Unknown text is returned unchanged, which lets callers still find
// kFalloConexio in it.
QString textErrorCompte(const QString& e, bool signUp)
{
    // INVALID_LOGIN_CREDENTIALS does not tell a wrong password from an unknown address. It is
    // taken as not registered, so BActivarClick() goes on to sign up, and an EMAIL_EXISTS answer
    // there reveals that the password was wrong.
    if (e.contains(QLatin1String("EMAIL_NOT_FOUND")) || e.contains(QLatin1String("INVALID_LOGIN_CREDENTIALS")))
        return kNoRegistrat;
    if (e.contains(QLatin1String("INVALID_EMAIL")))
        return kEmailIncorrecte;
    if (e.contains(QLatin1String("INVALID_PASSWORD")))
        return kContrasenyaInvalida;
    if (e.contains(QLatin1String("TOO_MANY_ATTEMPTS_TRY_LATER")))
        return kMassaIntents;
    if (!signUp && e.contains(QLatin1String("USER_DISABLED")))
        return kInhabilitat;
    // A sign-up after an ambiguous sign-in refusal: the account exists, so the password was wrong.
    if (signUp && e.contains(QLatin1String("EMAIL_EXISTS")))
        return kContrasenyaInvalida;
    return e;
}

TFRegistre::TFRegistre(Context& ctx, CloudClient& client, QWidget* parent)
    : QDialog(parent), ctx_(ctx), client_(client)
{
    setObjectName(QStringLiteral("FRegistre"));
    setWindowTitle(Tx::mark("Formulario de registro"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowTitleHint);
    // The controls have to exist before carregaFormulari() receives the dialog.
    build();
    carregaFormulari(this);
}

void TFRegistre::build()
{
    setFixedSize(560, 390);
    const int xl = 20, xe = 190, we = 250, h = 24;
    int y = 20;
    // Adds one label and field row and moves y down by 40, so the order of the calls below is the
    // order on screen. A max of 0 leaves Qt's own length limit in place.
    auto fila = [&](const QString& nom, const char* etiqueta, bool obligatori, int max, bool mascara) {
        auto* l = new QLabel(QString::fromUtf8(etiqueta), this);
        // The label takes the field's name with its first letter replaced: "EEmpresa" gives
        // "LEmpresa".
        l->setObjectName(QStringLiteral("L") + nom.mid(1));
        l->setGeometry(xl, y + 3, 165, h);
        auto* e = new QLineEdit(this);
        e->setObjectName(nom);
        e->setGeometry(xe, y, we, h);
        if (max > 0)
            e->setMaxLength(max);
        if (mascara) {
            auto* st = new AsteriscStyle;
            // setStyle() does not take ownership, so the field is made the parent and deletes the
            // style with itself.
            st->setParent(e);
            e->setStyle(st);
            e->setEchoMode(QLineEdit::Password);
        }
        if (obligatori) {
            auto* m = new QLabel(QStringLiteral("(*)"), this);
            m->setGeometry(xe + we + 6, y + 3, 24, h);
        }
        y += 40;
        return e;
    };
    EEMail = fila(QStringLiteral("EEMail"), Tx::mark("CORREO ELECTRONICO:"), true, 0, false);
    EPassword = fila(QStringLiteral("EPassword"), Tx::mark("CONTRASEÑA: "), true, 20, true);
    // Taken after two rows: y is 100, so the sign-in panel starts at 94, just under the password
    // field, and leaves the e-mail and password rows usable in both views.
    const int yPanel = y - 6;
    ENickname = fila(QStringLiteral("ENickname"), Tx::mark("ALIAS: "), false, 0, false);
    EEmpresa = fila(QStringLiteral("EEmpresa"), Tx::mark("EMPRESA: "), true, 20, false);
    EInstal = fila(QStringLiteral("EInstal"), Tx::mark("INSTALADOR: "), false, 20, false);
    ERef = fila(QStringLiteral("ERef"), Tx::mark("REFERENCIA: "), false, 0, false);
    EClau = fila(QStringLiteral("EClau"), Tx::mark("CLAVE:"), true, 20, true);
    for (QLineEdit* e : {EEMail, ENickname, EInstal, ERef, EClau})
        e->setToolTip(QString::fromUtf8(kHint));

    auto ull = [&](const QString& nom, QLineEdit* camp) {
        auto* b = new QToolButton(this);
        b->setObjectName(nom);
        b->setIcon(iconaUll());
        b->setGeometry(xe + we + 32, camp->y(), 28, h);
        b->installEventFilter(this);
        // Pressing shows the text; it is masked again when the pointer leaves the button, in
        // eventFilter(), and not on release.
        connect(b, &QToolButton::pressed, this, [camp] { camp->setEchoMode(QLineEdit::Normal); });
        return b;
    };
    BBMostraPassword = ull(QStringLiteral("BBMostraPassword"), EPassword);
    BBMostraClau = ull(QStringLiteral("BBMostraClau"), EClau);

    BActivar = new QPushButton(Tx::mark("Nuevo usuario"), this);
    BActivar->setObjectName(QStringLiteral("BActivar"));
    BActivar->setGeometry(xe, y, 150, 30);
    connect(BActivar, &QPushButton::clicked, this, &TFRegistre::BActivarClick);

    auto* nota = new QLabel(Tx::mark("(*) Campos obligatorios"), this);
    nota->setObjectName(QStringLiteral("LObligatoris"));
    nota->setGeometry(xl, height() - 34, 300, h);

    // Created after the fields, so it stacks above them, and its filled background hides the
    // registration rows while it is shown.
    PIniciaSessio = new QFrame(this);
    PIniciaSessio->setObjectName(QStringLiteral("PIniciaSessio"));
    PIniciaSessio->setAutoFillBackground(true);
    // After seven rows y is 300, so the height is 300 + 36 - 94 = 242 and the panel ends at 336,
    // below the BActivar button it must cover.
    PIniciaSessio->setGeometry(0, yPanel, width(), y + 36 - yPanel);
    BIniciaSessio = new QPushButton(Tx::mark("Iniciar sesión"), PIniciaSessio);
    BIniciaSessio->setObjectName(QStringLiteral("BIniciaSessio"));
    BIniciaSessio->setGeometry(xe, 20, 150, 30);
    BIniciaSessio->setDefault(true);
    connect(BIniciaSessio, &QPushButton::clicked, this, &TFRegistre::BIniciaSessioClick);
    LNovaContrasenya = new QLabel(Tx::mark("<a href=\"#\">¿Olvidó la contraseña?</a>"), PIniciaSessio);
    LNovaContrasenya->setObjectName(QStringLiteral("LNovaContrasenya"));
    LNovaContrasenya->setGeometry(xe, 64, 250, h);
    connect(LNovaContrasenya, &QLabel::linkActivated, this, [this] { LNovaContrasenyaClick(); });
    BNouUsuari = new QPushButton(Tx::mark("Nuevo usuario"), PIniciaSessio);
    BNouUsuari->setObjectName(QStringLiteral("BNouUsuari"));
    BNouUsuari->setGeometry(xe, 110, 150, 30);
    connect(BNouUsuari, &QPushButton::clicked, this, &TFRegistre::BNouUsuariClick);
    nota->raise();
}

// Switches views by showing or hiding the covering panel. The default button moves with it, so
// Enter triggers the action the user can see.
void TFRegistre::setVistaIniciSessio(bool on)
{
    PIniciaSessio->setVisible(on);
    BIniciaSessio->setDefault(on);
    BActivar->setDefault(!on);
}

bool TFRegistre::vistaIniciSessio() const
{
    // isHidden() reports the panel's own setting, whereas isVisible() would be false in either
    // view until the dialog itself is shown.
    return !PIniciaSessio->isHidden();
}

bool TFRegistre::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::Leave) {
        if (o == BBMostraPassword)
            EPassword->setEchoMode(QLineEdit::Password);
        else if (o == BBMostraClau)
            EClau->setEchoMode(QLineEdit::Password);
    }
    // The event is passed on, so the button still handles its own Leave.
    return QDialog::eventFilter(o, e);
}

void TFRegistre::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (parentWidget())
        move(parentWidget()->geometry().center() - rect().center());
    FormActivate();
}

// Runs at each show and clears the company, installer, reference and key. E-mail, password and
// alias are kept, which lets Execute() fill in the first two before the dialog opens.
void TFRegistre::FormActivate()
{
    for (QLineEdit* e : {EEmpresa, EInstal, ERef, EClau})
        e->clear();
    (EEMail->text().isEmpty() ? EEMail : EEmpresa)->setFocus();
}

void TFRegistre::BNouUsuariClick()
{
    FormActivate();
    setVistaIniciSessio(false);
}

void TFRegistre::LNovaContrasenyaClick()
{
    if (EEMail->text().isEmpty()) {
        caixa(Tx::mark("¡ ATENCION !\rPara pedir la contraseña debe entrar el Correo electrónico\r"), DlgType::Warning);
        return;
    }
    ResetPasswordFirebase(EEMail->text());
}

// Both outcomes are told to the user here and ErrorFirebase is not touched, so a failed mail does
// not affect the sign-in steps.
void TFRegistre::ResetPasswordFirebase(const QString& email)
{
    QString error;
    if (client_.sendPasswordReset(email, error))
        caixa(Tx::tr("¡ ATENCION !\rSe ha enviado un mensaje a %1 para restablecer la contraseña").arg(email),
              DlgType::Information);
    else
        caixa(Tx::tr("¡ ERROR !\rNo se podido enviar un mensaje a %1 para restablecer la contraseña").arg(email),
              DlgType::Information);
}

// Publishes the session: CodiReg and token are the fields Portes::llest() tests for a signed-in
// user. Called once the company step has succeeded as well.
void TFRegistre::signat()
{
    ctx_.st.token = client_.token();
    ctx_.st.CodiReg = client_.uid();
}

// Undoes a sign-in on the client and in State together, so neither is left with half a session. It
// does not clear ErrorFirebase, which callers still need for their message.
void TFRegistre::rebutjat()
{
    client_.signOut();
    ctx_.st.token.clear();
    ctx_.st.CodiReg.clear();
}

// Accepts a session when the credentials, the registration and the verified e-mail all hold. It
// shows no box and does not fill in token or CodiReg; success is an empty ErrorFirebase, and
// signat() follows later.
void TFRegistre::LoginFirebase(const QString& email, const QString& password)
{
    State& st = ctx_.st;
    st.ErrorFirebase.clear();
    QString error;
    if (!client_.signIn(email, password, error)) {
        rebutjat();
        st.ErrorFirebase = textErrorCompte(error, false);
        return;
    }
    if (!client_.registered()) {
        st.ErrorFirebase = kNoRegistrat;
    } else {
        const bool verified = accountVerified(client_, error);
        // Tested before the verified flag, so that a lost connection is not reported as an
        // unverified e-mail.
        if (!error.isEmpty() && error.contains(kFalloConexio))
            st.ErrorFirebase = error;
        else if (!verified)
            st.ErrorFirebase = kNoVerificat;
    }
    // The client may already hold a session at this point, so a refusal for any of the reasons
    // above has to sign it out.
    if (!st.ErrorFirebase.isEmpty())
        rebutjat();
}

void TFRegistre::AltaNouUsuariFirebase(const QString& email, const QString& password)
{
    State& st = ctx_.st;
    st.ErrorFirebase.clear();
    QString error;
    // The short circuit matters: the verification mail is requested only after the account has
    // been created.
    if (!client_.signUp(email, password, error) || !client_.sendEmailVerification(error)) {
        rebutjat();
        st.ErrorFirebase = textErrorCompte(error, true);
        caixaError(st.ErrorFirebase);
        return;
    }
    caixa(Tx::tr("¡ ATENCION !\rSe ha enviado un mensaje a %1 para su verificación\rSiga las instrucciones que se "
                 "indican, y después vuelva a pulsar \"Nuevo Usuario\"\r\r¡ IMPORTANTE !\rSi abandona esta pantalla "
                 "antes de verificar el correo, se perderán los datos introducidos")
              .arg(email),
          DlgType::Information);
    // Asked after the box that tells the user to confirm the mail, so a user who has done so by
    // then continues without pressing the button again.
    const bool verified = accountVerified(client_, error);
    if (!verified) {
        // No second box: the form stays open with its data, and the next press of the button finds
        // the account through LoginFirebase().
        st.ErrorFirebase = kNoVerificat;
        rebutjat();
    }
}

bool TFRegistre::CheckAndCreateRealTimeDBClass()
{
    // Creates nothing; it is the precondition that llegeix() and patch() test before they use the
    // client.
    if (client_.authenticated() && client_.config().databaseConfigured())
        return true;
    ctx_.st.ErrorFirebase = kErrorRTDB;
    return false;
}

// Returns a node's text. Empty stands for a missing node as well as a failed read, so callers that
// must tell them apart look at ErrorFirebase or existeix. ErrorFirebase is not cleared here, which
// lets a caller make several reads and test once at the end.
QString TFRegistre::llegeix(const QString& path, bool* existeix)
{
    if (existeix)
        *existeix = false;
    if (!CheckAndCreateRealTimeDBClass())
        return QString();
    JValue v;
    QString error;
    if (!client_.get(GetRTDBPath(path), {}, v, error)) {
        ctx_.st.ErrorFirebase = Tx::of(kErrorBD) + error;
        return QString();
    }
    // Stays false after a failed read, because the returns above come first.
    if (existeix)
        *existeix = !v.isNull();
    if (v.kind == JValue::String || v.kind == JValue::Number || v.kind == JValue::Bool)
        return v.text;
    QString t = memberText(v);
    t.remove(u'"');
    return t;
}

// Builds the path of a leaf at the deepest level given. For "Key" it ends in KeyCom under the
// company, KeyInstaller under the installer or KeyReference under the reference. A reference needs
// an installer, which BActivarClick() checks beforehand. When buildPath() refuses a part, the
// reason goes to ErrorFirebase.
bool TFRegistre::camiRegistre(const QString& empresa, const QString& instal, const QString& ref,
                              const QString& fulla, QString& path)
{
    QString error;
    bool ok;
    if (instal.isEmpty() && ref.isEmpty())
        ok = buildPath({fixed("Companies"), outside(empresa), fixed(fulla + QStringLiteral("Com"))}, path, error);
    else if (!ref.isEmpty())
        ok = buildPath({fixed("Companies"), outside(empresa), fixed("Installers"), outside(instal), fixed("References"),
                        outside(ref), fixed(fulla + QStringLiteral("Reference"))}, path, error);
    else
        ok = buildPath({fixed("Companies"), outside(empresa), fixed("Installers"), outside(instal),
                        fixed(fulla + QStringLiteral("Installer"))}, path, error);
    if (!ok)
        ctx_.st.ErrorFirebase = error;
    return ok;
}

// Loads the company data of the signed-in user into State. ErrorFirebase must be empty on entry,
// because an older error would stop it after the role check.
void TFRegistre::BuscaEmpresaUsersRTDB()
{
    State& st = ctx_.st;
    st.EmpresaNom.clear();
    st.EmpresaInstal.clear();
    st.EmpresaRef.clear();
    st.EmpresaClau.clear();
    QString usuari;
    if (!buildPath({fixed("Users"), outside(client_.uid())}, usuari, st.ErrorFirebase))
        return;
    st.EmpresaNom = llegeix(usuari + QStringLiteral("/companyKey"));
    const QString role = llegeix(usuari + QStringLiteral("/role"));
    if (role.contains(QLatin1String("usuario")))
        st.ErrorFirebase = kNoInstalador;
    // A user record without a company returns with no error; callers recognise that case by the
    // empty EmpresaNom and ask for the missing data.
    if (st.EmpresaNom.isEmpty() || !st.ErrorFirebase.isEmpty())
        return;
    st.EmpresaInstal = llegeix(usuari + QStringLiteral("/installer"));
    st.EmpresaRef = llegeix(usuari + QStringLiteral("/reference"));
    st.EmpresaNickname = llegeix(usuari + QStringLiteral("/nickname"));
    QString path;
    if (camiRegistre(st.EmpresaNom, st.EmpresaInstal, st.EmpresaRef, QStringLiteral("Key"), path))
        st.EmpresaClau = llegeix(path);
}

// Returns true when the field passes, so the checks can be chained with || and stop at the first
// failure with a single box. Focus moves first, ready for when the box closes.
bool TFRegistre::comprovaCamp(QLineEdit* e, bool fail, const QString& msg)
{
    if (!fail)
        return true;
    e->setFocus();
    caixa(msg, DlgType::Error);
    return false;
}

void TFRegistre::BIniciaSessioClick()
{
    State& st = ctx_.st;
    const QString email = EEMail->text(), password = EPassword->text();
    // The empty test comes before the length test so the user gets the more exact message. Five
    // characters are refused and six pass; spaces count towards the length.
    if (!comprovaCamp(EEMail, email.trimmed().isEmpty(), Tx::mark("El campo Correo electrónico no puede estar vacío"))
        || !comprovaCamp(EPassword, password.trimmed().isEmpty(), Tx::mark("El campo Contraseña no puede estar vacío"))
        || !comprovaCamp(EPassword, password.size() <= 5, Tx::mark("Contraseña demasiado corta. Mínimo 6 caracteres")))
        return;
    Cursor cursor;
    LoginFirebase(email, password);
    if (!st.ErrorFirebase.isEmpty()) {
        if (st.ErrorFirebase.contains(kFalloConexio)) {
            caixa(kErrorConnexio, DlgType::Error);
            // Closing with accept() makes Execute() return true, so the program goes on without a
            // session when there is no connection; LoginFirebase() has already cleared it.
            accept();
        } else if (st.ErrorFirebase == kNoRegistrat) {
            caixa(Tx::mark("¡ ATENCION !\rUsuario no registrado\r Si desea registrarlo pulse en \"Nuevo usuario\""),
                  DlgType::Warning);
        } else {
            caixaError(st.ErrorFirebase);
        }
        return;
    }
    // Kept in State for Execute(), which uses them to sign in without showing the dialog.
    st.EmpresaEmail = email;
    st.EmpresaPassword = password;
    BuscaEmpresaUsersRTDB();
    if (!st.ErrorFirebase.isEmpty()) {
        caixa(st.ErrorFirebase, DlgType::Error);
    } else if (!st.EmpresaNom.isEmpty()) {
        // With activar false the user record is not checked or written; the company record is
        // refreshed and the credentials are stored. The values come from the record just read by
        // BuscaEmpresaUsersRTDB().
        LoginEmpresaRTDB(st.EmpresaNom, st.EmpresaInstal, st.EmpresaRef, st.EmpresaClau, st.EmpresaEmail,
                         st.EmpresaPassword, st.EmpresaNickname, false);
    } else {
        st.ErrorFirebase = QString::fromUtf8(Tx::mark("Faltan datos\rPulse \"Nuevo usuario\" para completar el registro"));
        caixa(st.ErrorFirebase, DlgType::Error);
    }
    // The three outcomes above meet here: the dialog closes when ErrorFirebase is empty, otherwise
    // the session is dropped and the dialog stays open.
    if (st.ErrorFirebase.isEmpty()) {
        signat();
        accept();
    } else {
        rebutjat();
    }
}

// Registers, or completes the registration of an existing account: checks the fields, signs in or
// signs up, compares the key with the stored one, and then attaches the user to the company.
void TFRegistre::BActivarClick()
{
    State& st = ctx_.st;
    st.ErrorFirebase.clear();
    const QString email = EEMail->text(), password = EPassword->text(), clau = EClau->text();
    if (!comprovaCamp(EEmpresa, EEmpresa->text().trimmed().isEmpty(), Tx::mark("El campo Empresa no puede estar vacío"))
        || !comprovaCamp(EEMail, email.trimmed().isEmpty(), Tx::mark("El campo Correo electrónico no puede estar vacío"))
        || !comprovaCamp(EPassword, password.trimmed().isEmpty(), Tx::mark("El campo Contraseña no puede estar vacío"))
        || !comprovaCamp(EPassword, password.size() <= 5, Tx::mark("Contraseña demasiado corta. Mínimo 6 caracteres"))
        || !comprovaCamp(EClau, clau.trimmed().isEmpty(), Tx::mark("El campo Clave no puede estar vacío"))
        || !comprovaCamp(EClau, clau.size() <= 5, Tx::mark("Clave demasiado corta. Mínimo 6 caracteres"))
        || !comprovaCamp(EInstal, !ERef->text().trimmed().isEmpty() && EInstal->text().trimmed().isEmpty(),
                         Tx::mark("No puede haber una referencia sin instalador\rPor favor, entre un instalador o borre la referencia")))
        return;
    Cursor cursor;
    LoginFirebase(email, password);
    if (!st.ErrorFirebase.isEmpty()) {
        if (st.ErrorFirebase.contains(kFalloConexio)) {
            caixa(kErrorConnexio, DlgType::Error);
            accept();
            return;
        }
        // An unknown account is signed up on the spot. If its mail is verified by the time that
        // returns, ErrorFirebase is empty and the registration continues below.
        if (st.ErrorFirebase == kNoRegistrat)
            AltaNouUsuariFirebase(email, password);
        else
            caixaError(st.ErrorFirebase);
    }
    if (!st.ErrorFirebase.isEmpty())
        return;
    // Trimmed because these become path segments and are compared exactly with the stored names;
    // the key and the password are used as typed.
    const QString empresa = EEmpresa->text().trimmed(), instal = EInstal->text().trimmed(), ref = ERef->text().trimmed();
    QString path;
    if (!camiRegistre(empresa, instal, ref, QStringLiteral("Key"), path)) {
        caixaError(st.ErrorFirebase);
        rebutjat();
        return;
    }
    // A failed read counts as a missing key; the attachment below reports the error.
    const QString guardada = llegeix(path);
    // An empty stored key means this level has none yet, and the typed one will be written.
    // Otherwise the two must be equal, including case.
    if (!guardada.isEmpty() && guardada != clau) {
        EClau->setFocus();
        caixa(Tx::mark("¡ ERROR !\rEl campo Clave no coincide con el de la base de datos\rPor favor, introduzca la clave correcta"),
              DlgType::Error);
        rebutjat();
        return;
    }
    LoginEmpresaRTDB(empresa, instal, ref, clau, email, password, ENickname->text(), true);
    // LoginEmpresaRTDB() has already shown the error, so no second box here.
    if (!st.ErrorFirebase.isEmpty()) {
        rebutjat();
        return;
    }
    // State takes the company data only after the writes have succeeded, so a refused attempt does
    // not replace what it held.
    st.EmpresaNom = empresa;
    st.EmpresaInstal = instal;
    st.EmpresaRef = ref;
    st.EmpresaClau = clau;
    st.EmpresaEmail = email;
    st.EmpresaPassword = password;
    st.EmpresaNickname = ENickname->text();
    signat();
    accept();
}

// Checks or fills in the user record when activar is set, then updates the company record, then
// saves the credentials. Each stage runs only while ErrorFirebase is empty, and the method shows
// the error itself, so callers must not show it again.
void TFRegistre::LoginEmpresaRTDB(const QString& empresa, const QString& instal, const QString& ref,
                                  const QString& clau, const QString& email, const QString& password,
                                  const QString& alias, bool activar)
{
    State& st = ctx_.st;
    QString usuari;
    if (!buildPath({fixed("Users"), outside(client_.uid())}, usuari, st.ErrorFirebase)) {
        caixaError(st.ErrorFirebase);
        return;
    }
    if (activar) {
        const QString role = llegeix(usuari + QStringLiteral("/role"));
        if (role.contains(QLatin1String("usuario")))
            st.ErrorFirebase = kNoInstalador;
        if (st.ErrorFirebase.isEmpty()) {
            bool existeix = false;
            // The text is dropped; this read serves to learn whether the record exists, which
            // decides if the creation fields are written.
            llegeix(usuari, &existeix);
            const QString empresaUsuari = existeix ? llegeix(usuari + QStringLiteral("/companyKey")) : QString();
            if (st.ErrorFirebase.isEmpty() && empresaUsuari.isEmpty()) {
                // No record, or one without a company yet: this registration fills it in.
                ActualitzaUsersRTDB(empresa, instal, ref, email, alias, !existeix);
            } else if (st.ErrorFirebase.isEmpty()) {
                const QString i = llegeix(usuari + QStringLiteral("/installer"));
                const QString r = llegeix(usuari + QStringLiteral("/reference"));
                // A user already tied to a company must enter the same three values; a different
                // installer alone is enough to refuse.
                if (st.ErrorFirebase.isEmpty() && (empresaUsuari != empresa || i != instal || r != ref))
                    st.ErrorFirebase = QString::fromUtf8(Tx::mark(
                        "La empresa, el instalador o la referencia no coinciden con los de este usuario.\rPor favor, "
                        "introduzca los datos correctos o registre un nuevo usuario"));
            }
        }
    }
    if (st.ErrorFirebase.isEmpty()) {
        QString path;
        if (camiRegistre(empresa, instal, ref, QStringLiteral("CreatedDate"), path)) {
            const QString data = llegeix(path);
            // A failed read also gives empty text. Without this test it would pass for a new entry
            // and the creation date would be overwritten.
            if (st.ErrorFirebase.isEmpty())
                ActualitzaCompaniesRTDB(empresa, instal, clau, ref, data.isEmpty());
        }
    }
    if (!st.ErrorFirebase.isEmpty()) {
        caixaError(st.ErrorFirebase);
        return;
    }
    st.CodiReg = client_.uid();
    // When the settings cannot be opened nothing is saved, but the sign-in still counts as
    // successful.
    if (auto s = openLocalSettings()) {
        GuardarValorXifrat(*s, QStringLiteral("REG4"), password);
        GuardarValorXifrat(*s, QStringLiteral("REG3"), email);
        GuardarValorXifrat(*s, QStringLiteral("REG5"), st.CodiReg);
    }
}

// A patch changes the members it names and leaves the others in the database as they are, which is
// why the callers can omit creation fields. Failure is left in ErrorFirebase as well as in the
// result.
bool TFRegistre::patch(const QString& path, const JValue& obj, const QString& nomLog)
{
    QString error;
    if (!CheckAndCreateRealTimeDBClass())
        return false;
    if (client_.patch(GetRTDBPath(path), obj, error)) {
        ctx_.Escriure_REPortserie(QStringLiteral("Patch : ") + nomLog + QStringLiteral("   Data") + textLog(obj));
        return true;
    }
    ctx_.Escriure_REPortserie(QStringLiteral("Patch de ") + nomLog + QStringLiteral(" failed: ") + error);
    ctx_.st.ErrorFirebase = Tx::of(kErrorBD) + error;
    return false;
}

void TFRegistre::ActualitzaUsersRTDB(const QString& empresa, const QString& instal, const QString& ref,
                                     const QString& email, const QString& alias, bool nou)
{
    QString path;
    if (!buildPath({fixed("Users"), outside(client_.uid())}, path, ctx_.st.ErrorFirebase))
        return;
    // Read once, so a new record gets the same text for LastAccess and CreatedDate.
    const QString ara = cloudDateText();
    JValue o = JValue::object();
    o.set(QStringLiteral("companyKey"), JValue::str(empresa));
    o.set(QStringLiteral("installer"), JValue::str(instal));
    o.set(QStringLiteral("reference"), JValue::str(ref));
    o.set(QStringLiteral("nickname"), JValue::str(alias));
    o.set(QStringLiteral("LastAccess"), JValue::str(ara));
    // Skipped for an existing record without a company, so its name, role and creation date are
    // kept.
    if (nou) {
        o.set(QStringLiteral("name"), JValue::str(QString()));
        o.set(QStringLiteral("email"), JValue::str(email));
        o.set(QStringLiteral("role"), JValue::str(QStringLiteral("instalador")));
        o.set(QStringLiteral("address"), JValue::str(QString()));
        o.set(QStringLiteral("phone"), JValue::str(QString()));
        o.set(QStringLiteral("CreatedDate"), JValue::str(ara));
    }
    patch(path, o, path);
}

void TFRegistre::ActualitzaCompaniesRTDB(const QString& empresa, const QString& instal, const QString& clau,
                                         const QString& ref, bool nou)
{
    State& st = ctx_.st;
    QString path;
    const QString ara = cloudDateText();
    JValue o = JValue::object();
    // The same choice of level as in camiRegistre(), deepest first. The member names must match
    // the leaves built there, or the key and date would not be found on the next read.
    if (!ref.isEmpty()) {
        if (!buildPath({fixed("Companies"), outside(empresa), fixed("Installers"), outside(instal), fixed("References"),
                        outside(ref)}, path, st.ErrorFirebase))
            return;
        o.set(QStringLiteral("KeyReference"), JValue::str(clau));
        if (nou)
            o.set(QStringLiteral("CreatedDateReference"), JValue::str(ara));
    } else if (!instal.isEmpty()) {
        if (!buildPath({fixed("Companies"), outside(empresa), fixed("Installers"), outside(instal)}, path, st.ErrorFirebase))
            return;
        o.set(QStringLiteral("KeyInstaller"), JValue::str(clau));
        if (nou)
            o.set(QStringLiteral("CreatedDateInstaller"), JValue::str(ara));
        o.set(QStringLiteral("LastAccessInstaller"), JValue::str(ara));
    } else {
        if (!buildPath({fixed("Companies"), outside(empresa)}, path, st.ErrorFirebase))
            return;
        o.set(QStringLiteral("KeyCom"), JValue::str(clau));
        o.set(QStringLiteral("NIF"), JValue::str(QString()));
        o.set(QStringLiteral("Name"), JValue::str(empresa));
        if (nou)
            o.set(QStringLiteral("CreatedDateCom"), JValue::str(ara));
        o.set(QStringLiteral("LastAccessCom"), JValue::str(ara));
    }
    patch(path, o, path);
}

// Returns true when the program may go on: without cloud settings, with the held credentials, or
// when the dialog is accepted.
bool TFRegistre::Execute(Context& ctx, CloudClient& client, QWidget* parent)
{
    State& st = ctx.st;
    if (!client.config().authConfigured())
        return true;   // no cloud: the program runs locally
    if (st.CodiReg.isEmpty()) {
        TFRegistre w(ctx, client, parent);
        w.setVistaIniciSessio(true);
        return w.exec() == QDialog::Accepted;
    }
    // Built but not shown yet: the silent sign-in uses its methods, and the same dialog is opened
    // at the end if that fails.
    TFRegistre w(ctx, client, parent);
    if (!st.EmpresaEmail.isEmpty() && !st.EmpresaPassword.isEmpty()) {
        w.LoginFirebase(st.EmpresaEmail, st.EmpresaPassword);
        if (st.ErrorFirebase.contains(kFalloConexio))
            st.ErrorFirebase.clear();
        else if (st.ErrorFirebase.isEmpty())
            w.BuscaEmpresaUsersRTDB();
    } else {
        // Marks that there are no credentials to try. It is cleared further down and opens an
        // empty sign-in view without an error box.
        st.ErrorFirebase = kSessioTancada;
    }
    if (st.ErrorFirebase.isEmpty() && !st.EmpresaNom.isEmpty() && client.authenticated()) {
        w.signat();
        return true;
    }
    if (!st.ErrorFirebase.isEmpty() && st.ErrorFirebase != kSessioTancada)
        w.rebutjat();
    if (st.ErrorFirebase == kSessioTancada) {
        st.ErrorFirebase.clear();
        w.EEMail->clear();
        w.EPassword->clear();
        w.setVistaIniciSessio(true);
    } else if (st.ErrorFirebase == kNoVerificat) {
        ElMeuMessageDlg(QString(), st.ErrorFirebase, DlgType::Error, mbClose, {});
        return false;
    } else if (!st.ErrorFirebase.isEmpty()) {
        const QString e = st.ErrorFirebase;
        // These errors can be dealt with by signing in again, so that view opens; others, such as
        // kNoRegistrat, lead to the registration view.
        w.setVistaIniciSessio(e == kNoInstalador || e == kEmailIncorrecte || e == kContrasenyaInvalida || e == kMassaIntents);
        ElMeuMessageDlg(QString(), e, DlgType::Confirmation, mbOk, {});
        w.EEMail->clear();
        w.EPassword->clear();
    } else {
        ElMeuMessageDlg(QString(), Tx::mark("Empresa no dada de alta\rPor favor, introduzca los datos que faltan"),
                        DlgType::Confirmation, mbOk, {});
        // The account was accepted but no company was found, so the known e-mail and password are
        // filled in and the user completes the rest.
        w.EEMail->setText(st.EmpresaEmail);
        w.EPassword->setText(st.EmpresaPassword);
        w.setVistaIniciSessio(false);
    }
    return w.exec() == QDialog::Accepted;
}

} // namespace korvel
