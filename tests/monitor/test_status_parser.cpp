// Applying status frames: records to the status page, malformed records among good
// ones, info lines of the device event log, doors, panel records to their adapters and
// the remote link-loss box.
#include "support/RecordingLink.h"
#include "support/ProbeLanguage.h"
#include "core/MessageDlg.h"
#include "config/Colors.h"
#include "monitor/PanelAdapter.h"
#include "monitor/panels/Panels.h"
#include "monitor/StatusPage.h"
#include "monitor/StatusParser.h"
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTextBlock>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace korvel;
namespace c = korvel::colors;

namespace {

// Feeds whole frames to a StatusParser joined to a real StatusPage and checks where each record
// ends up. A frame stands in braces and its records are parted by #, with the first characters of
// a record choosing its target: page boxes, context state, event log, doors or a panel adapter.
// The fakes here record what leaves the parser: remote messages, message boxes and adapter calls.
// The fixture joins them to one context, so a record can change state that later records depend
// on, such as the central's name.
struct FakeRemote : RecordingLink {
    QStringList events;
    void Publica_MQTT(const QString& topic, const QString& text) override { events << topic + u'|' + text; }
    void Publica_MQTT_Array(const QString&, const QByteArray&) override {}
    QString topic_publish_cfg() const override { return QStringLiteral("scfg/KV1"); }
    QString topic_publish_sts() const override { return QStringLiteral("ssts/KV1"); }
    void BConnectarMQTTClick() override {}
    void DesconnectarMQTT() override { events << QStringLiteral("desconnecta"); }
};

// Records boxes; can run something while a box is "open" (as a nested event loop would).
struct Boxes : MessageDlgBackend {
    QStringList shown;
    std::function<void()> during;
    FakeRemote* remote = nullptr;
    int show(const DlgRequest& r) override
    {
        shown << r.msg;
        // Boxes and link actions go into one list, so a test can tell which came first.
        if (remote)
            remote->events << QStringLiteral("box");
        if (during) {
            // Taken out and cleared before it runs: the callback may open another box, which would
            // otherwise run it again without end.
            auto f = std::move(during);
            during = nullptr;
            f();
        }
        return mrClose;
    }
};

// Notes the lines as "I:" and the notices as "E:", followed by the model, so one list shows the
// kind, target and order of the calls.
struct Recorder : PanelAdapter {
    QStringList got;
    bool llanca = false;
    // Leaves these two models to the real adapters, which are registered after it.
    bool handles(const QString& m) const override { return m != QLatin1String("Syncro") && m != QLatin1String("Portes"); }
    void Info_Central(const QString& model, const QString& line) override
    {
        // Lets a test make the adapter fail in the middle of a frame.
        if (llanca)
            throw std::runtime_error("bad line");
        got << QStringLiteral("I:") + model + u':' + line;
    }
    void Event_Central(const QString& model, const QString& notice) override
    {
        got << QStringLiteral("E:") + model + u':' + notice;
    }
};

// A full live-state record: key 2 and sixteen input digits, then four output digits, then the
// digits for GPRS, Ethernet, panel link and inputs/outputs. Further fields hold the map place
// after the signal figure, and tamper and power levels in hex. left(17) cuts out the key with its
// inputs.
const QString kLive = QStringLiteral(
    "20101000000000011|0110|6631|31:41.38,2.17|0:80:BE:3C|0:C8:C8:96|1234,5|77");

} // namespace

struct ParserFixture : ::testing::Test {
    Context ctx;
    QWidget root;
    QLabel* panels[3] = {};
    StatusPage* page = nullptr;
    PanelRegistry reg;
    // A borrowed pointer; the registry owns the recorder and deletes it.
    Recorder* rec = nullptr;
    std::unique_ptr<StatusParser> parser;
    FakeRemote remote;
    Boxes boxes;
    QStringList log;

