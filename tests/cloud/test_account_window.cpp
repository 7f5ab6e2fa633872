// The account window ("Acerca de") against the database stand-in.
#include "CloudTestUtil.h"
#include "cloud/AccountWindow.h"
#include "cloud/CloudRecords.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/Translator.h"
#include "support/RtdbStandIn.h"
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace korvel;
using korvel::test::fakeToken;

namespace {

const char* kSeed = R"({"Users":{"uid1":{"email":"ana@x.com","nickname":"Ana","companyKey":"Acme","role":"instalador"}},
 "Companies":{"Acme":{"KeyCom":"comkey1","Installers":{"Pep":{"KeyInstaller":"instkey1",
   "References":{"R1":{"KeyReference":"refkey1"}}}}}}})";

class AccountWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.start());
        ASSERT_TRUE(db.load(kSeed));
        State& st = ctx.st;
        client = test::clientSignat(db.url(), QStringLiteral("uid1"), st);
        st.CodiReg = QStringLiteral("uid1");
        st.EmpresaEmail = QStringLiteral("ana@x.com");
        st.EmpresaNickname = QStringLiteral("Ana");
        st.EmpresaNom = QStringLiteral("Acme");
        st.Titol = QStringLiteral("WQR");
        ctx.logSink = [this](const QString& s) { log << s; };
        main.resize(921, 631);
        records = std::make_unique<CloudRecords>(ctx, *client);
        setMessageDlgBackend(&boxes);
        w = new TFAjuda(ctx, *records, &main);
        QObject::connect(w, &TFAjuda::mostraEstat, w, [this] { ++estat; });
        // Last step, so that requests made while the window was being built do not count in a
        // test.
        db.requests.clear();
    }
    void TearDown() override
    {
        // The window is a child of main but goes first by hand: records and client are destroyed
        // before main, and the window was built on a reference to records.
        delete w;
        // The backend is a plain pointer to a fixture member, so it must be withdrawn before boxes
        // is destroyed.
        setMessageDlgBackend(nullptr);
    }
    QLineEdit* e(const char* n) { return w->findChild<QLineEdit*>(QString::fromLatin1(n)); }
    QWidget* c(const char* n) { return w->findChild<QWidget*>(QString::fromLatin1(n)); }
    void omple(const char* empresa, const char* instal, const char* ref, const char* clau)
    {
        // The window adapts its fields to the session when it is shown, so the texts are put in
        // afterwards.
        w->show();
        e("EEmpresa")->setText(QString::fromUtf8(empresa));
        e("EInstal")->setText(QString::fromUtf8(instal));
        e("ERef")->setText(QString::fromUtf8(ref));
        // Saving takes two clicks: this one, then BBAcceptarClick() in the test, with the key
        // typed in between.
        w->BBGuardarCanvisClick();
        e("EPassword")->setText(QString::fromUtf8(clau));
        boxes.shown.clear();
        db.requests.clear();
    }
    // Returns method and path of each request that is not a GET, so an empty list means nothing
    // was written by any method. An entry looks like "PATCH /Users/uid1.json".
    QStringList patches() const
    {
        QStringList out;
        for (const QString& r : db.requests)
            if (!r.startsWith("GET"))
                out << r.section(u' ', 0, 1);
        return out;
    }

    RtdbStandIn db;
    Context ctx;
    QWidget main;
    RecordingMessageDlg boxes;
    std::unique_ptr<CloudClient> client;
    std::unique_ptr<CloudRecords> records;
    TFAjuda* w = nullptr;
    QStringList log;
    int estat = 0;
};

} // namespace

TEST_F(AccountWindowTest, NotSignedInIsReadOnlyAndShorter)
{
    // Only the state's token is cleared; the client keeps its session. What the window shows here
    // therefore follows from ctx.st.token.
    ctx.st.token.clear();
    w->show();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Acerca de"));
    EXPECT_TRUE(w->windowFlags() & Qt::Tool);
    EXPECT_FALSE(w->isModal());
    for (const char* n : {"EEMail", "EAlies", "EEmpresa", "EInstal", "ERef"})
        EXPECT_TRUE(e(n)->isReadOnly()) << n;
    EXPECT_FALSE(e("EEMail")->hasFrame());
    EXPECT_TRUE(c("PMesdades")->isHidden());
    // Signed out, the window is 50 pixels shorter than mida_pantalla; the second show below
    // expects the full height again.
    EXPECT_EQ(w->height(), w->mida_pantalla - 50);
    EXPECT_EQ(e("EEMail")->text(), "ana@x.com");
    EXPECT_EQ(e("EEmpresa")->text(), "Acme");
    EXPECT_TRUE(c("BBRegistre")->isHidden());
    EXPECT_FALSE(w->findChild<QWidget*>("RELOPD")->property("plainText").toString().isEmpty());
    w->hide();
    // The new token takes effect at the next show, hence the hide before it.
    ctx.st.token = client->token();
    w->show();
    EXPECT_FALSE(e("EAlies")->isReadOnly());
    EXPECT_EQ(w->height(), w->mida_pantalla);
    w->BBGuardarCanvisClick();
    // A picture is saved only when KORVEL_SHOTS names a folder; a normal run writes no file.
    if (const QString shots = qEnvironmentVariable("KORVEL_SHOTS"); !shots.isEmpty())
        w->grab().save(shots + "/ajuda.png");
}

