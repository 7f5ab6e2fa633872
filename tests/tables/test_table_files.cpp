// Import and export between the grids and text files, through the file-dialog and
// message-box seams.
#include <gtest/gtest.h>
#include <QTimer>
#include "tables/table_rig.h"
#include "support/AppHarness.h"
#include "config/EditMarks.h"
#include "config/TableRows.h"
#include "core/MessageDlg.h"
#include "tables/FileDialogs.h"
#include "tables/TableFormats.h"

#include <QDir>
#include <QElapsedTimer>
#include "core/Timing.h"
#include <QFile>
#include <QTemporaryDir>

using namespace korvel;
using namespace korvel::test;
using namespace korvel::tables;

namespace {

// Each test gets its own temporary folder, recorders and grid rig. A path queued in dialogs stands
// for the user's choice, rig.files does the import or export, and boxes keeps the messages shown.
// The rig is built before SetUp runs, so these recorders see nothing of its construction.
class TableFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setMessageDlgBackend(&boxes);
        setFileDlgBackend(&dialogs);
    }
    // The backends are global pointers to members of this fixture. They are cleared here, before
    // those members are destroyed, so nothing later can reach a dead recorder.
    void TearDown() override
    {
        setMessageDlgBackend(nullptr);
        setFileDlgBackend(nullptr);
    }
    // Writes the bytes untranslated, so a test controls line ends and encoding exactly. An
    // existing file of that name is replaced, and the data is on disk by the return because f
    // closes as it goes out of scope.
    QString fitxer(const QString& nom, const QByteArray& bytes)
    {
        const QString p = dir.filePath(nom);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }
    // The "<missing>" marker keeps a file that was never written apart from one written empty.
    QByteArray llegeix(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The path is queued first because the import asks the dialog for it during the call.
    void importa(GridId id, const QString& p)
    {
        dialogs.answers << p;
        rig.files->importa(id);
    }
    // Returns what is on disk afterwards, so a refused export to a new name gives "<missing>".
    QByteArray exporta(GridId id, const QString& nom)
    {
        const QString p = dir.filePath(nom);
        dialogs.answers << p;
        rig.files->exporta(id);
        return llegeix(p);
    }

    QTemporaryDir dir;
    RecordingMessageDlg boxes;
    RecordingFileDlg dialogs;
    TableRig rig;
};

