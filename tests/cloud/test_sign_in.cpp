// The sign-in and registration window against the real sign-in emulator and the
// database stand-in.
#include "CloudTestUtil.h"
#include "support/ProbeLanguage.h"
#include "app/MainWindow.h"
#include "cloud/CloudGate.h"
#include "core/ProgramSettings.h"
#include "support/AppHarness.h"
#include "cloud/CloudRecords.h"
#include "cloud/TFRegistre.h"
#include "core/Context.h"
#include "core/LocalSettings.h"
#include "core/MessageDlg.h"
#include "core/SettingsCipher.h"
#include "support/AuthEmulator.h"
#include "support/RtdbStandIn.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace korvel;

namespace {

const QString kPass = QStringLiteral("secreto1");

// Acts on the sign-in window once it is shown modally (polls: cloud calls before it run
// event loops of their own).
void whenShown(std::function<void(TFRegistre&)> act)
{
    // Lives on the heap because it must outlast this call: the caller goes on to open the window,
    // and the timer fires inside that window's event loop.
    auto* t = new QTimer;
    t->setInterval(10);
    // Both captures are by value, since the parameters are gone by the time the timer fires.
    QObject::connect(t, &QTimer::timeout, [t, act] {
        // Another modal widget, such as a message box, fails the cast and the polling goes on.
        if (auto* w = qobject_cast<TFRegistre*>(QApplication::activeModalWidget())) {
            // Stopped before acting, because the action may press a button whose cloud calls run
            // event loops, and a live timer would then start the same action again.
            t->stop();
            t->deleteLater();
            act(*w);
        }
    });
    t->start();
}

class SignInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        emu = AuthEmulator::shared();
        // Without an emulator the test is skipped or failed, as skippable() decides, with the
        // reason in the message. Both macros return from SetUp, and the test body does not run
        // after either.
        if (!emu) {
            if (AuthEmulator::skippable())
                GTEST_SKIP() << AuthEmulator::why().toStdString();
            FAIL() << AuthEmulator::why().toStdString();
        }
        // A test that ended early may have left the protection on in the shared emulator.
        emu->setEnumerationProtection(false);
        ASSERT_TRUE(db.start());
        CloudConfig cfg;
        cfg.apiKey = AuthEmulator::apiKey();
        // Sign-in, token renewal and database all point at the local doubles, so the tests need no
        // real account or project.
        cfg.authUrl = emu->authUrl();
        cfg.tokenUrl = emu->tokenUrl();
        cfg.databaseUrl = db.url();
        client = std::make_unique<CloudClient>(cfg);
        ctx.logSink = [this](const QString& s) { log << s; };
        setMessageDlgBackend(&boxes);
        // Clears what an earlier test remembered. Settings that could not be opened are passed
        // over.
        if (auto s = openLocalSettings())
            s->clear();
    }
    void TearDown() override { setMessageDlgBackend(nullptr); }

    QString mail(const char* who) const
    {
        return QString::fromLatin1(who) + u'.' + QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()).toLower()
               + QStringLiteral("@example.com");
    }
    void seedInstaller(const QString& uid, const char* role = "instalador")
    {
        // The user record holds the company name with its dots, as a value, while the company node
        // uses commas in its key. Company and installer carry different keys, so a test can tell
        // which of them was picked up.
        db.load(QStringLiteral(R"({"Users":{"%1":{"companyKey":"Año S.L.","installer":"Pep","reference":"",)"
                               R"("nickname":"pepe","role":"%2"}},"Companies":{"Año S,L,":{"KeyCom":"kcom123",)"
                               R"("Installers":{"Pep":{"KeyInstaller":"kins123"}}}}})")
                    .arg(uid, QString::fromLatin1(role)).toUtf8());
    }
    void fill(TFRegistre& w, const QString& email, const QString& pass, const QString& empresa = {},
              const QString& instal = {}, const QString& ref = {}, const QString& clau = {})
    {
        // Fields are found by object name, and all six are written, so an omitted argument empties
        // its field.
        w.findChild<QLineEdit*>(QStringLiteral("EEMail"))->setText(email);
        w.findChild<QLineEdit*>(QStringLiteral("EPassword"))->setText(pass);
        w.findChild<QLineEdit*>(QStringLiteral("EEmpresa"))->setText(empresa);
        w.findChild<QLineEdit*>(QStringLiteral("EInstal"))->setText(instal);
        w.findChild<QLineEdit*>(QStringLiteral("ERef"))->setText(ref);
        w.findChild<QLineEdit*>(QStringLiteral("EClau"))->setText(clau);
    }
    // Empty when no box was shown, which is what the table tests compare with for an accepted
    // sign-in.
    QString lastBox() const { return boxes.shown.empty() ? QString() : boxes.shown.back().msg; }
    void expectNothingSecretLogged(const QStringList& secrets)
    {
        // Looks for each secret anywhere inside each log line, so one embedded in a path or a JSON
        // body is caught too.
        for (const QString& l : log)
            for (const QString& s : secrets)
                EXPECT_FALSE(l.contains(s)) << l.toStdString();
    }

    AuthEmulator* emu = nullptr;
    RtdbStandIn db;
    Context ctx;
    RecordingMessageDlg boxes;
    QStringList log;
    std::unique_ptr<CloudClient> client;
};

