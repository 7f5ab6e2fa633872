// The "Accesos" lists with the whole main window against the database stand-in: loads,
// saves, deletes, the user found by e-mail, failures, grid editing, sorting and files.
#include "cloud/CloudTestUtil.h"
#include "app/MainWindow.h"
#include "doors/Accesos.h"
#include "cloud/CloudGate.h"
#include "doors/Portes.h"
#include "config/GridTables.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include "support/AppHarness.h"
#include "support/RtdbStandIn.h"
#include "tables/FileDialogs.h"
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QStyleOptionViewItem>
#include <QAbstractItemDelegate>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace korvel;
using korvel::test::fakeToken;

namespace {

const char* kSeed = R"({
 "Users":{
  "u1":{"email":"ana@x.com","nickname":"Ana","Modulos":{"K0001":{"b1Enabled":true,"b3Enabled":true,"enabled":true,"numButtonsEnabled":2}}},
  "u2":{"email":"bob@x.com","nickname":"Bob","Modulos":{"K0001":{"b2Enabled":true,"enabled":false,"numButtonsEnabled":1}}},
  "u3":{"email":"bob@x.co","nickname":"Bobby"}},
 "Equipments":{"K0001":{
  "Users":{"u1":true,"u2":false},
  "MobileNumbers":{"+34600111222":{"Button":"1","Enabled":true,"UserName":"Ana"},"600333444":{"Button":"2","Enabled":false,"UserName":"Bob"}}}}})";

class AccesosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.start());
        escriuPortAlsAjustos(QString());
        QFile f(dir.filePath("korvel.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[General]\nSettingsPassphrase=eOx4hi9r8qcKpgQD\n");
        f.close();
        // The settings path and both dialog backends are in place before the window is built, so
        // whatever its construction reads or shows already goes to the test's own objects.
        ProgramSettings::instance().setPath(dir.filePath("korvel.ini"));
        setMessageDlgBackend(&boxes);
        tables::setFileDlgBackend(&files);
        w = std::make_unique<TFPrincipalKorvelES>();
        w->cloudGate = nullptr;
        CloudClient& c = w->cloud().client();
        c.setConfig(test::dbOnly(db.url()));
        c.setSession(fakeToken(QStringLiteral("uid0")), QString(), QStringLiteral("uid0"));
        State& st = w->ctx().st;
        // The program's state gets the same token and user id as the client, so both speak for one
        // signed-in user, uid0, connected to K0001.
        st.token = c.token();
        st.CodiReg = QStringLiteral("uid0");
        st.identConnectar = QStringLiteral("K0001");
        ASSERT_TRUE(db.load(kSeed));
        // Cleared last, so requests and boxes caused by building the window do not count in the
        // tests.
        db.requests.clear();
        boxes.shown.clear();
    }
    void TearDown() override
    {
        // The window goes first, while the backends and the database it may still use exist.
        w.reset();
        tables::setFileDlgBackend(nullptr);
        setMessageDlgBackend(nullptr);
        usaAjustosDelRepositori();
    }
    Accesos& a() { return w->accesos(); }
    QTableWidget* tel() { return a().telefons(); }
    QTableWidget* usu() { return a().usuaris(); }
    // Row 0 is the heading and the data starts at row 1. Note the argument order of cellText:
    // column first, then row.
    QStringList fila(QTableWidget* g, int r)
    {
        QStringList out;
        for (int c = 0; c < g->columnCount(); ++c)
            out << cellText(g, c, r);
        return out;
    }
    // Keeps the method and the path of each request that is not a GET, in the order received.
    // "PATCH /Users/u2/Modulos/K0001.json" becomes "PATCH /Users/u2/Modulos/K0001". Reads are left
    // out so that a reload after a save does not disturb the comparison.
    QStringList writes() const
    {
        QStringList out;
        for (const QString& r : db.requests)
            if (!r.startsWith("GET"))
                out << r.section(u' ', 0, 1).remove(QStringLiteral(".json"));
        return out;
    }
    // Asks isHidden, not isVisible: the window is never shown in these tests, so isVisible would
    // be false for all its children. The name must belong to an existing child, as the result is
    // used without a null check.
    bool visible(const char* n) { return !w->findChild<QWidget*>(QString::fromLatin1(n))->isHidden(); }

    RtdbStandIn db;
    QTemporaryDir dir;
    RecordingMessageDlg boxes;
    tables::RecordingFileDlg files;
    // Declared last, so that it is also the first member destroyed should TearDown not have reset
    // it.
    std::unique_ptr<TFPrincipalKorvelES> w;
};

} // namespace