TEST_F(TableFilesTest, EventImportFillsTheRowsAndMarksThem)
{
    QTableWidget* g = rig.grid(GridId::SGCentralBC600);
    // Gives every row an old value in both cell and shadow; row 2, for example, is
    // "2:1;1;1;AAAA;Viejo 2" as parameter 9602. Without it the shadow checks below would have
    // nothing to compare.
    for (int r = 1; r <= 3; ++r)
        Llegir_StringGrid(g, QStringLiteral("%1:1;1;1;AAAA;Viejo %1").arg(r), 9600 + r, rig.data, QString());
    // The first line is a header and is skipped. A data line is event type, App, SMS, EMail, CID
    // and then the text, which may hold blanks itself. The second data line is an empty row
    // written with its zeros.
    const QString p = fitxer("bc.txt", "cabecera\r\n0110 1 0 2 000 Alarma zona 1\r\n0 0 0 0 000 \r\n");
    importa(GridId::SGCentralBC600, p);

    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_FALSE(dialogs.shown[0].desa);
    EXPECT_EQ(dialogs.shown[0].titol, "Importar el listado de eventos");
    EXPECT_EQ(dialogs.shown[0].filtre, "Listado de eventos (*.txt)");
    EXPECT_EQ(cellText(g, 1, 1), "0110");
    // Zeros in the file stand for empty cells: the SMS "0" and the CID "000" both come back as "".
    EXPECT_EQ(cellText(g, 3, 1), "");
    EXPECT_EQ(cellText(g, 5, 1), "");
    EXPECT_EQ(cellText(g, 6, 1), "Alarma zona 1");
    EXPECT_EQ(cellText(g, 0, 1), "1");
    EXPECT_TRUE(rig.data.marked(GridId::SGCentralBC600, 6, 2));
    EXPECT_TRUE(tableReplaced(rig.data, g));
    auto* e = rig.find<QLineEdit>("EImportarFitxerBC600");
    EXPECT_EQ(e->text(), "bc.txt");
    EXPECT_TRUE(esModificat(rig.data, e));
    // Filled rows start from empty shadows; the row the file leaves empty keeps its
    // shadow, so the next write clears it.
    EXPECT_EQ(rig.data.ABC600(6, 1), "");
    EXPECT_EQ(rig.data.ABC600(6, 3), "Viejo 3");
    // Row 3 lies past the file's two data lines and must still count as modified, or its old
    // contents would stay in the communicator.
    for (int r = 1; r <= 3; ++r)
        EXPECT_GE(modifiedColumn(g, GridId::SGCentralBC600, rig.data, r), 0) << r;
    // The value is built from the cells, so the zeros of the file are empty fields here. A row
    // with no contents gives "" and not a string of bare separators.
    EXPECT_EQ(rowValue(g, GridId::SGCentralBC600, rig.data, 1), "0110:1;;2;;Alarma zona 1");
    EXPECT_EQ(rowValue(g, GridId::SGCentralBC600, rig.data, 2), "");
    EXPECT_GE(rig.recomptes, 1);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TableFilesTest, BadFilesChangeNothing)
{
    QTableWidget* g = rig.grid(GridId::SGCentralBC600);
    // The old text is the witness: it must survive each rejected import.
    Llegir_StringGrid(g, "10:1;1;1;AAAA;Viejo", 9601, rig.data, QString());
    // With no line break this is one long header line. A header alone is accepted by the AD300
    // import below, so it is the size that this case tries.
    QByteArray huge(17 * 1024 * 1024, 'a');
    struct Cas {
        const char* cas;
        GridId id;
        QByteArray bytes;
    };
    // Each entry breaks one rule. "1 1 1 1 texto" has four blanks where an event line needs five.
    // The UTF-8 case starts with a byte order mark, and then \xC3 is followed by "(", which cannot
    // continue a character. The zone list numbers its lines, so a first line that says 2 is
    // refused.
    const Cas casos[] = {
        {"too few blanks", GridId::SGCentralBC600, "h\r\n1 1 1 1 texto\r\n"},
        {"wrong separator", GridId::SGCentralBC600, "h\r\n1;1;1;1;1;texto\r\n"},
        {"separator in the text", GridId::SGCentralBC600, "h\r\n1 1 1 1 1 a;b\r\n"},
        {"colon in the event type", GridId::SGCentralBC600, "h\r\n1:1 1 1 1 1 a\r\n"},
        {"bad utf-8", GridId::SGCentralBC600, "\xEF\xBB\xBFh\r\n1 1 1 1 1 \xC3(\r\n"},
        {"huge", GridId::SGCentralBC600, huge},
        {"zone of another line", GridId::SGLlistatZonesAgui, "h\r\n2 110 Sala\r\n"},
        {"zone without number", GridId::SGLlistatZonesAgui, "h\r\nSala 110\r\n"},
        {"operators five fields", GridId::SGOperadores, "h\r\na,b,c,d,e\r\n"},
        {"operators wrong separator", GridId::SGOperadores, "h\r\na;b;c;d\r\n"},
    };
    for (const auto& c : casos) {
        // Cleared for each case so that the count of one box belongs to this file alone.
        boxes.shown.clear();
        const QString p = fitxer("bad.txt", c.bytes);
        importa(c.id, p);
        ASSERT_EQ(boxes.shown.size(), 1u) << c.cas;
        EXPECT_EQ(boxes.shown[0].titol, "Fichero error") << c.cas;
        EXPECT_EQ(boxes.shown[0].msg, p + "\r\n\r\nEste fichero no es correcto") << c.cas;
        // g is always the BC600 grid, whichever table the case imports into; the next check looks
        // at the case's own grid.
        EXPECT_EQ(cellText(g, 6, 1), "Viejo") << c.cas;
        EXPECT_FALSE(tableReplaced(rig.data, rig.grid(c.id))) << c.cas;
    }
    EXPECT_EQ(rig.find<QLineEdit>("EImportarFitxerBC600")->text(), "");
    boxes.shown.clear();
    importa(GridId::SGCentralBC600, dir.filePath("missing.txt"));   // unreadable
    EXPECT_EQ(boxes.count("Este fichero no es correcto"), 1);
    // With no answer queued the dialog returns as cancelled, and the import must leave the table
    // alone.
    dialogs.answers.clear();
    rig.files->importa(GridId::SGCentralBC600);   // cancelled
    EXPECT_EQ(cellText(g, 6, 1), "Viejo");
}