TEST_F(AccountWindowTest, ChecksBeforeTheLookup)
{
    // One case per check: no company, no key, and a key of five characters, one short of the
    // minimum of six.
    const struct {
        const char* empresa;
        const char* clau;
        const char* text;
    } cases[] = {
        {"", "comkey1", "El campo Empresa no puede estar vacío"},
        {"Acme", "", "El campo Clave no puede estar vacío"},
        {"Acme", "12345", "Clave demasiado corta. Mínimo 6 caracteres"},
    };
    for (const auto& k : cases) {
        omple(k.empresa, "", "", k.clau);
        w->BBAcceptarClick();
        // Fatal, because the next line reads the first box and the list may be empty.
        ASSERT_EQ(boxes.shown.size(), 1u) << k.text;
        EXPECT_EQ(boxes.shown[0].msg, QString::fromUtf8(k.text));
        EXPECT_TRUE(db.requests.isEmpty()) << k.text;
    }
}

TEST_F(AccountWindowTest, KeyPathsAndSuccess)
{
    // The deepest field filled in decides which key is read: with Pep and R1 it is the reference's
    // key, with Pep alone the installer's, with neither the company's.
    const struct {
        const char* instal;
        const char* ref;
        const char* clau;
        const char* path;
    } cases[] = {
        {"", "", "comkey1", "GET /Companies/Acme/KeyCom"},
        {"Pep", "", "instkey1", "GET /Companies/Acme/Installers/Pep/KeyInstaller"},
        {"Pep", "R1", "refkey1", "GET /Companies/Acme/Installers/Pep/References/R1/KeyReference"},
    };
    for (const auto& k : cases) {
        // Set again in each round, so that finding it false afterwards shows this round's save
        // cleared it.
        ctx.st.senseInternet = true;
        omple("Acme", k.instal, k.ref, k.clau);
        e("EAlies")->setText("Anita");
        w->BBAcceptarClick();
        // On failure this prints the first box's text and the token's length, not the token
        // itself.
        ASSERT_GE(db.requests.size(), 1) << k.path << " " << (boxes.shown.empty() ? QString() : boxes.shown[0].msg) << " tok=" << ctx.st.token.size();
        EXPECT_EQ(db.requests[0].section(u' ', 0, 1).remove(".json"), QString::fromLatin1(k.path));
        // All the fields must travel in a single write, so a save cannot end half done between two
        // requests.
        EXPECT_EQ(patches(), QStringList{"PATCH /Users/uid1.json"}) << k.path;
        ASSERT_EQ(boxes.shown.size(), 1u) << k.path;
        EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("Los cambios realizados se han guardado correctamente"));
        EXPECT_FALSE(w->isVisible());
        EXPECT_EQ(main.windowTitle(), QStringLiteral("WQR        Registrado por:     <ana@x.com>"));
        EXPECT_FALSE(ctx.st.senseInternet) << k.path;
        const JValue u = db.at("Users/uid1");
        EXPECT_EQ(u.member("companyKey")->text, "Acme");
        // In the first round installer and reference are empty, yet the members must exist in the
        // stored node: an emptied field is written as an empty text, not left out.
        EXPECT_EQ(u.member("installer")->text, QString::fromLatin1(k.instal));
        EXPECT_EQ(u.member("reference")->text, QString::fromLatin1(k.ref));
        EXPECT_EQ(u.member("nickname")->text, "Anita");
        EXPECT_TRUE(u.member("LastAccess"));
        EXPECT_EQ(ctx.st.EmpresaNickname, "Anita");
        EXPECT_EQ(ctx.st.EmpresaClau, QString::fromLatin1(k.clau));
    }
    // One mostraEstat signal for each of the three saves.
    EXPECT_EQ(estat, 3);
    // The key never reaches the monitor log.
    for (const QString& l : log)
        for (const char* k : {"comkey1", "instkey1", "refkey1"})
            EXPECT_FALSE(l.contains(QLatin1String(k))) << l;
}