TEST_F(AccesosTest, TelephonesLoadEditSaveAndDelete)
{
    a().BBLlegirTelClick();
    // The service's order: whole-number keys first.
    EXPECT_EQ(fila(tel(), 1), (QStringList{"", "600333444", "Bob", "0", "2"}));
    EXPECT_EQ(fila(tel(), 2), (QStringList{"", "+34600111222", "Ana", "1", "1"}));
    // The two seeded records fill rows 1 and 2; row 3 is the blank one where the tests type a new
    // entry.
    EXPECT_EQ(cellText(tel(), 1, 3), "");
    // One name edited: one PATCH, the other row not sent.
    setCellText(tel(), 2, 1, "Roberto");
    // Requests are cleared just before the action under test, so the list holds only what that
    // action sent.
    db.requests.clear();
    a().BBGuardarTelClick();
    EXPECT_EQ(writes(), QStringList{"PATCH /Equipments/K0001/MobileNumbers/600333444"});
    // The full record is compared: the button and the enabled flag must survive a change of the
    // name alone.
    EXPECT_EQ(db.jsonAt("Equipments/K0001/MobileNumbers/600333444"), R"({"Button":"2","Enabled":false,"UserName":"Roberto"})");
    EXPECT_EQ(cellText(tel(), 2, 1), "Roberto");   // read again
    // A changed telephone gives a second record.
    setCellText(tel(), 1, 2, "600999888");
    a().BBGuardarTelClick();
    // The telephone is the record's key, so changing it writes 600999888 and leaves the record of
    // the old number in place: 2 + 1 = 3.
    EXPECT_EQ(db.at("Equipments/K0001/MobileNumbers").members.size(), 3u);
    // A mark and "Eliminar": one DELETE.
    a().BBLlegirTelClick();
    // Column 0 is the delete mark. After the reload row 1 is again 600333444: the whole-number
    // keys 600333444 and 600999888 come before "+34600111222".
    a().SGTelefonsMouseDown(0, 1);
    EXPECT_TRUE(visible("BBEliminarTel"));
    db.requests.clear();
    a().BBEliminarTelClick();
    EXPECT_EQ(writes(), QStringList{"DELETE /Equipments/K0001/MobileNumbers/600333444"});
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(AccesosTest, TelephoneRowsWithoutKeyAndFailuresAreTold)
{
    a().BBLlegirTelClick();
    // Row 3 gets a name but no telephone, so it has no key to be stored under. Row 1 is edited as
    // well, to show that one bad row does not stop the good one.
    setCellText(tel(), 2, 3, "Sin teléfono");   // name only: no key
    setCellText(tel(), 2, 1, "Ana Maria");
    db.requests.clear();
    a().BBGuardarTelClick();
    EXPECT_EQ(writes(), QStringList{"PATCH /Equipments/K0001/MobileNumbers/600333444"});
    ASSERT_EQ(boxes.shown.size(), 1u);
    // Without a telephone the row is named by its other text, the name typed in it.
    EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("No se han podido guardar: Sin teléfono"));
    // The service refusing: the box names the row, shown before the list is read again.
    boxes.shown.clear();
    setCellText(tel(), 2, 1, "Ana Luisa");
    db.permissionDenied = true;
    a().BBGuardarTelClick();
    // At least one, not exactly one: the reload after the save is refused too and may bring a box
    // of its own. Only the first box is checked.
    ASSERT_GE(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("No se han podido guardar: 600333444"));
}