    void SetUp() override
    {
        setTimeScale(0.01);
        // Global like the time scale, and boxes ends with the fixture, so TearDown clears it.
        setMessageDlgBackend(&boxes);
        root.resize(921, 631);
        for (int i = 0; i < 3; ++i) {
            panels[i] = new QLabel(&root);
            panels[i]->setObjectName(QStringLiteral("SBEstatPanel%1").arg(i));
        }
        for (const char* n : {"ECoordenadesMapa", "LRef"}) {
            auto* e = new QLineEdit(&root);
            e->setObjectName(QString::fromLatin1(n));
        }
        for (int i = 1; i <= 4; ++i)
            for (const char* n : {"IPBoto", "PBoto", "PBotoNom"}) {
                auto* l = new QLabel(&root);
                l->setObjectName(QString::fromLatin1(n) + QString::number(i));
            }
        auto* bc600 = new QWidget(&root);
        bc600->setObjectName(QStringLiteral("PEstatBC600"));
        ctx.window = &root;
        ctx.remote = &remote;
        ctx.remoteLink = &remote;
        ctx.logSink = [this](const QString& s) { log << s; };
        QObject::connect(&ctx.status, &ShellStatus::panelChanged, &ctx, [this](int i, const QString& t) { panels[i]->setText(t); });
        page = new StatusPage(ctx, &root);
        // The recorder first: it takes every model but the two the tests give the real adapters.
        rec = new Recorder;
        reg.add(std::unique_ptr<PanelAdapter>(rec));
        registerPanels(reg, {ctx});
        parser = std::make_unique<StatusParser>(ctx, *page, reg);
        // Replaces the table of code texts. A code without an entry gives an empty string, and the
        // exact codes are tested before the "87" prefix.
        parser->textInfo = [](const QString& code) {
            if (code == QLatin1String("8111")) return QStringLiteral("Escritura flash");
            if (code == QLatin1String("8611")) return QStringLiteral("Entrada activada: ");
            if (code == QLatin1String("8301")) return QStringLiteral("Puerto iniciado");
            if (code == QLatin1String("8534")) return QStringLiteral("MQTT conectado");
            if (code.startsWith(QLatin1String("87"))) return QStringLiteral("Central");
            return QString();
        };
    }
    void TearDown() override
    {
        setMessageDlgBackend(nullptr);
        setTimeScale(1.0);
    }
    void frame(const QString& f)
    {
        // Must be filled before the call, so the tests can see that the parser empties it.
        ctx.st.StrCom = f;   // as the session hands it on
        parser->Llegir_In(f);
    }
    QWidget* ctl(const char* n) { return page->control(QString::fromLatin1(n)); }
    QWidget* top(const QString& n) { return root.findChild<QWidget*>(n); }
    // Empty parts are skipped, as an empty log would otherwise count as one line.
    QStringList lines() { return page->REKorvel()->toPlainText().split(u'\n', Qt::SkipEmptyParts); }
    // Log lines without their time stamp.
    QStringList texts()
    {
        QStringList out;
        // The stamp reaches to the first space; what follows is kept as it is, including a space
        // at the end.
        for (const QString& l : lines())
            out << l.section(u' ', 1);
        return out;
    }
    QString text(QWidget* w) { return qobject_cast<QTextEdit*>(w)->toPlainText(); }
};