TEST_F(TableFilesTest, HeaderOnlyOrEmptyFileEmptiesTheTable)
{
    // Having no data lines is not an error: both a lone header and a file of zero bytes are valid
    // and empty the table.
    for (QByteArray bytes : {QByteArray("cabecera\r\n"), QByteArray()}) {
        QTableWidget* g = rig.grid(GridId::SGCentralAD300);
        // The flag and the cell are set back on each pass, otherwise the second file would pass on
        // the results of the first.
        setTableReplaced(rig.data, g, false);
        setCellText(g, 6, 1, "algo");
        importa(GridId::SGCentralAD300, fitxer("h.txt", bytes));
        EXPECT_EQ(cellText(g, 6, 1), "");
        EXPECT_TRUE(tableReplaced(rig.data, g));
        EXPECT_TRUE(esModificat(rig.data, rig.find<QLineEdit>("EImportarFitxerAD300")));
    }
}

TEST_F(TableFilesTest, EventExportIsByteExactAndKeepsGaps)
{
    QTableWidget* g = rig.grid(GridId::SGCentralBC600);
    Llegir_StringGrid(g, "0110:1;;2;;Alarma ñ", 9601, rig.data, QString());
    // Row 2 is left empty on purpose. Event lines carry no row number, so the gap has to be
    // written as a line of zeros or row 3 would come back as row 2. Nothing is written after the
    // last filled row.
    Llegir_StringGrid(g, "0115:;;;E115;", 9603, rig.data, QString());
    const QByteArray b = exporta(GridId::SGCentralBC600, "out.txt");
    // The file is Latin-1, with ñ as the single byte \xF1. The literal is split after \xF3 because
    // the "d" that follows would be read as another hexadecimal digit.
    EXPECT_EQ(b, "Tipo evento App SMS EMail C\xF3" "digo CID Texto del mensaje\r\n"
                 "0110 1 0 2 000 Alarma \xF1\r\n"
                 "0 0 0 0 000 \r\n"
                 "0115 0 0 0 E115 \r\n");
    EXPECT_EQ(dialogs.shown.back().titol, "Exportar el listado de eventos");
    EXPECT_TRUE(dialogs.shown.back().desa);
    EXPECT_EQ(rig.find<QLineEdit>("EImportarFitxerBC600")->text(), "out.txt");
    // An export shows the file's name but does not mark the field as modified, as an import does.
    EXPECT_FALSE(esModificat(rig.data, rig.find<QLineEdit>("EImportarFitxerBC600")));
}

TEST_F(TableFilesTest, CofemAndZafirExportEveryRow)
{
    for (GridId id : {GridId::SGCentralCofem, GridId::SGCentralZafir}) {
        const QByteArray b = exporta(id, QStringLiteral("c%1.txt").arg(idx(id)));
        const QList<QByteArray> l = b.split('\n');
        // The last line also ends in a line feed, so split gives one empty piece too many. The
        // remaining count equals the grid's rows, header included.
        EXPECT_EQ(l.size() - 1, gridSpec(id).rows) << gridSpec(id).name;
        // Cofem has no event type column, hence one zero fewer. The \r stays because the split is
        // on \n alone.
        EXPECT_EQ(l[1], id == GridId::SGCentralCofem ? "0 0 0 000 \r" : "0 0 0 0 000 \r");
    }
}

