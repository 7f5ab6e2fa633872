// The two template commands with their files: bytes written, encodings and line ends
// read, the dialogs, the overwrite question, failures that keep the old file, and the
// refusals while updating, in telecontrol and while locked.
#include <gtest/gtest.h>
#include "tables/template_rig.h"
#include "config/EditMarks.h"
#include "config/TableRows.h"
#include "core/Ansi.h"
#include "tables/TableFormats.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QProcess>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStringEncoder>
#include <QTemporaryDir>

using namespace korvel;
using namespace korvel::test;

namespace {

constexpr int kRojo = mbYes;
constexpr int kTodo = mbNo;

struct TemplateFiles : ::testing::Test {
    TemplateRig r;
    QTemporaryDir dir;
    QString cami(const char* nom) const { return dir.filePath(QLatin1String(nom)); }
    // "Guardar plantilla": the answer to Rojo/Todo, then the file.
    void desa(int tipus, const QString& fitxer, std::vector<int> mes = {})
    {
        // The answers are used in the order asked: first the kind of template, then those in mes,
        // such as the one for the overwrite question. An empty file name leaves the dialog without
        // an answer, which counts as cancelling. Boxes already shown are kept, so a test that
        // counts them must clear them between saves.
        r.boxes.answers = {tipus};
        r.boxes.answers.insert(r.boxes.answers.end(), mes.begin(), mes.end());
        r.dialogs.answers = fitxer.isEmpty() ? QStringList() : QStringList{fitxer};
        r.plantilles->MIICrearplantillaClick();
    }
    void importa(const QString& fitxer)
    {
        // Unlike desa, this forgets earlier boxes, so the counts after an import cover that import
        // alone.
        r.boxes.shown.clear();
        r.dialogs.answers = {fitxer};
        r.plantilles->MIIImportarPlantillaClick();
    }
    QString empresa() const { return r.edit("EProgEmpresa")->text(); }
};

} // namespace

TEST_F(TemplateFiles, SavedBytesDialogAndBox)
{
    r.edit("EProgEmpresa")->setText(QString::fromUtf8("Año €"));
    // The name has no extension on purpose: the file is then expected under the same name with
    // ".pla" added.
    desa(kTodo, cami("sin_extension"));
    const QString fitxer = cami("sin_extension.pla");
    const QByteArray b = llegeixBytes(fitxer);
    ASSERT_FALSE(b.isEmpty());
    // The text is stored in the Windows code page, where ñ is F1 and the euro sign is the single
    // byte 80. Latin-1 has no euro sign, so this byte tells the two encodings apart.
    EXPECT_TRUE(b.startsWith("PLANTILLA COMPLETA\r\n102=A\xF1o \x80 {"));
    EXPECT_TRUE(b.endsWith("}\r\n"));
    // Equal counts mean that no line feed stands without its carriage return.
    EXPECT_EQ(b.count("\r\n"), b.count('\n'));
    ASSERT_EQ(r.dialogs.shown.size(), 1u);
    EXPECT_TRUE(r.dialogs.shown[0].desa);
    EXPECT_EQ(r.dialogs.shown[0].nom, "STFDPlantilla");
    EXPECT_EQ(r.dialogs.shown[0].titol, "Crear plantilla ");
    EXPECT_EQ(r.dialogs.shown[0].filtre, "Plantilla (*.pla)");
    EXPECT_EQ(r.dialogs.shown[0].sufix, "pla");
    ASSERT_EQ(r.boxes.shown.size(), 2u);
    EXPECT_EQ(r.boxes.shown[0].titol, QString::fromUtf8("¡ ATENCIÓN !"));
    EXPECT_EQ(r.boxes.shown[0].captions, (QStringList{"Rojo", "Todo"}));
    EXPECT_EQ(r.boxes.shown[1].titol, "CONFIRMACION");
    EXPECT_EQ(r.boxes.shown[1].msg, QFileInfo(fitxer).absoluteFilePath() + "\r\n\r\n    Plantilla creada correctamente    ");

    // "Rojo": a partial template of the marked fields.
    marcaModificat(r.ctx.st, r.model.data, r.edit("EProgEmpresa"));
    desa(kRojo, cami("roja.pla"));
    // A partial file holds the marked field and also the panel model, although nobody marked that
    // one: a template without a model is refused on import.
    EXPECT_EQ(llegeixBytes(cami("roja.pla")),
              QByteArray("PLANTILLA PARCIAL\r\n102=A\xF1o \x80 {Nombre de la empresa instaladora}\r\n"
                         "1590=Estandar {Modelo de Central conectada al puerto serie}\r\n"));
}

