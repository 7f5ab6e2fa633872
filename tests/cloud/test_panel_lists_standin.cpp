// The panel replicas' cloud lists against the database stand-in: what each line reads,
// the count line a notice reads again, and the error box of a failed read.
#include "CloudTestUtil.h"
#include "cloud/CloudRecords.h"
#include "monitor/ReplicaTestKit.h"
#include "support/RtdbStandIn.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace korvel;

struct PanelListsStandIn : ReplicaFixture {
    RtdbStandIn db;
    std::unique_ptr<CloudClient> client;
    std::unique_ptr<CloudRecords> records;
    RecordingMessageDlg boxes;

    void SetUp() override
    {
        ASSERT_TRUE(db.start());
        client = std::make_unique<CloudClient>(test::dbOnly(db.url()));
        client->setSession(test::fakeToken(QStringLiteral("uid1")), QString(), QStringLiteral("uid1"));
        ReplicaFixture::SetUp();
        ctx.st.token = client->token();
        records = std::make_unique<CloudRecords>(ctx, *client);
        nuvol = [this](const QString& path) { return records->GetSynchRTDB(path); };
        setMessageDlgBackend(&boxes);
        ctx.st.identConnectar = QStringLiteral("KV1");
        ctx.st.panelmostrat = QStringLiteral("Estat");
        ctx.st.connex_korvel_Agui = 2;
    }
    // The backend is global and points at the boxes member, so it has to be taken off before the
    // fixture is destroyed.
    void TearDown() override { setMessageDlgBackend(nullptr); }
};

TEST_F(PanelListsStandIn, ID3000ReadsItsListFromTheCloud)
{
    ASSERT_TRUE(db.load(R"({"Equipments":{"KV1":{"Syncro":{"Events":{"Fault":{
        "00060045 040203":{"eventText":"0110203001004045\"Sala\""}}}}}}})"));
    ctx.st.central = QStringLiteral("ID3000");
    view("PEstatID3000");
    frame("{#A7:2|0|0|0|0|0|1|0|0|0#}");
    EXPECT_TRUE(db.requests.join(u'\n').contains(QStringLiteral("/Equipments/KV1/Syncro/Events/Fault")))
        << db.requests.join(u'\n').toStdString();
    const QString t = textOf("REID3000Pantalla");
    EXPECT_TRUE(t.contains(QString::fromUtf8(" Avería: ZONA   3   10:20:30"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Sala")));
    EXPECT_EQ(boxes.shown.size(), 0u);
}

TEST_F(PanelListsStandIn, AD600NoticeReadsTheCountLine)
{
    ASSERT_TRUE(db.load(R"({"Equipments":{"KV1":{"Syncro":{"Events":{"buzzerAndNums":"0|0|0|0|0|0|0|2|0|0"}}}}})"));
    ctx.st.central = QStringLiteral("AD600");
    view("PEstatAD600");
    frame("{#C7:x#}");
    EXPECT_TRUE(db.requests.join(u'\n').contains(QStringLiteral("buzzerAndNums")));
    // The frame itself carries no counts. The one non-zero field is the eighth of the stored line,
    // with value 2, so the colour shows that the line was read and used.
    EXPECT_EQ(colors::background(w("PAD600Desconnexions")), QColor(0xFF, 0xC9, 0x0E));
}

TEST_F(PanelListsStandIn, FailedReadShowsOneErrorBox)
{
    db.permissionDenied = true;
    ctx.st.central = QStringLiteral("C-TecXFP");
    setTimeScale(0.001);
    view("PEstatCtec");
    frame("{#A7:1|0|0|0|0|0|0|0|0|0#}");
    setTimeScale(1.0);
    QCoreApplication::processEvents();
    // Fatal check, because the next lines index the first recorded box.
    ASSERT_GE(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].titol, "ERROR");
    EXPECT_TRUE(boxes.shown[0].msg.contains(QString::fromUtf8("Compruebe la conexión a internet")));
    // The notice gate: off the status screen a notice reads nothing.
    db.requests.clear();
    ctx.st.panelmostrat = QStringLiteral("Prog");
    frame("{#C7:x#}");
    EXPECT_TRUE(db.requests.isEmpty());
}
