// Cloud records and the version gate, against the database stand-in.
#include "CloudTestUtil.h"
#include "cloud/CloudRecords.h"
#include "core/Context.h"
#include "core/ui/WidgetHelpers.h"
#include "core/MessageDlg.h"
#include "support/RtdbStandIn.h"
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

using namespace korvel;
using korvel::test::fakeToken;

namespace {

class RecordsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.start());
        client = test::clientSignat(db.url(), QStringLiteral("uid1"), ctx.st);
        // The action record is later expected to carry this identity as UserId, UserMail and
        // UserName.
        ctx.st.CodiReg = QStringLiteral("uid1");
        ctx.st.EmpresaEmail = QStringLiteral("ana@example.com");
        ctx.st.EmpresaNickname = QStringLiteral("Ana");
        ctx.st.Titol = QStringLiteral("WQR");
        // The silent sign-in reports a missing connection in this window's title.
        ctx.window = &window;
        records = std::make_unique<CloudRecords>(ctx, *client);
        setMessageDlgBackend(&boxes);
        // Title and text are joined with a bar so that one string comparison covers both; the
        // third argument is dropped.
        setHyperlinkDlgFn([this](const QString& t, const QString& m, const QString&) { dialogs << t + u'|' + m; });
    }
    void TearDown() override
    {
        setMessageDlgBackend(nullptr);
        setHyperlinkDlgFn(nullptr);
    }

    RtdbStandIn db;
    Context ctx;
    QWidget window;
    RecordingMessageDlg boxes;
    QStringList dialogs;
    // Declared after db, ctx and window, so that records and then client are destroyed while the
    // objects they were built on still exist.
    std::unique_ptr<CloudClient> client;
    std::unique_ptr<CloudRecords> records;
};

TEST_F(RecordsTest, VersionGate)
{
    const struct {
        const char* name;
        const char* versions;   // the Versions node, or null
        bool goesOn;
        bool dialog;
        const char* after;      // PCNewVersionAvailable afterwards
    } cases[] = {
        {"newer, blocking", R"({"PCNewVersionAvailable":"2.4.03.16","PCBlockingCondition":true})", false, true, "2.4.03.16"},
        {"newer, not blocking", R"({"PCNewVersionAvailable":"2.4.03.16","PCBlockingCondition":false})", true, true, "2.4.03.16"},
        {"newer by field, blocking text", R"({"PCNewVersionAvailable":"2.5.0.0","PCBlockingCondition":"True"})", false, true, "2.5.0.0"},
        {"newer, blocking missing", R"({"PCNewVersionAvailable":"3.0.0.0"})", true, true, "3.0.0.0"},
        {"equal", R"({"PCNewVersionAvailable":"2.4.03.15","PCBlockingCondition":true})", true, false, "2.4.03.15"},
        {"older", R"({"PCNewVersionAvailable":"2.3.99.99","PCBlockingCondition":true})", true, false, "2.3.99.99"},
        {"not a version", R"({"PCNewVersionAvailable":"beta","PCBlockingCondition":true})", true, false, "beta"},
        {"missing", nullptr, true, false, "2.4.03.15"},
    };
    for (const auto& c : cases) {
        // A null entry loads an empty tree, which makes the gate meet a database without a
        // Versions node.
        db.load(c.versions ? QByteArray("{\"Versions\":") + c.versions + "}" : QByteArray("{}"));
        dialogs.clear();
        EXPECT_EQ(records->ComprovaVersioRTDB(), c.goesOn) << c.name;
        EXPECT_EQ(!dialogs.isEmpty(), c.dialog) << c.name;
        if (c.dialog) {
            EXPECT_EQ(dialogs.value(0), QStringLiteral("¡ ATENCIÓN !|Hay una nueva versión disponible\r\n")) << c.name;
        }
        // An existing value stays as it was, even "beta". Only the missing node is filled in, with
        // 2.4.03.15.
        EXPECT_EQ(db.at(QStringLiteral("Versions/PCNewVersionAvailable")).text, QString::fromLatin1(c.after)) << c.name;
        EXPECT_TRUE(ctx.st.ErrorFirebase.isEmpty()) << c.name;
    }
}

TEST_F(RecordsTest, VersionGateWithoutSessionGoesOn)
{
    // The session is held twice, as the token in the state and inside the client, so both have to
    // go.
    ctx.st.token.clear();
    client->signOut();
    db.load(R"({"Versions":{"PCNewVersionAvailable":"9.0.0.0","PCBlockingCondition":true}})");
    EXPECT_TRUE(records->ComprovaVersioRTDB());
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_TRUE(db.requests.isEmpty());
}