TEST_F(ParserFixture, FrameUpdatesThePage)
{
    // Set beforehand because the identity record carries no firmware, yet the box made from it
    // shows one.
    ctx.st.firmware = QStringLiteral("Korvel_v8.7.1");
    // The live state comes last, after the identity record has set the central and the name
    // records have filled the boxes.
    frame(QStringLiteral("{#0211224103059x+02#1Emp|Inst|Ref|KV9:35693:x|BC600#3In1|In2#4Out1|Out2|Out3|Out4#"
                         "5SIM1:Movistar:SIM800:1.2#") + kLive + QStringLiteral("}\r"));
    EXPECT_TRUE(ctx.st.StrCom.isEmpty());
    // The digits after key 0 are day, month, year, hour and minute, 21 12 24 10 30; the offset
    // follows the x.
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(ctl("MDataHora"))->toPlainText(),
              QStringLiteral("Fecha: 21/12/24     Hora: 10:30"));
    EXPECT_EQ(ctx.st.zonaHoraria, 2);
    EXPECT_FALSE(ctx.st.strZonaHoraria.isEmpty());
    EXPECT_EQ(text(ctl("REEmpresa")), QStringLiteral("Empresa: \tEmp\nInstalador: \tInst\nReferencia: \tRef"));
    EXPECT_EQ(text(ctl("REEmpresa2")),
              QStringLiteral("Identificador: \tKV9\nFirmware: \tKorvel_v8.7.1\nHardware: \t"));
    // The fourth identity field is split at its colons: "KV9:35693:x" gives the identifier and
    // then the imei.
    EXPECT_EQ(ctx.st.identConnectar, QStringLiteral("KV9"));
    EXPECT_EQ(ctx.st.imei, QStringLiteral("35693"));
    EXPECT_EQ(ctx.st.refmap, QStringLiteral("Ref"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(top(QStringLiteral("LRef")))->text(), QStringLiteral("Ref"));
    EXPECT_EQ(ctx.st.central, QStringLiteral("BC600"));
    EXPECT_EQ(page->entrada(1)->text(), QStringLiteral("In1"));
    // Inputs beyond the names in the record are emptied.
    EXPECT_EQ(page->entrada(3)->text(), QString());
    EXPECT_EQ(page->sortida(4)->text(), QStringLiteral("Out4"));
    EXPECT_EQ(page->sortida(4)->property(kNomSortida).toString(), QStringLiteral("Out4"));   // the record's name
    // The first input digit is 0 and the second 1, which gives green and red.
    EXPECT_EQ(page->entrada(1)->palette().color(QPalette::Base), c::green);
    EXPECT_EQ(page->entrada(2)->palette().color(QPalette::Base), c::red);
    EXPECT_EQ(page->sortida(2)->palette().color(QPalette::Base), c::red);
    EXPECT_EQ(qobject_cast<QTextEdit*>(ctl("REGPRS"))->toPlainText(), QStringLiteral(" GPRS: CONECTADO A RECEPTORA"));
    EXPECT_EQ(ctx.st.connex_korvel_Agui, 2);
    EXPECT_EQ(qobject_cast<QLineEdit*>(top(QStringLiteral("ECoordenadesMapa")))->text(), QStringLiteral("41.38,2.17"));
    const QStringList gsm = text(ctl("REGSM")).split(u'\n');
    ASSERT_EQ(gsm.size(), 6);
    EXPECT_EQ(gsm[3], QStringLiteral("   Imei: \t35693"));
    // "1234,5" loses its decimals in the display.
    EXPECT_EQ(gsm[5], QStringLiteral("   Cobertura:   96 %       1234 Kbytes / 77 min"));
    // C8 is 200 in hex, which the gauge formula turns into 24,1 volts.
    EXPECT_EQ(qobject_cast<QLabel*>(ctl("LVAlim"))->text(), QStringLiteral("24,1 V"));
    EXPECT_EQ(qobject_cast<QProgressBar*>(ctl("GTamper"))->value(), 0x80);
    EXPECT_FALSE(ctl("BBReset")->isHidden());
}

TEST_F(ParserFixture, FramesWithoutBracesAreDropped)
{
    frame(QStringLiteral("{#0211224103059x+02"));
    // A frame without its closing brace is used up as well, so it cannot be joined to the next
    // one, and the page keeps its initial text.
    EXPECT_TRUE(ctx.st.StrCom.isEmpty());
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(ctl("MDataHora"))->toPlainText(),
              QStringLiteral("Fecha:                      Hora:"));
}