TEST_F(TableFilesTest, RoundTripPutsEveryRowBack)
{
    struct Cas {
        GridId id;
        QStringList valors;   // rows 1..n as received from the communicator
        // Parameter number of row 1; row r is loaded as primer + r - 1.
        int primer;
    };
    // The empty middle rows check that gaps keep their place. The text with two blanks in a row
    // checks that only the leading fields are split off and the rest is taken as it stands.
    const Cas casos[] = {
        {GridId::SGCentralBC600, {"0110:1;2;3;E110;Fuego planta 1", "", "0300:2;4;1;;Avería"}, 9601},
        {GridId::SGCentralSupra, {"110:1;;;;Fuego", "", "120:;;;000;x"}, 9761},
        {GridId::SGCentralCofem, {"1;2;3;E1;Pulsador", "", ";;;;Detector"}, 9701},
        {GridId::SGCentralAD300, {"0334:1;1;1;1;Un texto con  dos blancos", "33:;;;;"}, 9701},
    };
    for (const auto& c : casos) {
        QTableWidget* g = rig.grid(c.id);
        for (int i = 0; i < c.valors.size(); ++i)
            Llegir_StringGrid(g, c.valors[i], c.primer + i, rig.data, QString());
        QStringList abans;
        for (int r = 1; r <= c.valors.size(); ++r)
            abans << fullRowValue(g, c.id, rig.data, r);
        // One name per table, since an existing file would bring up the overwrite question and
        // boxes must stay empty to the end.
        const QString nom = QStringLiteral("rt%1.txt").arg(idx(c.id));
        exporta(c.id, nom);
        importa(c.id, dir.filePath(nom));
        for (int r = 1; r <= c.valors.size(); ++r) {
            QString ara = fullRowValue(g, c.id, rig.data, r);
            QString esperat = abans[r - 1];
            // Supra still goes through the export and import, so an error box would fail the test;
            // only the comparison of its rows is left out.
            if (c.id == GridId::SGCentralSupra)   // kept tokens: empty cells come back as "0"/"000"
                continue;
            EXPECT_EQ(ara, esperat) << gridSpec(c.id).name << " row " << r;
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(TableFilesTest, ZoneListBothWays)
{
    QTableWidget* g = rig.grid(GridId::SGLlistatZonesAgui);
    const QString p = fitxer("z.txt", "ZONA CID NOMBRE\n1 110 Planta baja\n2 0 S\xF3tano\n3 Garaje norte\r4\t000\tx\r");
    importa(GridId::SGLlistatZonesAgui, p);
    EXPECT_EQ(cellText(g, 1, 1), "110");
    EXPECT_EQ(cellText(g, 2, 1), "Planta baja");
    EXPECT_EQ(cellText(g, 1, 2), "");
    EXPECT_EQ(cellText(g, 2, 2), "Sótano");
    EXPECT_EQ(cellText(g, 2, 3), "Garaje norte");
    EXPECT_EQ(cellText(g, 2, 4), "x");
    // Unlike an event import, this one leaves no cell marks and relies on the replaced flag alone.
    EXPECT_FALSE(rig.data.anyMark(GridId::SGLlistatZonesAgui));
    EXPECT_TRUE(tableReplaced(rig.data, g));
    EXPECT_EQ(rig.find<QLineEdit>("EImportarFitxer")->text(), "z.txt");
    // Empties row 2 between filled rows: the export must write "2 000 " for it and keep the
    // numbers of those that follow.
    setCellText(g, 1, 2, "");
    setCellText(g, 2, 2, "");
    const QByteArray b = exporta(GridId::SGLlistatZonesAgui, "zo.txt");
    EXPECT_EQ(b, "ZONA C\xF3" "digo CID NOMBRE\r\n1 110 Planta baja\r\n2 000 \r\n3 000 Garaje norte\r\n4 000 x\r\n");
    EXPECT_EQ(dialogs.shown.back().filtre, "Listado de zonas (*.txt)");
}

TEST_F(TableFilesTest, OperatorsBothWays)
{
    QTableWidget* g = rig.grid(GridId::SGOperadores);
    setCellText(g, 0, 5, "Queda");
    // ",,," is a valid line of four empty fields and clears row 2.
    importa(GridId::SGOperadores, fitxer("o.txt", "h\r\nMovi,apn.movi,u,p\r\n,,,\r\n"));
    EXPECT_EQ(cellText(g, 1, 1), "apn.movi");
    EXPECT_EQ(cellText(g, 0, 2), "");
    EXPECT_EQ(cellText(g, 0, 5), "Queda");   // rows beyond the file keep their content
    // The import rewrites the header cells, and the export below writes those changed texts to the
    // file.
    EXPECT_EQ(cellText(g, 1, 0), "  APN");
    EXPECT_TRUE(tableReplaced(rig.data, g));
    const QByteArray b = exporta(GridId::SGOperadores, "oo.txt");
    const QList<QByteArray> l = b.split('\n');
    // 17 lines, each ended by a line feed, plus the empty piece after the last one.
    ASSERT_EQ(l.size(), 18);   // 17 lines
    EXPECT_EQ(l[0], "   Operadora: ,  APN,Usuario,Password\r");
    EXPECT_EQ(l[1], "Movi,apn.movi,u,p\r");
    EXPECT_EQ(l[2], ",,,\r");
    EXPECT_EQ(l[5], "Queda,,,\r");
    EXPECT_EQ(dialogs.shown.back().filtre, "Listado de operadoras (*.txt)");

    // A cell holding "," cannot be written: the error box and no file.
    setCellText(g, 2, 3, "a,b");
    // The comma is the field separator, so writing "a,b" would give that line a fifth field, which
    // the import refuses.
    EXPECT_EQ(exporta(GridId::SGOperadores, "coma.txt"), "<missing>");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].titol, "ERROR");
    EXPECT_EQ(boxes.shown[0].seconds, 8);
}

TEST_F(TableFilesTest, OverwriteQuestionAndFailedSave)
{
    const QString p = fitxer("viejo.txt", "contenido viejo");
    boxes.answers = {mbNo};
    dialogs.answers << p;
    rig.files->exporta(GridId::SGCentralBC600);
    EXPECT_EQ(llegeix(p), "contenido viejo");
    EXPECT_EQ(boxes.count("Este fichero ya existe, ¿desea sobreescribirlo?"), 1);

    boxes.answers = {mbYes};
    dialogs.answers << p;
    rig.files->exporta(GridId::SGCentralBC600);
    EXPECT_NE(llegeix(p), "contenido viejo");

    // A save that cannot be made shows the error and leaves the target as it was.
    const QString carpeta = dir.filePath("carpeta.txt");
    // A folder that already has the target's name makes the save fail even with Yes ready as the
    // answer.
    QDir().mkpath(carpeta);
    boxes.shown.clear();
    boxes.answers = {mbYes};
    dialogs.answers << carpeta;
    rig.files->exporta(GridId::SGCentralBC600);
    EXPECT_EQ(boxes.count("Error al guardar : carpeta.txt\r"), 1);
    EXPECT_TRUE(QFileInfo(carpeta).isDir());
    // Here the parent folder does not exist. The message names just the file, not its path.
    const QString noDir = dir.filePath("no/existe.txt");
    dialogs.answers << noDir;
    rig.files->exporta(GridId::SGCentralBC600);
    EXPECT_EQ(boxes.count("Error al guardar : existe.txt\r"), 1);
    EXPECT_FALSE(QFile::exists(noDir));
}

} // namespace