TEST_F(RecordsTest, SilentSignInWithoutServiceShowsTheConnectionBox)
{
    // A sign-in is tried only when both e-mail and password are remembered, so only the last row
    // can run into the unreachable service.
    const struct { const char* name; const char* email; const char* pass; bool box; } cases[] = {
        {"nothing remembered", "", "", false},
        {"no password remembered", "ana@example.com", "", false},
        {"service unreachable", "ana@example.com", "secreto1", true},
    };
    for (const auto& c : cases) {
        ctx.st.token.clear();
        client->signOut();
        ctx.st.EmpresaEmail = QString::fromLatin1(c.email);
        ctx.st.EmpresaPassword = QString::fromLatin1(c.pass);
        boxes.shown.clear();
        // The failing case appends to the title, so it is put back before each call.
        window.setWindowTitle(QStringLiteral("WQR"));
        records->ConnexioFireBase();
        EXPECT_TRUE(ctx.st.token.isEmpty()) << c.name;
        EXPECT_EQ(ctx.st.ErrorFirebase.isEmpty(), !c.box) << c.name;
        EXPECT_EQ(boxes.count(QStringLiteral("Error de conexión con el servidor: \rNo se pudo resolver el nombre de servidor o su dirección\rCompruebe la conexión a internet")),
                  c.box ? 1 : 0) << c.name;
        EXPECT_EQ(window.windowTitle(), c.box ? QStringLiteral("WQR        sin internet") : QStringLiteral("WQR")) << c.name;
        // The gate then goes on without a session.
        EXPECT_TRUE(records->ComprovaVersioRTDB()) << c.name;
    }
}

TEST_F(RecordsTest, ActionRecordPushedInOrder)
{
    // A fixed clock makes Created predictable down to the milliseconds: 08:20:30 and 123 ms become
    // 08:20:30.123.
    records->utcNow = [] { return QDateTime(QDate(2024, 5, 13), QTime(8, 20, 30, 123), Qt::UTC); };
    records->ActualitzaEventsRTDB(QStringLiteral("KRV0000001"), QStringLiteral("Rearme"), QStringLiteral("77000"));
    // Neither this empty identifier nor the next one, which contains path separators, may write
    // anything: as part of a path they would place the record outside its own list under Events.
    records->ActualitzaEventsRTDB(QString(), QStringLiteral("nada"), QStringLiteral("77000"));
    records->ActualitzaEventsRTDB(QStringLiteral("K/../Users"), QStringLiteral("x"), QStringLiteral("77000"));
    EXPECT_FALSE(ctx.st.ErrorFirebase.isEmpty());   // the refused identifier
    const JValue ev = db.at(QStringLiteral("Events"));
    // Below Events comes the identifier, then a generated key, then the record. The key is not
    // known beforehand, so the record is reached by position, and the fatal size checks guard that
    // indexing.
    ASSERT_EQ(ev.members.size(), 1u);
    const JValue& list = ev.members[0].second;
    ASSERT_EQ(list.members.size(), 1u);
    EXPECT_EQ(QString::fromUtf8(list.members[0].second.toJson()),
              QStringLiteral(R"({"ClientId":"KRV0000001","Created":"2024-05-13T08:20:30.123","EventId":"77000",)"
                             R"("MessageTxt":"Rearme","UserId":"uid1","UserMail":"ana@example.com","UserName":"Ana"})"));
    // Sent in the record's own order (the stand-in serves keys sorted).
    EXPECT_EQ(db.requests.size(), 1);
}

TEST_F(RecordsTest, ActionRecordCreatedIsRealUtc)
{
    records->ActualitzaEventsRTDB(QStringLiteral("K1"), QStringLiteral("m"), QStringLiteral("123456"));
    const JValue list = db.at(QStringLiteral("Events/K1"));
    ASSERT_EQ(list.members.size(), 1u);
    const QString created = list.members[0].second.member(QStringLiteral("Created"))->text;
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}$")).match(created).hasMatch());
    const QDateTime t = QDateTime::fromString(created, QStringLiteral("yyyy-MM-ddThh:mm:ss.zzz"));
    QDateTime utc = t;
    // The text has no zone, so it is parsed as local time. Changing the spec keeps the digits and
    // only relabels them as UTC. On a machine two hours ahead, a record written in local time
    // would be 7200 seconds off and miss the limit of 60.
    utc.setTimeSpec(Qt::UTC);
    EXPECT_LT(std::abs(utc.secsTo(QDateTime::currentDateTimeUtc())), 60);
}