TEST_F(AccountWindowTest, Refusals)
{
    // Nobody is not in the seed, so its key node is missing. That gives a different message from a
    // key that exists but does not match.
    omple("Nobody", "", "", "comkey1");
    w->BBAcceptarClick();
    EXPECT_EQ(boxes.count(QStringLiteral("No existe esta empresa/instalador/referencia\rNo se pueden guardar los cambios")), 1);
    EXPECT_TRUE(patches().isEmpty());
    EXPECT_TRUE(c("PMesdades")->isHidden());

    omple("Acme", "", "", "wrongkey");
    w->BBAcceptarClick();
    EXPECT_EQ(boxes.count(QStringLiteral("Clave errónea\rPor favor, entre la clave correcta")), 1);
    EXPECT_TRUE(patches().isEmpty());
    // After a wrong key the key part stays open for another try, whereas after an unknown company
    // it is closed.
    EXPECT_FALSE(c("PMesdades")->isHidden());

    omple("Acme", "", "R1", "refkey1");   // a reference without an installer
    w->BBAcceptarClick();
    EXPECT_TRUE(db.requests.isEmpty());
    EXPECT_EQ(boxes.count(QStringLiteral("No existe esta empresa")), 1);
    // None of the three refusals, the one for Nobody included, may change the company held in the
    // state.
    EXPECT_EQ(ctx.st.EmpresaNom, "Acme");
}

TEST_F(AccountWindowTest, TheEyeShowsTheKeyOnlyWhileHeld)
{
    omple("Acme", "", "", "secret1");
    auto* eye = w->findChild<QPushButton*>("BBMostraClau");
    EXPECT_EQ(e("EPassword")->echoMode(), QLineEdit::Password);
    // Press and release are sent apart so that the echo mode can be checked while the button is
    // down.
    QTest::mousePress(eye, Qt::LeftButton);
    EXPECT_EQ(e("EPassword")->echoMode(), QLineEdit::Normal);
    QTest::mouseRelease(eye, Qt::LeftButton);
    EXPECT_EQ(e("EPassword")->echoMode(), QLineEdit::Password);
}

// The data-protection notice names what is kept where, in the language shown, and the
// window's own button closes it, signed in or not.
TEST_F(AccountWindowTest, NoticeInTheLanguageShownAndACloseButton)
{
    const struct { int lcid; const char* titol; const char* correu; } idiomes[] = {
        {3082, "Protección de datos", "correo electrónico"}, {1033, "Data protection", "e-mail address"},
        {1036, "Protection des données", "adresse e-mail"}, {2070, "Proteção de dados", "e-mail"}};
    for (const auto& i : idiomes) {
        ASSERT_TRUE(carregaModulIdioma(i.lcid)) << i.lcid;
        for (const bool signat : {true, false}) {
            // Both sign-in states are tried in each language, because the window has a different
            // height in each.
            ctx.st.token = signat ? client->token() : QString();
            w->show();
            const QString avis = w->findChild<QWidget*>("RELOPD")->property("plainText").toString();
            EXPECT_TRUE(avis.startsWith(QString::fromUtf8(i.titol))) << i.lcid << ' ' << avis;
            EXPECT_TRUE(avis.contains(QString::fromUtf8(i.correu))) << i.lcid;
            EXPECT_FALSE(avis.contains(QStringLiteral("provisional"))) << i.lcid;
            auto* tancar = w->findChild<QPushButton*>("BBTancar");
            ASSERT_NE(tancar, nullptr);
            EXPECT_TRUE(tancar->isVisible());
            // The button must fit inside the shorter signed-out window as well, and the next check
            // keeps it clear of the notice.
            EXPECT_TRUE(w->rect().contains(tancar->geometry())) << i.lcid << ' ' << signat;
            EXPECT_FALSE(tancar->geometry().intersects(w->findChild<QWidget*>("RELOPD")->geometry()));
            tancar->click();
            EXPECT_FALSE(w->isVisible()) << i.lcid;
        }
    }
    // The language module outlives this test, and other tests here compare Spanish texts, so
    // Spanish is loaded again.
    carregaModulIdioma(3082);
}