TEST_F(AccesosTest, UsersLoadSaveFindAndDelete)
{
    auto* p = w->findChild<QWidget*>(QStringLiteral("IPBoto1"));
    // Shown on purpose, so that finding it hidden after the save proves the panel was reset.
    p->show();
    a().BBLlegirUsuarisClick();
    // Column 4 joins the numbers of the enabled doors: b1Enabled and b3Enabled read "1,3". Column
    // 5 holds the user id, which ties the row to its records.
    EXPECT_EQ(fila(usu(), 1), (QStringList{"", "ana@x.com", "Ana", "1", "1,3", "u1"}));
    EXPECT_EQ(fila(usu(), 2), (QStringList{"", "bob@x.com", "Bob", "0", "2", "u2"}));
    // A user save: the two PATCHes, then the door panel is reset.
    setCellText(usu(), 4, 2, "2,4");
    // Column 3 is the enabled tick; the click turns u2's "0" into "1", which is why both records
    // below are expected to hold true.
    a().SGUsuarisMouseDown(3, 2);
    db.requests.clear();
    a().BbGuardarUsuarisClick();
    EXPECT_EQ(writes(), (QStringList{"PATCH /Users/u2/Modulos/K0001", "PATCH /Equipments/K0001/Users"}));
    // "2,4" is spelled out as four flags, with doors 1 and 3 written as false and the count as 2,
    // so a door taken off the list does not stay enabled in the database.
    EXPECT_EQ(db.jsonAt("Users/u2/Modulos/K0001"),
              R"({"b1Enabled":false,"b2Enabled":true,"b3Enabled":false,"b4Enabled":true,"enabled":true,"numButtonsEnabled":2})");
    EXPECT_EQ(db.jsonAt("Equipments/K0001/Users/u2"), "true");
    EXPECT_TRUE(p->isHidden());
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("PBoto1"))->text(), QStringLiteral("Cerrado"));
    // A hand-typed e-mail: found exactly ("bob@x.co", not "bob@x.com"), and not found.
    setCellText(usu(), 1, 3, "bob@x.co");
    setCellText(usu(), 3, 3, "1");
    setCellText(usu(), 4, 3, "1");
    db.requests.clear();
    a().BbGuardarUsuarisClick();
    EXPECT_EQ(writes(), (QStringList{"PATCH /Users/u3/Modulos/K0001", "PATCH /Equipments/K0001/Users"}));
    // Taken after u3 was added, so the failed save below can be shown to add nobody.
    const int rows = db.at("Equipments/K0001/Users").members.size();
    setCellText(usu(), 1, 4, "nobody@x.com");
    setCellText(usu(), 3, 4, "1");
    db.requests.clear();
    boxes.shown.clear();
    a().BbGuardarUsuarisClick();
    EXPECT_TRUE(writes().isEmpty());
    EXPECT_EQ(boxes.count(QStringLiteral("Este email no existe")), 1);
    EXPECT_EQ(int(db.at("Equipments/K0001/Users").members.size()), rows);
    // Delete: the two DELETEs in order; the second skipped when the first fails.
    a().BBLlegirUsuarisClick();
    a().SGUsuarisMouseDown(0, 1);
    EXPECT_TRUE(visible("BBEliminarUsuaris"));
    db.requests.clear();
    a().BBEliminarUsuarisClick();
    // The equipment's entry goes first. This order matters in the next step, where the first
    // DELETE is refused.
    EXPECT_EQ(writes(), (QStringList{"DELETE /Equipments/K0001/Users/u1", "DELETE /Users/u1/Modulos/K0001"}));
    a().SGUsuarisMouseDown(0, 1);
    // The id is read from the grid because row 1 now holds another user after the delete, and the
    // expected path is built from it.
    const QString uid = cellText(usu(), 5, 1);
    db.permissionDenied = true;
    db.requests.clear();
    boxes.shown.clear();
    a().BBEliminarUsuarisClick();
    // One DELETE only: once the equipment's entry could not be removed, the user's own record must
    // be left alone, or the two would disagree.
    EXPECT_EQ(writes(), QStringList{QStringLiteral("DELETE /Equipments/K0001/Users/") + uid});
    EXPECT_GE(boxes.count(QStringLiteral("No se han podido borrar: ")), 1);
}

TEST_F(AccesosTest, MarkedUserRowWithoutIdDeletesNothing)
{
    // Nothing was loaded, so the row has an e-mail but an empty user id. With an empty id a delete
    // path would end at the parent of all users, so no request may go out.
    setCellText(usu(), 1, 1, "typed@x.com");
    a().SGUsuarisMouseDown(0, 1);
    a().BBEliminarUsuarisClick();
    EXPECT_TRUE(writes().isEmpty());
    EXPECT_EQ(boxes.count(QStringLiteral("No se han podido borrar: typed@x.com")), 1);
}