TEST_F(TemplateFiles, CancelOrNoKeepsTheOldFile)
{
    const QString fitxer = cami("vieja.pla");
    const QByteArray vell("PLANTILLA PARCIAL\r\n1590=Vieja {x}\r\n");
    escriuBytes(fitxer, vell);
    r.edit("EProgEmpresa")->setText("Nueva");
    desa(kTodo, QString());   // the dialog cancelled
    EXPECT_EQ(llegeixBytes(fitxer), vell);
    EXPECT_EQ(r.boxes.shown.size(), 1u);
    r.boxes.shown.clear();
    desa(kTodo, fitxer, {mbNo});
    EXPECT_EQ(llegeixBytes(fitxer), vell);
    ASSERT_EQ(r.boxes.shown.size(), 2u);
    EXPECT_EQ(r.boxes.shown[1].msg, QString::fromUtf8("Esta plantilla ya existe, ¿desea sobreescribirla?"));
    EXPECT_EQ(r.boxes.shown[1].captions, (QStringList{QString::fromUtf8("     Sí    "), "    No    "}));
    desa(kTodo, fitxer, {mbYes});
    EXPECT_TRUE(llegeixBytes(fitxer).startsWith("PLANTILLA COMPLETA\r\n102=Nueva {"));
}

TEST_F(TemplateFiles, FailuresKeepTheOldFileAndSayWhy)
{
    const QString fitxer = cami("vieja.pla");
    const QByteArray vell("PLANTILLA PARCIAL\r\n1590=Vieja {x}\r\n");
    escriuBytes(fitxer, vell);
    // A value the code page cannot hold.
    r.edit("EProgEmpresa")->setText(QString::fromUtf8("火災"));
    // The overwrite is accepted, so the failure comes from encoding the text, after the user's
    // last chance to stop. The old bytes must survive even then.
    desa(kTodo, fitxer, {mbYes});
    EXPECT_EQ(llegeixBytes(fitxer), vell);
    ASSERT_EQ(r.boxes.shown.size(), 3u);
    EXPECT_EQ(r.boxes.shown[2].titol, "ERROR");
    EXPECT_TRUE(r.boxes.shown[2].msg.startsWith("Se ha producido un error al guardar la plantilla\r\n\r\nERROR : "));
    EXPECT_EQ(r.boxes.count("Plantilla creada"), 0);

    // A folder that cannot be written.
    r.edit("EProgEmpresa")->setText("Nueva");
    r.boxes.shown.clear();
    // Taking write permission from the folder does not stop an existing file from being opened for
    // writing. The error expected below therefore depends on the save creating a new file beside
    // the old one.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    // A trial file shows whether the permission has any effect for the current user.
    bool bloquejat = !QFile(cami("prova")).open(QIODevice::WriteOnly);
    bool chattr = false;
    if (!bloquejat) {   // root writes anyway: make the folder immutable
        QFile::remove(cami("prova"));
        chattr = QProcess::execute("chattr", {"+i", dir.path()}) == 0;
        bloquejat = chattr && !QFile(cami("prova")).open(QIODevice::WriteOnly);
    }
    if (bloquejat) {
        // Nothing between locking and unlocking may leave the function early, which is why these
        // checks are EXPECT and not ASSERT.
        desa(kTodo, fitxer, {mbYes});
        EXPECT_EQ(llegeixBytes(fitxer), vell);
        EXPECT_EQ(r.boxes.count("Se ha producido un error al guardar la plantilla"), 1);
        EXPECT_EQ(r.boxes.count("Plantilla creada"), 0);
    }
    // The immutable flag has to go before the permissions are restored, because an immutable
    // folder rejects that change too. Both must be undone for the temporary folder to be deleted.
    if (chattr)
        QProcess::execute("chattr", {"-i", dir.path()});
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!bloquejat)
        GTEST_SKIP() << "no way to make a folder unwritable here";
}