TEST_F(RecordsTest, CompanyRecordWriter)
{
    const struct {
        const char* name;
        const char* empresa;
        const char* instal;
        const char* ref;
        bool nou;
        // Realtime Database keys cannot contain a dot, so the name ACME S.L. is stored under the
        // node ACME S,L, with commas.
        const char* path;
        QStringList members;
        bool lastAccessCom;
    } cases[] = {
        {"company, new", "ACME S.L.", "", "", true, "Companies/ACME S,L,",
         {"CreatedDateCom", "KeyCom", "LastAccessCom", "NIF", "Name"}, true},
        {"installer, new", "ACME", "Pep", "", true, "Companies/ACME/Installers/Pep",
         {"CreatedDateInstaller", "KeyInstaller", "LastAccessInstaller"}, true},
        {"installer, known", "ACME", "Pep", "", false, "Companies/ACME/Installers/Pep",
         {"KeyInstaller", "LastAccessInstaller"}, true},
        {"reference, new", "ACME", "Pep", "Obra 1", true, "Companies/ACME/Installers/Pep/References/Obra 1",
         {"CreatedDateReference", "KeyReference"}, true},
    };
    for (const auto& c : cases) {
        db.load("{}");
        ctx.st.ErrorFirebase.clear();
        records->ActualitzaCompaniesRTDB(QString::fromUtf8(c.empresa), QString::fromUtf8(c.instal), QStringLiteral("clave1"),
                                         QString::fromUtf8(c.ref), c.nou);
        EXPECT_TRUE(ctx.st.ErrorFirebase.isEmpty()) << c.name << ctx.st.ErrorFirebase.toStdString();
        const JValue rec = db.at(QString::fromUtf8(c.path));
        QStringList names;
        // Child objects such as nested lists are skipped, so only the record's own values are
        // compared.
        for (const auto& [n, v] : rec.members)
            if (!v.isObject())
                names << n;
        EXPECT_EQ(names, c.members) << c.name;
        // Keeps the first two path segments: Companies/ACME/Installers/Pep gives Companies/ACME.
        // Writing an installer or a reference must also stamp the last access of its company.
        const QString companyPath = QString::fromUtf8(c.path).section(u'/', 0, 1);
        EXPECT_EQ(db.at(companyPath + QStringLiteral("/LastAccessCom")).isNull(), !c.lastAccessCom) << c.name;
    }
    EXPECT_EQ(db.at(QStringLiteral("Companies/ACME S,L,/Name")).isNull(), true);   // tree reset per case
}

TEST_F(RecordsTest, KeyLookup)
{
    // The three levels hold different keys, so an answer taken from the wrong level shows up.
    db.load(R"({"Companies":{"ACME":{"KeyCom":"kcom","Installers":{"Pep":{"KeyInstaller":"kins",
             "References":{"R1":{"KeyReference":"kref"}}}}}}})");
    // A well-formed path that does not exist gives an empty text, while input that cannot form a
    // path gives ERROR!!.
    const struct { const char* e; const char* i; const char* r; const char* want; } cases[] = {
        {"ACME", "", "", "kcom"},
        {"ACME", "Pep", "", "kins"},
        {"ACME", "Pep", "R1", "kref"},
        {"ACME", "Nadie", "", ""},
        {"", "", "", "ERROR!!"},
        {"AC/ME", "", "", "ERROR!!"},
        {"ACME", "", "R1", "ERROR!!"},   // a reference without installer names an empty segment
    };
    int hides = 0;
    QObject::connect(records.get(), &CloudRecords::amagaPanelClau, [&] { ++hides; });
    for (const auto& c : cases)
        EXPECT_EQ(records->BuscaClauRTDB(QString::fromUtf8(c.e), QString::fromUtf8(c.i), QString::fromUtf8(c.r)),
                  QString::fromUtf8(c.want)) << c.e << "/" << c.i << "/" << c.r;
    // Matches the number of rows that end in ERROR!!; the unknown installer is not among them.
    EXPECT_EQ(hides, 3);
    EXPECT_EQ(boxes.count(QStringLiteral("El campo Empresa no puede estar vacío")), 1);
}

TEST_F(RecordsTest, DeleteOfACommunicatorNode)
{
    db.load(R"({"Equipments":{"K1":{"Company":"A"},"K2":{"Company":"B"}}})");
    records->EsborrarEquip(QStringLiteral("K1"));
    records->EsborrarEquip(QString());   // refused: would delete the whole list
    EXPECT_TRUE(db.at(QStringLiteral("Equipments/K1")).isNull());
    // K2 surviving shows that the empty identifier did not delete the parent list.
    EXPECT_FALSE(db.at(QStringLiteral("Equipments/K2")).isNull());
}

} // namespace