TEST_F(AccesosTest, NoIdentifierReadsAndWritesNothing)
{
    w->ctx().st.identConnectar.clear();
    a().BBLlegirTelClick();
    a().BBLlegirUsuarisClick();
    // The row is given a telephone so that the save has something to send; only the empty
    // identifier holds it back.
    setCellText(tel(), 1, 1, "600");
    a().BBGuardarTelClick();
    // Checks all requests, not writes(), because the two loads must not send a GET either.
    EXPECT_TRUE(db.requests.isEmpty());
}

TEST_F(AccesosTest, GridMarksTicksKeysAndTheDoorList)
{
    a().BBLlegirTelClick();
    a().BBLlegirUsuarisClick();
    // Telephone mark is sticky; user mark toggles and hides "Eliminar".
    a().SGTelefonsMouseDown(0, 1);
    a().SGTelefonsMouseDown(0, 1);
    EXPECT_EQ(cellText(tel(), 0, 1), "1");
    a().SGUsuarisMouseDown(0, 1);
    EXPECT_TRUE(visible("BBEliminarUsuaris"));
    a().SGUsuarisMouseDown(0, 1);
    // An unmarked cell reads "0" after the toggle, not "" as after loading. With no marked row
    // left, the delete button goes too.
    EXPECT_EQ(cellText(usu(), 0, 1), "0");
    EXPECT_FALSE(visible("BBEliminarUsuaris"));
    // Ticks toggle; any other text becomes "1".
    a().SGTelefonsMouseDown(3, 1);
    // Row 1 is 600333444, seeded as disabled: "0" turns to "1" and then back to "0".
    EXPECT_EQ(cellText(tel(), 3, 1), "1");
    a().SGTelefonsMouseDown(3, 1);
    EXPECT_EQ(cellText(tel(), 3, 1), "0");
    setCellText(tel(), 3, 2, "x");
    a().SGTelefonsMouseDown(3, 2);
    EXPECT_EQ(cellText(tel(), 3, 2), "1");
    // Key filter on the telephone column, typed or pasted.
    tel()->item(2, 1)->setText("+34a6b");
    EXPECT_EQ(cellText(tel(), 1, 3), "+346");
    // The in-cell door list.
    auto* cb = w->findChild<QComboBox*>(QStringLiteral("CBSGTelefons"));
    a().SGTelefonsSelectCell(4, 1);
    EXPECT_FALSE(cb->isHidden());
    EXPECT_EQ(cb->currentText(), "1");
    // Setting the index does not write the cell by itself in this test; the change handler is
    // called next, and index 3 puts "3" in the cell and closes the list.
    cb->setCurrentIndex(3);
    a().CBSGTelefonsChange();
    EXPECT_EQ(cellText(tel(), 4, 1), "3");
    EXPECT_TRUE(cb->isHidden());
    a().SGTelefonsSelectCell(4, 2);
    // Scrolling closes the list, which would otherwise stay open away from its cell. Selecting a
    // cell in another column, as done next, closes it too.
    a().SGTelefonsTopLeftChanged();
    EXPECT_TRUE(cb->isHidden());
    a().SGTelefonsSelectCell(4, 2);
    a().SGTelefonsSelectCell(2, 2);
    EXPECT_TRUE(cb->isHidden());
}

