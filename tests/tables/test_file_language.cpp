// Template and table files are the same in every language: each is written once with
// the Spanish texts and once with a language module that changes every marked text,
// and the bytes must match. The screens themselves do change (checked too, so that a
// module that changed nothing could not make the test pass).
#include <gtest/gtest.h>
#include "tables/table_rig.h"
#include "tables/template_rig.h"
#include "config/TableRows.h"
#include "core/MessageDlg.h"
#include "tables/FileDialogs.h"
#include "tables/KeyFilter.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

using namespace korvel;
using namespace korvel::test;

namespace {

// A language module that has a translation for every text of every context; every
// line of a text changes.
class ModulQueTraduceTodo : public QTranslator {
public:
    QString translate(const char*, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        if (!sourceText || !*sourceText)
            return QString();
        QString t = QStringLiteral("EN:") + QString::fromUtf8(sourceText);
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\r\nEN:"));
        return t;
    }
    bool isEmpty() const override { return false; }
};

// Installed for as long as it lives.
struct Idioma {
    ModulQueTraduceTodo modul;
    Idioma() { QCoreApplication::installTranslator(&modul); }
    ~Idioma() { QCoreApplication::removeTranslator(&modul); }
};

// The same screen contents in any rig.
void ompleProgramacio(TemplateRig& r)
{
    r.edit("EProgEmpresa")->setText(QStringLiteral("Instalaciones Norte"));
    r.edit("ECodiProg")->setText(QStringLiteral("123456"));
    r.edit("EAliesB1")->setText(QStringLiteral("Puerta 1"));
    r.edit("ETActivantB2")->setText(QStringLiteral("5"));
    r.edit("EImportarFitxerBC600")->setText(QStringLiteral("bc.txt"));
    setCellText(r.grid(GridId::SGEntrades), 1, 1, QStringLiteral("Pasillo"));
    setCellText(r.grid(GridId::SGOperadores), 0, 1, QStringLiteral("Movi"));
    setCellText(r.grid(GridId::SGCentralBC600), 1, 1, QStringLiteral("0110"));
    setCellText(r.grid(GridId::SGCentralBC600), 6, 1, QStringLiteral("Fuego"));
}

QByteArray plantilla(TemplateRig& r, const QString& fitxer)
{
    r.boxes.answers = {mbNo};   // "Todo": every field
    r.dialogs.answers = {fitxer};
    r.plantilles->MIICrearplantillaClick();
    return llegeixBytes(fitxer);
}

} // namespace

TEST(FileLanguage, TemplateIsTheSameInEveryLanguage)
{
    QTemporaryDir dir;
    QByteArray espanyol, angles;
    QStringList liniesEs, liniesEn;
    {
        TemplateRig r;
        ompleProgramacio(r);
        liniesEs = r.linies(false, QStringLiteral("BC600"));
        espanyol = plantilla(r, dir.filePath("es.pla"));
    }
    {
        Idioma idioma;
        TemplateRig r;
        ompleProgramacio(r);
        // The screen is in the other language...
        EXPECT_TRUE(Hint(r.edit("ECodiProg")).startsWith(QStringLiteral("EN:")));
        EXPECT_TRUE(cellText(r.grid(GridId::SGEntrades), 1, 0).startsWith(QStringLiteral("EN:")));
        liniesEn = r.linies(false, QStringLiteral("BC600"));
        angles = plantilla(r, dir.filePath("en.pla"));
        ASSERT_FALSE(r.boxes.shown.empty());
        EXPECT_TRUE(r.boxes.shown.back().titol.startsWith(QStringLiteral("EN:")));
    }
    // ...the file is not.
    ASSERT_FALSE(espanyol.isEmpty());
    EXPECT_TRUE(espanyol.contains("{Nombre de la empresa instaladora}"));
    EXPECT_EQ(liniesEn, liniesEs);
    EXPECT_EQ(angles, espanyol);
}