TEST_F(ParserFixture, MalformedRecordsDoNotDropTheOthers)
{
    // The bad records stand before, between and after good ones, to show that skipping one does
    // not end the frame.
    frame(QStringLiteral("{#0211224103059x+02#20000|11|6631|x:1#1E|I|R|KV2|Syncro#3A|B#2|||#A4bad}"));
    // the date, identity and names are applied; the two live-state records are skipped
    EXPECT_EQ(ctx.st.zonaHoraria, 2);
    EXPECT_EQ(ctx.st.central, QStringLiteral("Syncro"));
    EXPECT_EQ(page->entrada(2)->text(), QStringLiteral("B"));
    // A live record that fails has painted none of its inputs, not even the digit that could be
    // read.
    EXPECT_NE(page->entrada(1)->palette().color(QPalette::Base), c::green);
    EXPECT_EQ(log.filter(QStringLiteral("Registre de trama no vàlid")).size(), 2);

    // An adapter failing on its line is logged and the next records still apply.
    rec->llanca = true;
    ctx.st.central = QStringLiteral("BC600");
    frame(QStringLiteral("{#A4xx1|2#0010203040506x-03}"));
    // The date record behind the failing adapter line was still applied, so the exception ends
    // that one record and not the frame.
    EXPECT_EQ(ctx.st.zonaHoraria, -3);
    EXPECT_EQ(log.filter(QStringLiteral("bad line")).size(), 1);

    // Unknown keys and short records do nothing.
    frame(QStringLiteral("{#9abc#Z#A#C#8#x}"));
    EXPECT_TRUE(ctx.st.StrCom.isEmpty());
}

TEST_F(ParserFixture, PanelRecordsGoToTheirAdapters)
{
    // The name contains two brands, so records of both find their adapter without a change of
    // central in between.
    ctx.st.central = QStringLiteral("C-TecXFP JadeBird");
    frame(QStringLiteral("{#A7x12|3#C7xnotice#A2xaesa#A6xnone#A7x}"));
    // A7 and A2 are passed on as lines and C7 as a notice. A6 leaves no entry, and the last A7
    // reaches its adapter with an empty line.
    EXPECT_EQ(rec->got, (QStringList{QStringLiteral("I:Ctec:12|3"), QStringLiteral("E:JadeBird:notice"),
                                     QStringLiteral("I:AESA:aesa"), QStringLiteral("I:Ctec:")}));
    rec->got.clear();
    ctx.st.central = QStringLiteral("Syncro");   // the recorder leaves it to the Syncro adapter
    frame(QStringLiteral("{#A7x1|2}"));
    EXPECT_TRUE(rec->got.isEmpty());

    // Door names go to the door adapter even while the central is Syncro. The empty third field
    // keeps its place, so Patio lands on the fourth label.
    frame(QStringLiteral("{#A1xPuerta 1|Garaje||Patio}"));
    EXPECT_EQ(qobject_cast<QLabel*>(top(QStringLiteral("PBotoNom1")))->text(), QStringLiteral("Puerta 1"));
    EXPECT_EQ(qobject_cast<QLabel*>(top(QStringLiteral("PBotoNom2")))->text(), QStringLiteral("Garaje"));
    EXPECT_EQ(qobject_cast<QLabel*>(top(QStringLiteral("PBotoNom4")))->text(), QStringLiteral("Patio"));
}