TEST_F(TemplateFiles, EncodingsAndLineEndsRead)
{
    // Each | stands for a line end and is replaced by the one of the case under test.
    const QString text = QString::fromUtf8("PLANTILLA COMPLETA|1590=Estandar {m}|102=Año € {e}|3001=Uno;1;2;1 {x}");
    struct Cas {
        const char* nom;
        QStringConverter::Encoding enc;
        const char* bom;
        const char* fi;
    } casos[] = {
        {"ansi_crlf", QStringConverter::Latin1, "", "\r\n"},
        {"ansi_lf", QStringConverter::Latin1, "", "\n"},
        {"ansi_cr", QStringConverter::Latin1, "", "\r"},
        {"utf8", QStringConverter::Utf8, "\xEF\xBB\xBF", "\n"},
        {"utf16le", QStringConverter::Utf16LE, "\xFF\xFE", "\r\n"},
        {"utf16be", QStringConverter::Utf16BE, "\xFE\xFF", "\r"},
    };
    // A new rig per case keeps values loaded from one file from passing the checks of the next.
    for (const Cas& c : casos) {
        TemplateRig rr;
        QString t = text;
        t.replace(u'|', QString::fromLatin1(c.fi));
        QByteArray bytes = QByteArray(c.bom);
        // Latin1 only marks the ANSI cases here. They go through toAnsi because a Latin-1 encoder
        // would lose the euro sign. The other encoders write no byte order mark by default, so it
        // is put in front by hand.
        if (c.enc == QStringConverter::Latin1)
            bytes += toAnsi(t);
        else
            bytes += QStringEncoder(c.enc).encode(t);
        const QString f = cami(c.nom);
        escriuBytes(f, bytes);
        rr.dialogs.answers = {f};
        rr.plantilles->MIIImportarPlantillaClick();
        EXPECT_EQ(rr.edit("EProgEmpresa")->text(), QString::fromUtf8("Año €")) << c.nom;
        EXPECT_EQ(cellText(rr.grid(GridId::SGEntrades), 1, 1), "Uno") << c.nom;
        ASSERT_EQ(rr.boxes.shown.size(), 1u) << c.nom;
        EXPECT_EQ(rr.boxes.shown[0].msg, QFileInfo(f).absoluteFilePath() + "\r\n\r\n    Plantilla cargada    ");
        EXPECT_EQ(rr.dialogs.shown[0].nom, "OTFDPlantilla");
        EXPECT_EQ(rr.dialogs.shown[0].titol, "Importar plantilla");
        EXPECT_FALSE(rr.dialogs.shown[0].desa);
    }
}

TEST_F(TemplateFiles, LoadFailuresAndSkippedLinesNamed)
{
    importa(cami("no_existe.pla"));
    ASSERT_EQ(r.boxes.shown.size(), 1u);
    EXPECT_EQ(r.boxes.shown[0].titol, "ERROR");
    EXPECT_TRUE(r.boxes.shown[0].msg.startsWith("Se ha producido un error al cargar la plantilla\r\n\r\nERROR : "));
    EXPECT_FALSE(r.ctx.st.plantillaImportada);

    const QString f = cami("mala.pla");
    auto* hora = r.find<QComboBox>("CBHora");
    // The time zone list has no +77, so that line is skipped while the valid one for the company
    // is still applied.
    escriuBytes(f, "PLANTILLA COMPLETA\r\n1590=Estandar {m}\r\n102=Bien {e}\r\n" + QByteArray::number(Tag(hora))
                       + "=+77 {h}\r\n");
    importa(f);
    EXPECT_EQ(empresa(), "Bien");
    ASSERT_EQ(r.boxes.shown.size(), 1u);
    // A partly applied template still counts as imported, but its single box names the skipped key
    // after the success text instead of ending with it.
    EXPECT_TRUE(r.boxes.shown[0].msg.contains(QString::number(Tag(hora))));
    EXPECT_FALSE(r.boxes.shown[0].msg.endsWith("    Plantilla cargada    "));
    EXPECT_TRUE(r.ctx.st.plantillaImportada);
}