TEST_F(AccesosTest, HeaderSortMovesWholeRowsAndKeepsEdits)
{
    a().BBLlegirUsuarisClick();
    // The third row is typed by hand, with no user id, so the sort has to carry a row that was
    // never loaded along with two that were.
    setCellText(usu(), 1, 3, "carl@x.com");
    setCellText(usu(), 2, 3, "carl");
    setCellText(usu(), 5, 3, "");
    a().SGUsuarisMouseDown(0, 2);
    // Sort by alias: "Ana", "Bob", "carl" (case-insensitive); row 2 kept its mark.
    a().SortStringGridUsuaris(2);
    EXPECT_EQ(fila(usu(), 1), (QStringList{"", "ana@x.com", "Ana", "1", "1,3", "u1"}));
    EXPECT_EQ(fila(usu(), 2), (QStringList{"1", "bob@x.com", "Bob", "0", "2", "u2"}));
    EXPECT_EQ(fila(usu(), 3), (QStringList{"", "carl@x.com", "carl", "", "", ""}));
    // By e-mail descending text: edited row stays edited (its shadow moved with it).
    setCellText(usu(), 1, 1, "zed@x.com");
    a().SortStringGridUsuaris(1);
    // Among "bob", "carl" and "zed", the renamed row ends up in row 3. Its user id is checked as
    // well, as an e-mail that moved without its id would save to another user.
    EXPECT_EQ(cellText(usu(), 1, 3), "zed@x.com");
    EXPECT_EQ(cellText(usu(), 5, 3), "u1");
    db.requests.clear();
    a().BbGuardarUsuarisClick();
    // Only asks that u1's write is among the requests, since the typed row "carl" is also part of
    // this save.
    EXPECT_TRUE(writes().contains("PATCH /Users/u1/Modulos/K0001"));
    // Columns 0, 3 and 4 do not sort.
    a().BBLlegirTelClick();
    const QStringList abans = fila(tel(), 1);
    // A sort on the tick column must leave the rows as they were, so row 1 is compared before and
    // after.
    a().SortStringGrid(3);
    EXPECT_EQ(fila(tel(), 1), abans);
    // The arrow at the header cell's right edge.
    a().SortStringGrid(2);
    auto* f = w->findChild<QWidget*>(QStringLiteral("BBFletxa"));
    EXPECT_FALSE(f->isHidden());
    const int h = tel()->horizontalHeader()->height();
    EXPECT_EQ(f->height(), h);
    // The right edge of column 2 is the frame, plus the column's position in the viewport, plus
    // its width. It is mapped to the arrow's parent because geometry() is relative to that parent;
    // the y of 2 places the arrow two pixels below the grid's top.
    const QPoint right = tel()->mapTo(f->parentWidget(), QPoint(tel()->frameWidth() + tel()->columnViewportPosition(2) + tel()->columnWidth(2), 2));
    // QRect::right() is the last pixel inside, x + width - 1, so 1 is added to get the edge: x 100
    // and width 16 give 115, and the edge is 116.
    EXPECT_EQ(f->geometry().right() + 1, right.x());
    EXPECT_EQ(f->y(), right.y());
}

TEST_F(AccesosTest, TelephoneFilesBothWays)
{
    a().BBLlegirTelClick();
    // The grid's headers as another language shows them: the file's header line stays the
    // same in every language (the file is read back).
    const QStringList ingles{"Delete", "Telephones", "Name ", "Enable", "Button"};
    for (int c = 0; c < 5; ++c)
        setCellText(tel(), c, 0, ingles[c]);
    const QString out = dir.filePath("tel.txt");
    // The recording dialog hands out this path in place of a user's choice, so one answer is
    // queued before each export or import.
    files.answers << out;
    a().BBExportarTelClick();
    ASSERT_EQ(files.shown.size(), 1u);
    EXPECT_TRUE(files.shown[0].desa);
    EXPECT_EQ(files.shown[0].titol, QStringLiteral("Exportar el listado de teléfonos"));
    EXPECT_EQ(files.shown[0].filtre, QStringLiteral("Listado de teléfonos (*.txt)"));
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    // The file is Latin-1 with CR LF: é is the single byte E9 and ó is F3. The literal is split
    // after \xE9 because the "f" of "fonos" is a hex digit and would be read into the escape. Each
    // data line starts with a comma because the mark column is empty, and the blank row is not
    // written.
    EXPECT_EQ(bytes, QByteArray("Borrar,Tel\xE9" "fonos,Referencia ,Habilita,Bot\xF3n\r\n,600333444,Bob,0,2\r\n,+34600111222,Ana,1,1\r\n"));
    // Overwrite question: "No" keeps the file.
    setCellText(tel(), 2, 1, "Changed");
    files.answers << out;
    // The name was changed first, so an overwrite would alter the bytes; equal bytes prove that
    // "No" left the file alone.
    boxes.answers = {mbNo};
    a().BBExportarTelClick();
    EXPECT_EQ(boxes.count(QStringLiteral("Este fichero ya existe, ¿desea sobreescribirlo?")), 1);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
    f.close();
    // A cell holding "," is refused and nothing is written.
    setCellText(tel(), 2, 1, "A,B");
    const QString out2 = dir.filePath("tel2.txt");
    files.answers << out2;
    a().BBExportarTelClick();
    EXPECT_FALSE(QFile::exists(out2));
    EXPECT_GE(boxes.count(QStringLiteral("Exportar el listado de teléfonos")), 1);

    // Import: variants of the file.
    const struct {
        const char* name;
        // The first line stands for the heading and its contents are not used. The line ",,," has
        // four empty fields and still gives a blank row, while ",611,Eva,1" in the last case, also
        // four fields, is refused.
        QByteArray bytes;
        bool ok;
    } cases[] = {
        {"five fields, CR LF", "h,h,h,h,h\r\n,611,Eva,1,2\r\n,,,\r\n", true},
        {"BOM and LF", "\xEF\xBB\xBFh,h,h,h,h\n,611,Eva,1,2\n,,,\n", true},
        {"CR", "h,h,h,h,h\r,611,Eva,1,2\r,,,\r", true},
        {"four fields", "h,h,h,h,h\r\n,611,Eva,1\r\n", false},
    };
    for (const auto& c : cases) {
        // The seeded list is read again for each case, so a refused import has known rows to leave
        // untouched.
        a().BBLlegirTelClick();
        const QString in = dir.filePath("in.txt");
        QFile g(in);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(c.bytes);
        g.close();
        files.answers << in;
        boxes.shown.clear();
        a().BBImportarTelClick();
        if (c.ok) {
            EXPECT_EQ(fila(tel(), 0), (QStringList{"Borrar", "Teléfonos", "Referencia ", "Habilita", "Botón"})) << c.name;
            EXPECT_EQ(fila(tel(), 1), (QStringList{"", "611", "Eva", "1", "2"})) << c.name;
            EXPECT_EQ(fila(tel(), 2), (QStringList{"", "", "", "", ""})) << c.name;
            EXPECT_TRUE(boxes.shown.empty()) << c.name;
            // Imported rows exist only in the grid, so the save button must be there to store
            // them.
            EXPECT_TRUE(visible("BBGuardarTel")) << c.name;
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
            EXPECT_EQ(boxes.shown[0].titol, QStringLiteral("Fichero error"));
            EXPECT_EQ(boxes.shown[0].msg, in + QStringLiteral("\r\n\r\nEste fichero no es correcto"));
            // A refused file must change nothing: row 1 is still the one loaded from the database.
            EXPECT_EQ(fila(tel(), 1), (QStringList{"", "600333444", "Bob", "0", "2"})) << c.name;
        }
    }
}

