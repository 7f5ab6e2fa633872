// korvel-screens as a user runs it: the language words it takes and refuses, and in each
// language every screen it promises written as a PNG of the window's size.
#include <gtest/gtest.h>
#include "support/Pantalles.h"
#include "config/PanelCatalog.h"
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

using namespace korvel;

TEST(ScreensTool, LanguageWords)
{
    const struct { const char* paraula; const char* idioma; } taula[] = {
        {"es", "SPANISH"}, {"en", "ENGLISH"}, {"fr", "FRANCAIS"}, {"pt", "PORTUGUES"},
        {"EN", "ENGLISH"}, {"SPANISH", "SPANISH"}, {"ENGLISH", "ENGLISH"}, {"FRANCAIS", "FRANCAIS"},
        {"PORTUGUES", "PORTUGUES"}, {"francais", "FRANCAIS"},
        {"", ""}, {"de", ""}, {"en-GB", ""}, {"English", "ENGLISH"}, {"español", ""}, {"FRANÇAIS", ""}, {" es", ""}, {"e", ""},
    };
    for (const auto& t : taula)
        EXPECT_EQ(idiomaDeMostra(QString::fromUtf8(t.paraula)), QString::fromLatin1(t.idioma)) << t.paraula;
}

// A refused word: a message naming the words it takes, exit code 2, nothing written.
TEST(ScreensTool, RefusedLanguageExitsWithTwo)
{
    for (const char* paraula : {"de", "en-GB", "español", "0"}) {
        QTemporaryDir dir;
        QProcess p;
        p.start(QStringLiteral(KORVEL_SCREENS_PATH), {dir.path(), QString::fromUtf8(paraula)});
        ASSERT_TRUE(p.waitForStarted(10000)) << paraula;
        ASSERT_TRUE(p.state() == QProcess::NotRunning || p.waitForFinished(30000)) << paraula;
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit) << paraula;
        EXPECT_EQ(p.exitCode(), 2) << paraula;
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_TRUE(err.contains(QStringLiteral("es, en, fr or pt"))) << paraula << ": " << err.toStdString();
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << paraula;
    }
}

// The four languages side by side (each run drives a window against its own simulated
// communicator and local peers): each writes the same list of screens, every one whole.
TEST(ScreensTool, EveryScreenInEveryLanguage)
{
    QStringList esperades{"sense-connexio", "monitor", "estat", "prog-configuracio", "prog-configsoft",
                          "prog-usuari-entrades", "prog-usuari-salidas", "prog-usuari-sistema", "prog-centralbc600",
                          "registre", "registre-alta", "compte", "historic", "actualitzacio", "mapa", "portes",
                          "telecontrol", "installacions", "instantania"};
    for (const PanelModel& m : catalog::models()) {
        esperades << QStringLiteral("estat-") + QString::fromLatin1(m.model).toLower();
        if (m.tab)
            esperades << QStringLiteral("pagina-") + QString::fromLatin1(m.model).toLower();
    }
    esperades.sort();
    // Two runs at a time: each starts a browser engine for its map.
    const char* idiomes[] = {"es", "en", "fr", "pt"};
    for (size_t parell = 0; parell < std::size(idiomes); parell += 2) {
        std::vector<std::unique_ptr<QTemporaryDir>> dirs;
        std::vector<std::unique_ptr<QProcess>> ps;
        for (size_t k = parell; k < parell + 2; ++k) {
            dirs.push_back(std::make_unique<QTemporaryDir>());
            ps.push_back(std::make_unique<QProcess>());
            ps.back()->start(QStringLiteral(KORVEL_SCREENS_PATH), {dirs.back()->path(), QString::fromLatin1(idiomes[k])});
        }
        for (size_t k = 0; k < ps.size(); ++k) {
            const char* idioma = idiomes[parell + k];
            QProcess& p = *ps[k];
            ASSERT_TRUE(p.waitForFinished(110000)) << idioma;
            EXPECT_EQ(p.exitCode(), 0) << idioma << ": " << p.readAllStandardError().right(2000).toStdString();
            const QDir d(dirs[k]->path());
            QStringList fets = d.entryList({QStringLiteral("*.png")}, QDir::Files);
            for (QString& f : fets)
                f.chop(4);
            fets.sort();
            EXPECT_EQ(fets, esperades) << idioma;
            for (const QString& f : fets) {
                const QImage im(d.filePath(f + QStringLiteral(".png")));
                EXPECT_FALSE(im.isNull()) << idioma << ' ' << f.toStdString();
                if (f.startsWith(QLatin1String("estat")) || f.startsWith(QLatin1String("pagina")) || f.startsWith(QLatin1String("prog")))
                    EXPECT_EQ(im.size(), QSize(921, 631)) << idioma << ' ' << f.toStdString();
            }
        }
    }
}