TEST_F(TemplateFiles, RefusedWhileUpdatingInTelecontrolOrLocked)
{
    QSignalSpy desbloqueig(&r.ctx, &Session::unlockRequested);
    const QString f = cami("p.pla");
    escriuBytes(f, "PLANTILLA COMPLETA\r\n1590=Estandar {m}\r\n102=Cambio {e}\r\n");
    for (int cas = 0; cas < 3; ++cas) {
        // Each pass sets one of the three states and resets the other two, so each refusal is
        // tested alone.
        r.ctx.status.setUpdateRunning(cas == 0);
        r.ctx.st.bidiCentral = cas == 1;
        r.ctx.st.protegit = cas == 2;
        r.boxes.shown.clear();
        r.dialogs.shown.clear();
        desa(kTodo, cami("nova.pla"));
        EXPECT_EQ(r.boxes.count("Central en telecontrol\rNo se puede acceder a la programación"), cas == 1 ? 1 : 0);
        importa(f);
        // The list was cleared before the save and importa leaves it alone, so this covers both
        // commands: neither got as far as asking for a file.
        EXPECT_TRUE(r.dialogs.shown.empty()) << cas;
        EXPECT_FALSE(QFile::exists(cami("nova.pla"))) << cas;
        EXPECT_EQ(empresa(), "") << cas;
        EXPECT_EQ(r.boxes.count("Central en telecontrol\rNo se puede acceder a la programación"), cas == 1 ? 1 : 0);
    }
    r.ctx.status.setUpdateRunning(false);
    // Of the six refused commands only two ask for unlocking: the save and the import of the
    // locked pass.
    EXPECT_EQ(desbloqueig.count(), 2);
}

TEST(TemplateDialogs, TheRealDialogsAsTheCommandsAskForThem)
{
    struct Cas {
        tables::FileDlgRequest r;
        QFileDialog::AcceptMode mode;
        QFileDialog::FileMode fitxer;
        const char* png;
    } casos[] = {
        {{true, "Crear plantilla ", "Plantilla (*.pla)", "STFDPlantilla", "pla"}, QFileDialog::AcceptSave,
         QFileDialog::AnyFile, "stfd_plantilla.png"},
        {{false, "Importar plantilla", "Plantilla (*.pla)", "OTFDPlantilla", "pla"}, QFileDialog::AcceptOpen,
         QFileDialog::ExistingFile, "otfd_plantilla.png"},
    };
    for (const Cas& c : casos) {
        const auto d = tables::QtFileDlgBackend::crea(c.r);
        EXPECT_EQ(d->objectName(), c.r.nom);
        EXPECT_EQ(d->windowTitle(), c.r.titol);
        EXPECT_EQ(d->defaultSuffix(), "pla");
        EXPECT_EQ(d->nameFilters(), QStringList{"Plantilla (*.pla)"});
        EXPECT_EQ(d->acceptMode(), c.mode);
        EXPECT_EQ(d->fileMode(), c.fitxer);
        // The save command asks its own overwrite question, so the dialog's built-in one has to
        // stay off or the user would be asked twice.
        EXPECT_TRUE(d->testOption(QFileDialog::DontConfirmOverwrite));
        if (!qEnvironmentVariableIsEmpty("KORVEL_SCREENSHOT_DIR")) {
            // A native dialog is not drawn by Qt and could not be grabbed as a widget.
            d->setOption(QFileDialog::DontUseNativeDialog, true);
            d->resize(700, 450);
            d->show();
            QCoreApplication::processEvents();
            d->grab().save(qEnvironmentVariable("KORVEL_SCREENSHOT_DIR") + "/" + c.png);
        }
    }
}
