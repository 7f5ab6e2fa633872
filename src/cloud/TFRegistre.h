#pragma once
// The sign-in and registration window: signs the installer in, registers a new account,
// asks for a password reset and attaches the account to a company, an installer and a
// reference through their membership key. Execute() runs at start-up; false ends the program.
#include "core/Tx.h"
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QFrame;

namespace korvel {

struct Context;
class CloudClient;
struct JValue;

class TFRegistre : public QDialog {
    Q_OBJECT
public:
    TFRegistre(Context& ctx, CloudClient& client, QWidget* parent = nullptr);

    // Start-up sign-in: silent with the remembered account, else the window (modal).
    static bool Execute(Context& ctx, CloudClient& client, QWidget* parent = nullptr);

    // Views: true = sign-in (PIniciaSessio shown), false = registration.
    void setVistaIniciSessio(bool on);
    bool vistaIniciSessio() const;

    void FormActivate();
    void BIniciaSessioClick();
    void BNouUsuariClick();
    void LNovaContrasenyaClick();
    void BActivarClick();

    void LoginFirebase(const QString& email, const QString& password);
    void AltaNouUsuariFirebase(const QString& email, const QString& password);
    void ResetPasswordFirebase(const QString& email);
    void BuscaEmpresaUsersRTDB();
    void LoginEmpresaRTDB(const QString& empresa, const QString& instal, const QString& ref, const QString& clau,
                          const QString& email, const QString& password, const QString& alias, bool activar);
    void ActualitzaCompaniesRTDB(const QString& empresa, const QString& instal, const QString& clau,
                                 const QString& ref, bool nou);
    void ActualitzaUsersRTDB(const QString& empresa, const QString& instal, const QString& ref,
                             const QString& email, const QString& alias, bool nou);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void build();
    bool CheckAndCreateRealTimeDBClass();
    // One value read through this window's session; string values decoded. ok false on failure.
    QString llegeix(const QString& path, bool* existeix = nullptr);
    // The path of the deepest record named by company, installer and reference, + leaf.
    bool camiRegistre(const QString& empresa, const QString& instal, const QString& ref,
                      const QString& fulla, QString& path);
    bool patch(const QString& path, const JValue& obj, const QString& prefixLog);
    void signat();
    void rebutjat();
    bool comprovaCamp(QLineEdit* e, bool fail, const QString& msg);

    Context& ctx_;
    CloudClient& client_;
    QLineEdit* EEMail = nullptr;
    QLineEdit* EPassword = nullptr;
    QLineEdit* ENickname = nullptr;
    QLineEdit* EEmpresa = nullptr;
    QLineEdit* EInstal = nullptr;
    QLineEdit* ERef = nullptr;
    QLineEdit* EClau = nullptr;
    QToolButton* BBMostraPassword = nullptr;
    QToolButton* BBMostraClau = nullptr;
    QPushButton* BActivar = nullptr;
    QFrame* PIniciaSessio = nullptr;
    QPushButton* BIniciaSessio = nullptr;
    QLabel* LNovaContrasenya = nullptr;
    QPushButton* BNouUsuari = nullptr;
};

// The texts the window sets in ErrorFirebase and the start-up tests for. They stay in
// Spanish there (the window decides on them); the boxes show them translated.
inline const QString kNoRegistrat = QString::fromUtf8(Tx::mark("Correo electrónico no registrado.\rPor favor, entre los datos solicitados."));
inline const QString kNoVerificat = QString::fromUtf8(Tx::mark(
    "Correo electrónico no verificado.\rSiga las instrucciones recibidas en su correo para realizar la verificación\r"
    "Y después vuelva a pulsar \"Nuevo Usuario\"\r\r¡ IMPORTANTE !\rSi abandona antes de verificar el correo, se perderán los datos introducidos"));
inline const QString kEmailIncorrecte = QString::fromUtf8(Tx::mark("Correo electrónico incorrecto.\rPor favor, asegúrese de entrar un correo válido."));
inline const QString kContrasenyaInvalida = QString::fromUtf8(Tx::mark("Contraseña inválida.\rPor favor, introduzca la contraseña correcta."));
inline const QString kMassaIntents = QString::fromUtf8(Tx::mark("Demasiados intentos de cambio fallidos.\rEspere un momento y vuelva a intentarlo."));
inline const QString kInhabilitat = QString::fromUtf8(Tx::mark("No se puede acceder ya que este usuario está inhabilitado"));
inline const QString kNoInstalador = QString::fromUtf8(Tx::mark("No puede acceder al programa porque no es instalador"));
inline const QString kSessioTancada = QString::fromUtf8(Tx::mark("Sesión cerrada"));

// The window's text for a sign-in (or, signUp true, sign-up) failure of the service.
QString textErrorCompte(const QString& error, bool signUp);

} // namespace korvel