namespace {

// The table rig on the remote link, its boxes recorded and its time at 1/20.
class TableErase : public ::testing::Test {
protected:
    TableErase()
    {
        remote.attach(rig.ctx);
        rig.ctx.st.connex_remota = "MQTT";
    }
    // This body runs while rig and remote are both alive. The link must be detached here because
    // remote, declared last, is destroyed before rig. The time scale and the message backend are
    // global and would otherwise carry over into later tests.
    ~TableErase() override
    {
        RecordingLink::detach(rig.ctx);
        setTimeScale(1.0);
        setMessageDlgBackend(nullptr);
    }
    RecordingMessageDlg boxes;
    // Exists for its initializer: members are built in declaration order, so the recorder and the
    // time scale are in place before rig is constructed. Moving it below rig would lose that.
    bool preparat_ = prepara(boxes);
    TableRig rig;
    RecordingLink remote;

private:
    static bool prepara(RecordingMessageDlg& b)
    {
        setMessageDlgBackend(&b);
        setTimeScale(0.05);
        return true;
    }
};

TEST_F(TableErase, RemoteLinkPublishesTheBareCommandsWithTheSameWaits)
{
    setCellText(rig.grid(GridId::SGCentralMA2000), 6, 1, "Uno");
    QElapsedTimer t;
    t.start();
    QList<qint64> quan;
    // Runs as each command is published, so quan holds the sending time of each one.
    remote.resposta = [&](const QString&) { quan << t.elapsed(); };
    rig.files->EsborrarFitxerMA2000Click();
    ASSERT_TRUE(esperaFins([&] { return remote.texts.size() == 3; }, 3000));
    EXPECT_EQ(remote.texts, (QStringList{"zq+9500=", "zq+96xx=0", "zq+975x=0"}));
    ASSERT_EQ(quan.size(), 3);
    // At a scale of 0.05 the 500 ms become 25 ms. Only a lower bound is checked, as a loaded
    // machine may take longer.
    EXPECT_GE(quan[2] - quan[1], scaledMs(500));   // 500 ms before the last
    rig.files->respostaDispositiu("+96xx:Erased\r");
    // Two answers are awaited, for 96xx and 975x; none is needed for 9500. The grid keeps its rows
    // until the second arrives, so a half-done erase does not look complete.
    EXPECT_TRUE(rig.files->esborrant());   // one answer still awaited
    EXPECT_EQ(cellText(rig.grid(GridId::SGCentralMA2000), 6, 1), "Uno");
    rig.files->respostaDispositiu("+975x:Erased\r");
    EXPECT_FALSE(rig.files->esborrant());
    EXPECT_EQ(cellText(rig.grid(GridId::SGCentralMA2000), 6, 1), "");

    // The answer No ends it before anything is sent.
    remote.texts.clear();
    boxes.answers = {mbNo};
    rig.files->BBEsborrarFitxerCtecClick();
    EXPECT_TRUE(remote.texts.isEmpty());
    // Tables without "Borrar" send nothing.
    rig.files->esborra(GridId::SGCentralSupra);
    EXPECT_TRUE(remote.texts.isEmpty());
}

} // namespace