TEST_F(ParserFixture, DoorStates)
{
    bool right = true;
    // Asked again for each frame, so changing right between two frames is enough.
    parser->AgafaPotObrirPortes = [&] { return right; };
    auto img = [&](int n) { return top(QStringLiteral("IPBoto%1").arg(n))->property("ImageIndex").toInt(); };
    auto txt = [&](int n) { return qobject_cast<QLabel*>(top(QStringLiteral("PBoto%1").arg(n)))->text(); };
    frame(QStringLiteral("{#dTancat3}"));
    EXPECT_EQ(img(3), 0);
    EXPECT_EQ(txt(3), QStringLiteral("Cerrado"));
    right = false;
    frame(QStringLiteral("{#dTancat3}"));
    // Without the right to open, a closed door gets picture 5 in place of 0.
    EXPECT_EQ(img(3), 5);
    frame(QStringLiteral("{#0211224103059x+02#dObert}"));
    // A state without a number belongs to door 1.
    EXPECT_EQ(img(1), 2);
    EXPECT_EQ(txt(1), QStringLiteral("Abierto"));
    frame(QStringLiteral("{#0211224103059x+02#dObrint2}"));
    EXPECT_EQ(txt(2), QStringLiteral("Abriendo"));
    // 9 lies outside the four doors, so no label is found for it and none is touched.
    frame(QStringLiteral("{#dEsperant9}"));   // no door changes
    EXPECT_EQ(txt(1), QStringLiteral("Abierto"));
}

TEST_F(ParserFixture, InfoLines)
{
    frame(QStringLiteral("{#8111:#8301:#8534:x}"));
    // The space at the end parts the text from the detail after the colon, which is empty here.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Puerto iniciado ")}));   // 8111 hidden, MQTT text hidden
    const QTextBlock b = page->REKorvel()->document()->lastBlock();
    EXPECT_EQ(b.begin().fragment().charFormat().foreground().color(), c::lime);

    page->BTotClick();   // show-all
    page->BEsborraClick();
    frame(QStringLiteral("{#8111:a}"));
    // Show-all lets the hidden code through and puts its number in front of the text.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("8111: Escritura flash a")}));

    page->BTotClick();
    page->BEsborraClick();
    page->entrada(3)->setText(QStringLiteral("Pulsador"));
    frame(QStringLiteral("{#8611:3}"));
    // The detail 3 is an input number and is replaced by the name in that input's box, so the
    // names have to be set first.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Entrada activada: Pulsador ")}));

    page->BEsborraClick();
    frame(QStringLiteral("{#8700:#8700:}"));
    // The repeat adds a dot to the line already there instead of writing a second one.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Conectando con BC600  .")}));
    EXPECT_EQ(ctx.st.connex_korvel_Agui, 1);

    // A record without ":" is skipped; "D" alerts and "d" traces.
    page->BEsborraClick();
    frame(QStringLiteral("{#8301#Dalarm\nline#dtrace{x#dtrace ok}"));
    const QStringList l = lines();
    // Three lines from three usable records: the line break splits the alert into two, and the
    // trace with an opening brace is left out.
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l[0].endsWith(QStringLiteral(" alarm")));
    EXPECT_EQ(l[1], QStringLiteral("\tline"));
    EXPECT_TRUE(l[2].endsWith(QStringLiteral("  trace ok")));
}

// In another language the BC600 connecting line still grows by a dot per repeat: the
// line carries its own mark, its text is not looked at.
TEST_F(ParserFixture, InfoLinesInAnotherLanguage)
{
    test::ProbeLanguage modul(test::ProbeLanguage::Upper);
    frame(QStringLiteral("{#8700:#8700:#8700:}"));
    // The first record writes the line and each of the two repeats adds a dot.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("EN:CONECTANDO CON BC600  ..")}));
    frame(QStringLiteral("{#8301:#8700:}"));   // another line in between: a new connecting line
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("EN:CONECTANDO CON BC600  .."), QStringLiteral("Puerto iniciado "),
                                    QStringLiteral("EN:CONECTANDO CON BC600  ")}));
    page->BEsborraClick();
    frame(QStringLiteral("{#8700:}"));
    // Emptying the log also ends the run of repeats, so the line starts again without dots.
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("EN:CONECTANDO CON BC600  ")}));

    // Composed texts are shown translated; device texts as received.
    frame(QStringLiteral("{#0211224103059x+02#1Emp|Inst|Ref|KV9:35693:x|BC600}"));
    EXPECT_EQ(qobject_cast<QPlainTextEdit*>(ctl("MDataHora"))->toPlainText().left(11), QStringLiteral("EN:FECHA: 2"));
    EXPECT_TRUE(text(ctl("REEmpresa")).startsWith(QStringLiteral("EN:EMPRESA: \tEmp\n")));
}