TEST_F(AccesosTest, EditedCellsRedExceptTextCellsUnderTheHourglass)
{
    w->ctx().st.circuit = true;
    a().BBLlegirTelClick();
    setCellText(tel(), 2, 1, "Otro");
    a().SGTelefonsMouseDown(3, 2);
    tel()->resize(440, 220);
    // Paints the grid into an image and reads the pixel two in from the cell's top left corner,
    // which is background, clear of the border and the text. The model has no heading row, hence
    // row - 1: color(2, 1) looks at model row 0.
    auto color = [&](int col, int row) {
        const QRect r = tel()->visualRect(tel()->model()->index(row - 1, col));
        const QImage img = tel()->viewport()->grab().toImage();
        return img.pixelColor(r.left() + 2, r.top() + 2);
    };
    const QColor red(Qt::red);
    EXPECT_EQ(color(2, 1), red);
    EXPECT_EQ(color(3, 2), red);
    // The telephone beside the edited name was not touched, so red must mark single cells and not
    // whole rows.
    EXPECT_NE(color(1, 1), red);
    w->ctx().status.setBusy(true);
    // While busy, the text cell loses its red but the tick cell keeps it. The red returns
    // afterwards, so the edit itself is not forgotten.
    EXPECT_NE(color(2, 1), red);
    EXPECT_EQ(color(3, 2), red);
    w->ctx().status.setBusy(false);
    EXPECT_EQ(color(2, 1), red);
}

TEST_F(AccesosTest, EditableColumns)
{
    a().BBLlegirUsuarisClick();
    QWidget parent;
    const QStyleOptionViewItem opt;
    auto editor = [&](QTableWidget* g, int col) {
        // The delegate is asked directly and answers null for a column that cannot be edited in
        // place. The unique_ptr deletes the editor before its parent goes. Model row 0 is the
        // first data row.
        std::unique_ptr<QWidget> e(g->itemDelegate()->createEditor(&parent, opt, g->model()->index(0, col)));
        return e != nullptr;
    };
    // Users: e-mail editable in place, alias and user id not; the check columns toggle instead.
    const bool users[] = {false, true, false, false, true, false};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(editor(usu(), c), users[c]) << c;
    // Telephones: number and name in place; button through the door list.
    const bool tels[] = {false, true, true, false, false};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(editor(tel(), c), tels[c]) << c;
}