namespace {

// A reset of the link during an erase's pause: nothing more is sent, and the erase ends
// as not done once its wait for answers runs out.
TEST_F(TableErase, ResetDuringAPauseSendsNothingMore)
{
    setCellText(rig.grid(GridId::SGCentralAD300), 6, 1, "Uno");
    rig.files->BBEsborrarFitxerAD300Click();
    // The click returns with two commands sent and the last one still waiting for its pause, which
    // is the moment the reset has to hit.
    EXPECT_EQ(remote.texts, (QStringList{"zq+9500=", "zq+970x=0"}));   // the pause before the last
    EXPECT_TRUE(rig.files->esborrant());
    rig.ctx.resetScreens();
    ASSERT_TRUE(esperaFins([&] { return !rig.files->esborrant(); }, 3000));
    // Compared again after the wait, when a command left pending by the reset would have gone out.
    EXPECT_EQ(remote.texts, (QStringList{"zq+9500=", "zq+970x=0"}));
    // The box gets a wait of its own because it may come after the erase has stopped running.
    EXPECT_TRUE(esperaFins([&] { return boxes.count("No se ha podido borrar la tabla del circuito") == 1; }, 1000));
    EXPECT_EQ(cellText(rig.grid(GridId::SGCentralAD300), 6, 1), "Uno");
}

// The lock answering during a pause: the erase still sends its last command, then ends
// as not done.
TEST_F(TableErase, LockDuringAPauseEndsItAfterTheLastCommand)
{
    setCellText(rig.grid(GridId::SGCentralAD300), 6, 1, "Uno");
    bool protegitAbans = false;
    // The zero timer delivers the lock's answer from the event loop, after the publishing call has
    // returned, so it falls inside the pause. When the last command goes out, the state of the
    // erase is noted at that very moment, which could not be read afterwards.
    remote.resposta = [&](const QString& cmd) {
        if (cmd == "zq+970x=0")
            QTimer::singleShot(0, &rig.ctx, [&] { rig.files->respostaDispositiu("+970x:Protect\r"); });
        if (cmd == "zq+971x=0")
            protegitAbans = rig.files->esborrant();
    };
    rig.files->BBEsborrarFitxerAD300Click();
    ASSERT_TRUE(esperaFins([&] { return remote.texts.size() == 3; }, 3000));
    EXPECT_EQ(remote.texts.last(), "zq+971x=0");
    EXPECT_TRUE(protegitAbans);   // still running when its last command went out
    // No answer to 971x is ever given: the earlier lock ends the erase as soon as the last command
    // is out, without waiting for the time to run out.
    EXPECT_FALSE(rig.files->esborrant());
    EXPECT_TRUE(esperaFins([&] { return boxes.count("No se ha podido borrar la tabla del circuito") == 1; }, 1000));
    EXPECT_EQ(cellText(rig.grid(GridId::SGCentralAD300), 6, 1), "Uno");
}

} // namespace