TEST_F(SignInTest, SignInButtonCodeTable)
{
    const QString verified = mail("ok"), disabled = mail("off"), unverified = mail("unv");
    const QString uid = emu->createVerified(verified, kPass);
    ASSERT_FALSE(uid.isEmpty());
    // Disabling works on the uid, which createVerified returns.
    emu->disable(emu->createVerified(disabled, kPass));
    emu->createUnverified(unverified, kPass);
    // Only the verified account gets a user record, so it is the one account that can pass the
    // whole sign-in.
    seedInstaller(uid);

    // With enumeration protection the service no longer tells an unknown address from a wrong
    // password. The window must still give the "not registered" text for an unknown address, so
    // that case runs both with and without it.
    const struct {
        const char* name;
        QString email, pass;
        bool protection;
        bool accepted;
        QString box;
    } cases[] = {
        {"wrong password", verified, QStringLiteral("otra123"), false, false, QStringLiteral("¡ ERROR !\r") + kContrasenyaInvalida + u'\r'},
        {"unknown e-mail", mail("nadie"), kPass, false, false,
         QStringLiteral("¡ ATENCION !\rUsuario no registrado\r Si desea registrarlo pulse en \"Nuevo usuario\"")},
        {"unknown e-mail, enumeration protection", mail("nadie"), kPass, true, false,
         QStringLiteral("¡ ATENCION !\rUsuario no registrado\r Si desea registrarlo pulse en \"Nuevo usuario\"")},
        {"malformed e-mail", QStringLiteral("no-es-correo"), kPass, false, false, QStringLiteral("¡ ERROR !\r") + kEmailIncorrecte + u'\r'},
        {"disabled account", disabled, kPass, false, false, QStringLiteral("¡ ERROR !\r") + kInhabilitat + u'\r'},
        {"unverified e-mail", unverified, kPass, false, false, QStringLiteral("¡ ERROR !\r") + kNoVerificat + u'\r'},
        {"short password", verified, QStringLiteral("12345"), false, false, QStringLiteral("Contraseña demasiado corta. Mínimo 6 caracteres")},
        {"empty e-mail", QStringLiteral("  "), kPass, false, false, QStringLiteral("El campo Correo electrónico no puede estar vacío")},
        {"verified installer", verified, kPass, false, true, QString()},
    };
    for (const auto& c : cases) {
        emu->setEnumerationProtection(c.protection);
        // A fresh state, a signed-out client and no old boxes keep one case from passing on what
        // the previous one left behind.
        ctx.st = State();
        client->signOut();
        boxes.shown.clear();
        TFRegistre w(ctx, *client);
        w.setVistaIniciSessio(true);
        fill(w, c.email, c.pass);
        w.BIniciaSessioClick();
        // The button handler is called directly, without exec. A new dialog's result is Rejected,
        // so Accepted can only come from the handler.
        EXPECT_EQ(w.result() == QDialog::Accepted, c.accepted) << c.name;
        EXPECT_EQ(lastBox(), c.box) << c.name;
        if (c.accepted) {
            EXPECT_EQ(ctx.st.CodiReg, uid);
            EXPECT_FALSE(ctx.st.token.isEmpty());
            EXPECT_EQ(ctx.st.EmpresaNom, QStringLiteral("Año S.L."));
            EXPECT_EQ(ctx.st.EmpresaInstal, QStringLiteral("Pep"));
            // The user belongs to installer Pep, so the installer's key is expected here and not
            // the company's kcom123.
            EXPECT_EQ(ctx.st.EmpresaClau, QStringLiteral("kins123"));
            EXPECT_EQ(ctx.st.EmpresaNickname, QStringLiteral("pepe"));
            auto s = openLocalSettings();
            // REG4 keeps the password and REG3 the e-mail, both encrypted, so the check decrypts
            // them with the settings passphrase before comparing.
            EXPECT_EQ(DesencriptarCadenaAes(s->value(QStringLiteral("REG4")).toString(), settingsPassphrase()), kPass);
            EXPECT_NE(s->value(QStringLiteral("REG4")).toString(), kPass);   // never in clear
            EXPECT_EQ(DesencriptarCadenaAes(s->value(QStringLiteral("REG3")).toString(), settingsPassphrase()), verified);
        } else {
            // The unverified row uses the right password, so this also checks that a refusal after
            // correct credentials leaves no session behind.
            EXPECT_TRUE(ctx.st.token.isEmpty()) << c.name;
            EXPECT_TRUE(ctx.st.CodiReg.isEmpty()) << c.name;
        }
    }
    emu->setEnumerationProtection(false);
    // The log has collected the lines of all the cases above, the accepted one included.
    expectNothingSecretLogged({kPass, QStringLiteral("kcom123"), QStringLiteral("kins123")});
}