TEST(FileLanguage, TableFilesAreTheSameInEveryLanguage)
{
    QTemporaryDir dir;
    const GridId taules[] = {GridId::SGCentralBC600, GridId::SGLlistatZonesAgui, GridId::SGOperadores,
                             GridId::SGCentralCofem};
    auto exporta = [&dir](TableRig& rig, tables::RecordingFileDlg& dialogs, GridId id, const QString& nom) {
        dialogs.answers << dir.filePath(nom);
        rig.files->exporta(id);
        return llegeixBytes(dir.filePath(nom));
    };
    auto omple = [](TableRig& rig) {
        setCellText(rig.grid(GridId::SGCentralBC600), 1, 1, QStringLiteral("0110"));
        setCellText(rig.grid(GridId::SGCentralBC600), 6, 1, QStringLiteral("Fuego"));
        setCellText(rig.grid(GridId::SGLlistatZonesAgui), 2, 1, QStringLiteral("Planta baja"));
        setCellText(rig.grid(GridId::SGOperadores), 0, 1, QStringLiteral("Movi"));
    };
    auto exportaTot = [&](const QString& llengua, bool ambImportacio) {
        RecordingMessageDlg boxes;
        tables::RecordingFileDlg dialogs;
        setMessageDlgBackend(&boxes);
        tables::setFileDlgBackend(&dialogs);
        QList<QByteArray> out;
        {
            TableRig rig;
            omple(rig);
            if (ambImportacio) {
                // An import sets the operators' header of its own.
                const QString p = dir.filePath(llengua + QStringLiteral("_op.txt"));
                escriuBytes(p, "h\r\nMovi,apn.movi,u,p\r\n");
                dialogs.answers << p;
                rig.files->importa(GridId::SGOperadores);
            }
            for (GridId id : taules)
                out << exporta(rig, dialogs, id, llengua + QString::number(idx(id)) + QStringLiteral(".txt"));
        }
        setMessageDlgBackend(nullptr);
        tables::setFileDlgBackend(nullptr);
        return out;
    };
    for (bool ambImportacio : {false, true}) {
        const QList<QByteArray> es = exportaTot(QStringLiteral("es"), ambImportacio);
        QList<QByteArray> en;
        {
            Idioma idioma;
            en = exportaTot(QStringLiteral("en"), ambImportacio);
        }
        ASSERT_EQ(es.size(), en.size());
        for (int i = 0; i < es.size(); ++i) {
            EXPECT_FALSE(es[i].isEmpty()) << i;
            EXPECT_FALSE(es[i].contains("EN:")) << i;
            EXPECT_EQ(en[i], es[i]) << gridSpec(taules[i]).name << (ambImportacio ? " after an import" : "");
        }
        EXPECT_TRUE(es[0].startsWith("Tipo evento App SMS EMail C\xF3" "digo CID Texto del mensaje\r\n"));
        EXPECT_TRUE(es[2].startsWith(ambImportacio ? "   Operadora: ,  APN,Usuario,Password\r\n"
                                                   : "   Operadora,APN,Usuario,Password\r\n"));
    }
}

TEST(FileLanguage, HeadersShowTheLanguageAndKeepTheirFileText)
{
    Idioma idioma;
    RecordingMessageDlg boxes;
    setMessageDlgBackend(&boxes);
    {
        TableRig rig;
        QTableWidget* g = rig.grid(GridId::SGOperadores);
        EXPECT_EQ(cellText(g, 0, 0), QStringLiteral("EN:   Operadora"));
        EXPECT_EQ(headerFileText(g, 0), QStringLiteral("   Operadora"));
        EXPECT_EQ(headerFileText(g, 1), QStringLiteral("APN"));
        // A header set as a plain cell is its own file text.
        setCellText(g, 2, 0, QStringLiteral("Otro"));
        EXPECT_EQ(headerFileText(g, 2), QStringLiteral("Otro"));
    }
    setMessageDlgBackend(nullptr);
}

// The key filters decide from the column, not from its header shown: the same keys do
// the same in another language.
TEST(FileLanguage, KeyFiltersIgnoreTheLanguage)
{
    using tables::Tecla;
    struct Cas {
        GridId id;
        int col;
        QString cella;
        char16_t tecla;
        Tecla::Accio accio;
    };
    const Cas casos[] = {
        {GridId::SGEntradesOpc, 3, QString(), u'g', Tecla::Refusa},             // Contact ID: hex only
        {GridId::SGCentralBC600, 1, QStringLiteral("011"), u'1', Tecla::Refusa},  // event type: 3 characters
        {GridId::SGLlistatZonesAgui, 2, QString(32, u'a'), u'b', Tecla::Refusa},  // names: 32 characters
        {GridId::SGEntrades, 1, QString(12, u'a'), u'b', Tecla::Refusa},          // alias: 12 characters
        {GridId::SGEntradesOpc, 0, QString(), u'1', Tecla::Esc},                  // App column
    };
    for (int pas = 0; pas < 2; ++pas) {
        std::unique_ptr<Idioma> idioma(pas ? new Idioma : nullptr);
        for (const Cas& c : casos)
            EXPECT_EQ(tables::filtraTecla(c.id, c.col, c.cella, c.tecla).accio, c.accio)
                << gridSpec(c.id).name << " col " << c.col << (pas ? " translated" : "");
    }
}