TEST_F(ParserFixture, PanelLinkInfoCodes)
{
    QWidget* bc600 = top(QStringLiteral("PEstatBC600"));
    frame(QStringLiteral("{#8700:}"));   // the link announced: the view in the button face
    EXPECT_EQ(bc600->palette().color(QPalette::Window), c::buttonFace());
    EXPECT_EQ(ctx.st.connex_korvel_Agui, 1);
    page->BEsborraClick();
    frame(QStringLiteral("{#8711:}"));
    EXPECT_EQ(ctx.st.connex_korvel_Agui, 2);
    EXPECT_EQ(bc600->palette().color(QPalette::Window), c::bc600Connected);
    EXPECT_EQ(texts(), (QStringList{QStringLiteral("Conectado a la Central BC600 ")}));
    EXPECT_EQ(ctx.st.tempsRXAgui, 8);

    frame(QStringLiteral("{#8711:}"));   // already connected: hidden outside show-all
    EXPECT_EQ(lines().size(), 1);
    frame(QStringLiteral("{#8721:#8710:}"));
    EXPECT_EQ(ctx.st.tempsTXAgui, 8);
    EXPECT_EQ(ctx.st.connex_korvel_Agui, 1);
    EXPECT_EQ(lines().size(), 1);

    ctx.st.connex_remota = QStringLiteral("MQTT");
    frame(QStringLiteral("{#8782:}"));
    EXPECT_EQ(remote.events, (QStringList{QStringLiteral("scfg/KV1|zq+INf")}));
}

TEST_F(ParserFixture, RemoteLinkLossShowsOneBoxAndStopsTheFrame)
{
    boxes.remote = &remote;
    ctx.st.connex_remota = QStringLiteral("MQTT");
    ctx.st.connexADSL = false;
    // A second frame arrives while the box is open.
    boxes.during = [&] {
        // This frame reports the same loss from inside the first box; it must neither open a
        // second one nor disconnect again.
        frame(QStringLiteral("{#") + kLive.left(17) + QStringLiteral("|0000|3631|31:}"));
    };
    // The first link digit is 3 where the connected record has 6. With connexADSL false this GPRS
    // digit is the one watched.
    const QString lost = kLive.left(17) + QStringLiteral("|0000|3631|31:");
    frame(QStringLiteral("{#") + lost + QStringLiteral("#0211224103059x+05}"));
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown.value(0), QString::fromUtf8("Se ha cortado la comunicación con el equipo Korvel"));
    // The link is taken down before the box opens, so it is already gone while the box waits for
    // the user.
    EXPECT_EQ(remote.events, (QStringList{QStringLiteral("desconnecta"), QStringLiteral("box")}));
    EXPECT_NE(ctx.st.zonaHoraria, 5);   // the rest of the frame is not processed

    // The watched digit follows the link path; a non-number skips the record.
    remote.events.clear();
    ctx.st.connexADSL = true;
    frame(QStringLiteral("{#") + kLive + QStringLiteral("}"));   // Ethernet digit 6
    // The x stands where the Ethernet digit belongs. The record is skipped without being taken for
    // a loss, and the date after it is applied.
    frame(QStringLiteral("{#") + kLive.left(17) + QStringLiteral("|0000|3x31|31:#0211224103059x+05}"));
    EXPECT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(ctx.st.zonaHoraria, 5);
    EXPECT_TRUE(remote.events.isEmpty());
}