TEST_F(SignInTest, RoleUsuarioIsRefused)
{
    const QString email = mail("app");
    // Apart from the role the data is complete and correct, so the role alone causes the refusals
    // below.
    seedInstaller(emu->createVerified(email, kPass), "usuario app");
    TFRegistre w(ctx, *client);
    fill(w, email, kPass);
    w.BIniciaSessioClick();
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_EQ(lastBox(), kNoInstalador);
    EXPECT_TRUE(ctx.st.token.isEmpty());
    EXPECT_TRUE(ctx.st.CodiReg.isEmpty());

    // Also at registration.
    TFRegistre r(ctx, *client);
    // Company, installer and key match the stored ones, so registration gets as far as the role.
    fill(r, email, kPass, QStringLiteral("Año S.L."), QStringLiteral("Pep"), QString(), QStringLiteral("kins123"));
    r.BActivarClick();
    EXPECT_NE(r.result(), QDialog::Accepted);
    // Registration wraps the reason in its error heading, while the sign-in button above shows the
    // bare text.
    EXPECT_EQ(lastBox(), QStringLiteral("¡ ERROR !\r") + kNoInstalador + u'\r');
    EXPECT_TRUE(ctx.st.token.isEmpty());

    // And the silent sign-in leaves the account signed out, quietly.
    ctx.st.EmpresaEmail = email;
    ctx.st.EmpresaPassword = kPass;
    boxes.shown.clear();
    CloudRecords(ctx, *client).ConnexioFireBase();
    EXPECT_TRUE(ctx.st.token.isEmpty());
    // A refused role is not a connection failure, so neither an error text nor a box may remain.
    EXPECT_TRUE(ctx.st.ErrorFirebase.isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SignInTest, RegistrationOfANewCompany)
{
    const QString email = mail("nuevo");
    // With an empty tree the company is unknown, so registration has to create it along with the
    // user record.
    db.load("{}");
    TFRegistre w(ctx, *client);
    w.BNouUsuariClick();
    EXPECT_FALSE(w.vistaIniciSessio());
    // The company name ends in a blank on purpose; the checks below expect it trimmed in the
    // state, in the user record and in the node name.
    fill(w, email, kPass, QStringLiteral("Año Nuevo S.L. "), QStringLiteral("Pep"), QString(), QStringLiteral("clave99"));
    w.findChild<QLineEdit*>(QStringLiteral("ENickname"))->setText(QStringLiteral("pepito"));

    // First press: the account is created and the verification mail goes out.
    w.BActivarClick();
    EXPECT_NE(w.result(), QDialog::Accepted);
    EXPECT_TRUE(lastBox().startsWith(QStringLiteral("¡ ATENCION !\rSe ha enviado un mensaje a ") + email + QStringLiteral(" para su verificación")));
    // The account now exists but is unverified, and the state records that as the reason for not
    // signing in.
    EXPECT_EQ(ctx.st.ErrorFirebase, kNoVerificat);
    EXPECT_TRUE(ctx.st.token.isEmpty());
    QString link;
    // There is no early exit, so the last matching code wins. The list may hold codes of other
    // tests, hence the match on address and type.
    for (const OobCode& c : emu->oobCodes())
        if (c.email == email && c.requestType == QLatin1String("VERIFY_EMAIL"))
            link = c.oobLink;
    ASSERT_FALSE(link.isEmpty());

    // Pressed again before verifying: refused with the not-verified text.
    w.BActivarClick();
    EXPECT_EQ(lastBox(), QStringLiteral("¡ ERROR !\r") + kNoVerificat + u'\r');

    // After following the link the registration completes.
    ASSERT_TRUE(emu->follow(link));
    // Third press on the same window, with no field refilled: what was typed must survive the two
    // refusals.
    w.BActivarClick();
    ASSERT_EQ(w.result(), QDialog::Accepted) << lastBox().toStdString();
    // The uid was not known until now, because the window itself created the account.
    const QString uid = ctx.st.CodiReg;
    ASSERT_FALSE(uid.isEmpty());
    EXPECT_EQ(ctx.st.EmpresaNom, QStringLiteral("Año Nuevo S.L."));
    const JValue user = db.at(QStringLiteral("Users/") + uid);
    EXPECT_EQ(user.member(QStringLiteral("companyKey"))->text, QStringLiteral("Año Nuevo S.L."));
    EXPECT_EQ(user.member(QStringLiteral("role"))->text, QStringLiteral("instalador"));
    EXPECT_EQ(user.member(QStringLiteral("email"))->text, email);
    EXPECT_EQ(user.member(QStringLiteral("nickname"))->text, QStringLiteral("pepito"));
    // The node name has commas for the dots, while companyKey above keeps the name as typed, less
    // the final blank.
    const JValue inst = db.at(QStringLiteral("Companies/Año Nuevo S,L,/Installers/Pep"));
    EXPECT_EQ(inst.member(QStringLiteral("KeyInstaller"))->text, QStringLiteral("clave99"));
    // A creation date is expected because the installer is new.
    EXPECT_NE(inst.member(QStringLiteral("CreatedDateInstaller")), nullptr);
    expectNothingSecretLogged({kPass, QStringLiteral("clave99")});
    // The path of the write is logged, although the password and the key must not be.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [&](const QString& l) { return l.startsWith(QStringLiteral("Patch : Users/") + uid); }));

    // A second installer of the same company with another key is refused.
    const QString other = mail("otro");
    // This account is already verified, so the only thing left to refuse is the key: distinta
    // against the stored clave99.
    emu->createVerified(other, kPass);
    client->signOut();
    TFRegistre w2(ctx, *client);
    fill(w2, other, kPass, QStringLiteral("Año Nuevo S.L."), QStringLiteral("Pep"), QString(), QStringLiteral("distinta"));
    w2.BActivarClick();
    EXPECT_NE(w2.result(), QDialog::Accepted);
    EXPECT_EQ(lastBox(), QStringLiteral("¡ ERROR !\rEl campo Clave no coincide con el de la base de datos\rPor favor, introduzca la clave correcta"));
}

// In another language the window still tells an unknown account from the other refusals
// (it decides on its own texts, kept in Spanish) and shows them translated.
TEST_F(SignInTest, DecisionsHoldInAnotherLanguage)
{
    // While this object is in force, translated texts come out with EN: in front. The expected
    // boxes therefore show which pieces were translated: in the wrong-password row both the
    // heading and the reason carry the mark.
    test::ProbeLanguage modul;
    const QString verified = mail("ok");
    seedInstaller(emu->createVerified(verified, kPass));
    const struct {
        const char* name;
        QString email, pass;
        QString box;
    } cases[] = {
        {"unknown e-mail", mail("nadie"), kPass,
         QStringLiteral("EN:¡ ATENCION !\rUsuario no registrado\r Si desea registrarlo pulse en \"Nuevo usuario\"")},
        {"wrong password", verified, QStringLiteral("otra123"), QStringLiteral("EN:¡ ERROR !\rEN:") + kContrasenyaInvalida + u'\r'},
        {"short password", verified, QStringLiteral("12345"), QStringLiteral("EN:Contraseña demasiado corta. Mínimo 6 caracteres")},
    };
    for (const auto& c : cases) {
        // Same reset as in the Spanish table: state, session and boxes start empty for each case.
        ctx.st = State();
        client->signOut();
        boxes.shown.clear();
        TFRegistre w(ctx, *client);
        w.setVistaIniciSessio(true);
        fill(w, c.email, c.pass);
        w.BIniciaSessioClick();
        EXPECT_NE(w.result(), QDialog::Accepted) << c.name;
        EXPECT_EQ(lastBox(), c.box) << c.name;
    }

    // "Nuevo usuario" with an unknown e-mail creates the account.
    const QString email = mail("nuevo");
    ctx.st = State();
    client->signOut();
    TFRegistre w(ctx, *client);
    w.BNouUsuariClick();
    // Only a company is given, without installer or reference, which is enough to reach account
    // creation.
    fill(w, email, kPass, QStringLiteral("Otra S.L."), QString(), QString(), QStringLiteral("clave99"));
    w.BActivarClick();
    // The address is put into %1 after translation, so the whole sentence is one translatable
    // text.
    EXPECT_EQ(lastBox(), QStringLiteral("EN:¡ ATENCION !\rSe ha enviado un mensaje a %1 para su verificación\rSiga las "
                                        "instrucciones que se indican, y después vuelva a pulsar \"Nuevo Usuario\"\r\r¡ "
                                        "IMPORTANTE !\rSi abandona esta pantalla antes de verificar el correo, se perderán "
                                        "los datos introducidos").arg(email));
    // The stored reason has no EN: mark. The window compares these texts to decide what to do, so
    // they must stay in Spanish and only the displayed copy is translated.
    EXPECT_EQ(ctx.st.ErrorFirebase, kNoVerificat);
    const std::vector<OobCode> codes = emu->oobCodes();
    // A mail for this address shows that the account was really created and not merely announced.
    EXPECT_TRUE(std::any_of(codes.begin(), codes.end(), [&](const OobCode& o) { return o.email == email; }));
}

TEST_F(SignInTest, RegistrationFailures)
{
    const QString used = mail("usado");
    emu->createVerified(used, kPass);
    db.load("{}");
    // The first two rows expect the same box with protection on and off: an address in use with a
    // wrong password must read as a wrong password either way. An empty box text means that only
    // the error heading is compared.
    const struct {
        const char* name;
        QString email, pass, empresa, instal, ref, clau;
        bool protection;
        QString box;
    } cases[] = {
        {"e-mail in use, wrong password", used, QStringLiteral("otra123"), QStringLiteral("E"), {}, {}, QStringLiteral("clave1"), false,
         QStringLiteral("¡ ERROR !\r") + kContrasenyaInvalida + u'\r'},
        {"e-mail in use, enumeration protection", used, QStringLiteral("otra123"), QStringLiteral("E"), {}, {}, QStringLiteral("clave1"), true,
         QStringLiteral("¡ ERROR !\r") + kContrasenyaInvalida + u'\r'},
        {"reference without installer", used, kPass, QStringLiteral("E"), {}, QStringLiteral("R"), QStringLiteral("clave1"), false,
         QStringLiteral("No puede haber una referencia sin instalador\rPor favor, entre un instalador o borre la referencia")},
        {"short key", used, kPass, QStringLiteral("E"), {}, {}, QStringLiteral("12345"), false, QStringLiteral("Clave demasiado corta. Mínimo 6 caracteres")},
        {"company refused as a path", used, kPass, QStringLiteral("A/B"), {}, {}, QStringLiteral("clave1"), false, {}},
    };
    for (const auto& c : cases) {
        emu->setEnumerationProtection(c.protection);
        ctx.st = State();
        client->signOut();
        boxes.shown.clear();
        TFRegistre w(ctx, *client);
        fill(w, c.email, c.pass, c.empresa, c.instal, c.ref, c.clau);
        w.BActivarClick();
        EXPECT_NE(w.result(), QDialog::Accepted) << c.name;
        // The company name A/B is refused as a path, and the reason that follows the heading is
        // left open here.
        if (c.box.isEmpty()) {
            EXPECT_TRUE(lastBox().startsWith(QStringLiteral("¡ ERROR !\r"))) << c.name << lastBox().toStdString();
        } else {
            EXPECT_EQ(lastBox(), c.box) << c.name;
        }
        // The later rows use the right password, so a registration that fails on other data must
        // still leave no token.
        EXPECT_TRUE(ctx.st.token.isEmpty()) << c.name;
    }
    emu->setEnumerationProtection(false);
    // The window stops passwords under 6 characters; the service's own refusal shows its text.
    TFRegistre w(ctx, *client);
    // Called directly to get past the window's own length check, so that the service is the one to
    // refuse the five characters.
    w.AltaNouUsuariFirebase(mail("debil"), QStringLiteral("12345"));
    EXPECT_TRUE(lastBox().startsWith(QStringLiteral("¡ ERROR !\rWEAK_PASSWORD"))) << lastBox().toStdString();
    // None of the failures may write anything, neither under Companies nor, for the name with a
    // slash, under a stray A node.
    EXPECT_TRUE(db.at(QStringLiteral("Companies")).isNull());
    EXPECT_TRUE(db.at(QStringLiteral("A")).isNull());
}

TEST_F(SignInTest, PasswordResetMail)
{
    const QString email = mail("olvido");
    emu->createVerified(email, kPass);
    TFRegistre w(ctx, *client);
    // First press with an empty e-mail field: the window asks for the address.
    w.LNovaContrasenyaClick();
    EXPECT_EQ(lastBox(), QStringLiteral("¡ ATENCION !\rPara pedir la contraseña debe entrar el Correo electrónico\r"));
    // The password stays empty, since asking for a reset must not depend on it.
    fill(w, email, QString());
    w.LNovaContrasenyaClick();
    EXPECT_EQ(lastBox(), QStringLiteral("¡ ATENCION !\rSe ha enviado un mensaje a ") + email + QStringLiteral(" para restablecer la contraseña"));
    bool listed = false;
    // The code list is shared with other tests and request types, so both the address and the type
    // have to match.
    for (const OobCode& c : emu->oobCodes())
        listed = listed || (c.email == email && c.requestType == QLatin1String("PASSWORD_RESET"));
    EXPECT_TRUE(listed);
}

TEST_F(SignInTest, RememberedAccountSignsInSilentlyAndTokenIsRefreshed)
{
    const QString email = mail("recuerdo");
    const QString uid = emu->createVerified(email, kPass);
    seedInstaller(uid);
    // Uid, e-mail and password together make up a remembered account.
    ctx.st.CodiReg = uid;
    ctx.st.EmpresaEmail = email;
    ctx.st.EmpresaPassword = kPass;
    // Nothing is prepared to answer a window here, so Execute has to succeed from the remembered
    // data alone.
    EXPECT_TRUE(TFRegistre::Execute(ctx, *client));
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(ctx.st.EmpresaNom, QStringLiteral("Año S.L."));
    EXPECT_FALSE(ctx.st.token.isEmpty());

    // The database answers "expired" once: the client renews the token and retries.
    CloudRecords records(ctx, *client);
    const qsizetype before = db.requests.size();
    db.expiredAnswers = 1;
    // The read returns raw JSON, so a string value arrives with its quotes.
    EXPECT_EQ(records.GetSynchRTDB(QStringLiteral("Users/") + uid + QStringLiteral("/installer")), QStringLiteral("\"Pep\""));
    EXPECT_TRUE(ctx.st.ErrorFirebase.isEmpty());
    EXPECT_EQ(db.requests.size(), before + 2);   // refused once, then answered with the renewed token
    // The last request must carry the token the client holds now, which ties the retry to the
    // renewed session.
    EXPECT_EQ(db.tokens.last(), client->token());

    // The silent sign-in of the gate, with the remembered account.
    client->signOut();
    ctx.st.token.clear();
    // Signs in again from the e-mail and password still in the state, after both copies of the
    // token were dropped.
    records.ConnexioFireBase();
    EXPECT_FALSE(ctx.st.token.isEmpty());
    EXPECT_EQ(ctx.st.CodiReg, uid);
}

TEST_F(SignInTest, StartUpPaths)
{
    // Three accounts for three ways to start: one with company data, one unverified, and one
    // verified but without a user record.
    const QString verified = mail("inicio"), unverified = mail("sinverificar"), bare = mail("sinempresa");
    const QString uid = emu->createVerified(verified, kPass);
    emu->createUnverified(unverified, kPass);
    emu->createVerified(bare, kPass);
    seedInstaller(uid);

    // No remembered user: the sign-in window shows; the installer signs in.
    ctx.st = State();
    bool shown = false;
    // Registered before Execute, because Execute does not return until the modal window closes.
    whenShown([&](TFRegistre& w) {
        shown = w.vistaIniciSessio();
        fill(w, verified, kPass);
        // Clicks the real button, so the connection between button and handler is covered as well.
        w.findChild<QPushButton*>(QStringLiteral("BIniciaSessio"))->click();
    });
    EXPECT_TRUE(TFRegistre::Execute(ctx, *client));
    EXPECT_TRUE(shown);
    EXPECT_EQ(ctx.st.CodiReg, uid);

    // The gate's silent sign-in does not count an unverified account as signed in.
    ctx.st = State();
    client->signOut();
    ctx.st.EmpresaEmail = unverified;
    ctx.st.EmpresaPassword = kPass;
    CloudRecords(ctx, *client).ConnexioFireBase();
    EXPECT_TRUE(ctx.st.token.isEmpty());
    // No error is left behind either, unlike the unreachable service, which sets one.
    EXPECT_TRUE(ctx.st.ErrorFirebase.isEmpty());

    // A remembered but unverified account: the box, and the program ends.
    ctx.st = State();
    client->signOut();
    // Any non-empty value makes the user count as remembered; it need not be the account's real
    // uid.
    ctx.st.CodiReg = QStringLiteral("x");
    ctx.st.EmpresaEmail = unverified;
    ctx.st.EmpresaPassword = kPass;
    boxes.shown.clear();
    // No whenShown is set up, because this path must end with the box and without opening the
    // window.
    EXPECT_FALSE(TFRegistre::Execute(ctx, *client));
    EXPECT_EQ(lastBox(), kNoVerificat);
    EXPECT_TRUE(ctx.st.token.isEmpty());

    // A remembered account without a company: the registration view, e-mail filled in.
    ctx.st = State();
    client->signOut();
    ctx.st.CodiReg = QStringLiteral("y");
    ctx.st.EmpresaEmail = bare;
    ctx.st.EmpresaPassword = kPass;
    boxes.shown.clear();
    QString seenEmail;
    bool registration = false;
    whenShown([&](TFRegistre& w) {
        registration = !w.vistaIniciSessio();
        seenEmail = w.findChild<QLineEdit*>(QStringLiteral("EEMail"))->text();
        // Closing the window without registering is what makes Execute return false below.
        w.reject();
    });
    EXPECT_FALSE(TFRegistre::Execute(ctx, *client));
    // The first box is checked, as the missing company is announced before the registration view
    // opens.
    EXPECT_EQ(boxes.shown.front().msg, QStringLiteral("Empresa no dada de alta\rPor favor, introduzca los datos que faltan"));
    EXPECT_TRUE(registration);
    EXPECT_EQ(seenEmail, bare);
}

} // namespace

