// Every committed seed of every fuzz target runs through the target's entry function.
#include <gtest/gtest.h>
#include "fuzz/FuzzTargets.h"
#include <QDir>
#include <QFile>

using namespace korvel::fuzz;

TEST(FuzzSeeds, EveryTargetHasSeedsAndReplaysThem)
{
    prepara();
    const QDir corpus(QStringLiteral(KORVEL_SOURCE_DIR "/tests/fuzz/corpus"));
    ASSERT_TRUE(corpus.exists());
    for (const Target& t : targets()) {
        const QDir dir(corpus.filePath(QString::fromLatin1(t.name)));
        // Sorting by name makes the seeds run in the same order on each machine.
        const QStringList seeds = dir.entryList(QDir::Files, QDir::Name);
        // An empty folder fails the test but lets the other targets run, whereas a seed that
        // cannot be opened ends the whole test.
        EXPECT_FALSE(seeds.isEmpty()) << t.name;
        for (const QString& s : seeds) {
            QFile f(dir.filePath(s));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << s.toStdString();
            const QByteArray b = f.readAll();
            // Names the target and seed in a failure that is reported inside fn.
            SCOPED_TRACE(std::string(t.name) + "/" + s.toStdString());
            t.fn(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
        }
    }
}