namespace {

// The window as the installer sees it, both views, written for a look.
TEST(SignInWindow, RendersBothViews)
{
    Context ctx;
    // An empty configuration is enough, since this test makes no cloud call and needs no emulator.
    CloudClient client{CloudConfig()};
    TFRegistre w(ctx, client);
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Formulario de registro"));
    // The other tests find the fields by these object names, so renaming one in the window breaks
    // them.
    for (const char* n : {"EEMail", "EPassword", "ENickname", "EEmpresa", "EInstal", "ERef", "EClau"})
        EXPECT_NE(w.findChild<QLineEdit*>(QString::fromLatin1(n)), nullptr) << n;
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("EPassword"))->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.findChild<QLineEdit*>(QStringLiteral("EClau"))->maxLength(), 20);
    // The eye shows the text while pressed and masks it again when the mouse leaves.
    auto* eye = w.findChild<QToolButton*>(QStringLiteral("BBMostraPassword"));
    auto* pass = w.findChild<QLineEdit*>(QStringLiteral("EPassword"));
    QTest::mousePress(eye, Qt::LeftButton);
    EXPECT_EQ(pass->echoMode(), QLineEdit::Normal);
    QTest::mouseRelease(eye, Qt::LeftButton);
    // The simulated release does not move the pointer out of the button, so the leave event that
    // masks the text again is sent by hand.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(eye, &leave);
    EXPECT_EQ(pass->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("BActivar"))->text(), QStringLiteral("Nuevo usuario"));
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("BIniciaSessio"))->text(), QStringLiteral("Iniciar sesión"));
    // The pictures go to the folder named in KORVEL_SHOT_DIR, or to the temporary folder when it
    // is not set.
    const QString out = qEnvironmentVariable("KORVEL_SHOT_DIR", QDir::tempPath());
    w.setVistaIniciSessio(true);
    w.show();
    // Only the saving is checked; the picture itself is compared with nothing.
    EXPECT_TRUE(w.grab().save(out + QStringLiteral("/sign_in_view.png")));
    w.setVistaIniciSessio(false);
    // Fills in some fields so that the second picture shows a masked password next to plain text.
    w.findChild<QLineEdit*>(QStringLiteral("EEMail"))->setText(QStringLiteral("ana@example.com"));
    w.findChild<QLineEdit*>(QStringLiteral("EPassword"))->setText(QStringLiteral("secreto1"));
    EXPECT_TRUE(w.grab().save(out + QStringLiteral("/registration_view.png")));
    w.hide();
}

} // namespace

namespace {

// The main window at first activation with a fresh settings folder: the version gate
// runs, the sign-in window shows, the installer signs in and the caption names the account.
TEST_F(SignInTest, MainWindowStartUpSignsIn)
{
    const QString email = mail("principal");
    seedInstaller(emu->createVerified(email, kPass));
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("korvel.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[General]\nSettingsPassphrase=eOx4hi9r8qcKpgQD\nInternetCheckUrl=%1/\n"
                           "CloudProjectId=demo-korvel\nCloudApiKey=%2\nCloudDatabaseUrl=%1\nCloudAuthUrl=%3\nCloudTokenUrl=%4\n")
                .arg(db.url(), AuthEmulator::apiKey(), emu->authUrl(), emu->tokenUrl()).toUtf8());
    // Closed before the path is handed over, so that the whole content is on disk when it is read.
    f.close();
    // The settings object is shared by the whole process, so its old path is kept and put back at
    // the end.
    const QString oldIni = ProgramSettings::instance().path();
    ProgramSettings::instance().setPath(ini);
    {
        // Lives in an inner block so that the window is destroyed while the test's settings file
        // is still in force.
        TFPrincipalKorvelES main;
        bool shown = false;
        // Set up before show, because the sign-in window opens during start-up and blocks until
        // someone answers it.
        whenShown([&](TFRegistre& w) {
            shown = true;
            fill(w, email, kPass);
            w.findChild<QPushButton*>(QStringLiteral("BIniciaSessio"))->click();
        });
        main.show();
        // Start-up goes on through the event loop after show returns, so the test waits for the
        // caption, with a limit in case sign-in never finishes.
        EXPECT_TRUE(esperaFins([&] { return main.windowTitle().contains(QStringLiteral("Registrado por: ")); }, 20000))
            << main.windowTitle().toStdString();
        // Shows that the account came through the window and not from remembered data.
        EXPECT_TRUE(shown);
        EXPECT_TRUE(main.windowTitle().endsWith(QStringLiteral("        Registrado por:     <") + email + u'>'));
        // No account remembered yet: the version gate had no session and left the record alone.
        EXPECT_TRUE(db.at(QStringLiteral("Versions")).isNull());
        main.close();
    }
    ProgramSettings::instance().setPath(oldIni);
}

} // namespace
