// The whole window started and closed with broken program settings: the stored local
// settings stay byte for byte as they were; a changed value is the only one written.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "app/MainWindow.h"
#include "core/LocalSettings.h"
#include "core/MessageDlg.h"
#include "core/ProgramSettings.h"
#include <QFile>
#include <QSizeF>
#include <QTemporaryDir>

using namespace korvel;

namespace {

// Runs the main window from start to close over a prepared local settings file and compares that
// file's bytes before and after. The fixture stores a port, learns the file's path and records
// message boxes; a test may then swap the program settings or a stored value before it runs a
// session. The bytes are read only while no settings object or window is alive, because either
// could still write. A file that cannot be opened yields a marker text, so it never compares equal
// to an empty one.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class SettingsAtStart : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        escriuPortAlsAjustos(QStringLiteral("/dev/ttyKorvelNone"));
        {
            auto s = openLocalSettings();
            conf = s->fileName();
        }
        setMessageDlgBackend(&boxes);
    }
    void TearDown() override
    {
        // The recorder is a member of this fixture, so it is detached before it gets destroyed.
        setMessageDlgBackend(nullptr);
        usaAjustosDelRepositori();
    }
    // A null pointer leaves no file at all, which is a separate case from a file with an empty
    // passphrase.
    void useIni(const QByteArray* content)
    {
        const QString ini = dir.filePath(QStringLiteral("korvel.ini"));
        QFile::remove(ini);
        if (content) {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(*content);
        }
        qputenv("KORVEL_CONFIG", ini.toLocal8Bit());
        ProgramSettings::instance().setPath(ini);
    }
    // One session of the window: start, an optional change, close.
    void session(const std::function<void(TFPrincipalKorvelES&)>& change = {})
    {
        TFPrincipalKorvelES w;
        w.show();
        if (change)
            change(w);
        w.close();
    }

    QTemporaryDir dir;
    QString conf;
    RecordingMessageDlg boxes;
};

} // namespace

TEST_F(SettingsAtStart, BrokenProgramSettingsLeaveTheStoreAsItWas)
{
    const QByteArray other = "[General]\nSettingsPassphrase=OtraClave0000000\n";
    const QByteArray empty = "[General]\nSettingsPassphrase=\n";
    const QByteArray bad = "[General]\nSettingsPassphrase=corta\n";
    const struct { const char* what; const QByteArray* ini; bool told; } cases[] = {
        {"no korvel.ini", nullptr, true},
        {"empty passphrase", &empty, true},
        {"malformed passphrase", &bad, true},
        {"another passphrase", &other, false},
    };
    // Taken once for the whole loop, so a write in one case also shows up in the next ones. The
    // case that is allowed to write stands last.
    const QByteArray before = bytesOf(conf);
    for (const auto& c : cases) {
        boxes.shown.clear();
        useIni(c.ini);
        // The port is changed in memory so that a save on closing would alter the file; an
        // untouched window could pass without proving anything.
        session([](TFPrincipalKorvelES& w) { w.ctx().st.ComUSB = QStringLiteral("/dev/ttyOther"); });
        EXPECT_EQ(boxes.count(QStringLiteral("No se ha encontrado el archivo de configuración del programa")),
                  c.told ? 1 : 0)
            << c.what;
        if (!c.told)
            continue;
        EXPECT_EQ(bytesOf(conf), before) << c.what;
    }
    // Another passphrase: untouched values stay as stored.
    escriuPortAlsAjustos(QStringLiteral("/dev/ttyKorvelNone"));
    const QByteArray stored = bytesOf(conf);
    useIni(&other);
    session();
    EXPECT_EQ(bytesOf(conf), stored);
}

TEST_F(SettingsAtStart, TitleOfAnotherTypeIsKept)
{
    {
        auto s = openLocalSettings();
        s->setValue(QStringLiteral("REG1"), QVariant(QSizeF(1.5, 2)));
    }
    const QByteArray before = bytesOf(conf);
    // Makes sure the typed value has reached the file, otherwise the comparison after the session
    // would say nothing about it.
    ASSERT_TRUE(before.contains("REG1=@Variant("));
    session();
    EXPECT_EQ(bytesOf(conf), before);
    EXPECT_EQ(boxes.count(QStringLiteral("No se ha encontrado")), 0);
}

TEST_F(SettingsAtStart, ChangedPortIsTheOnlyValueWritten)
{
    const QByteArray before = bytesOf(conf);
    session([](TFPrincipalKorvelES& w) { w.ctx().st.ComUSB = QStringLiteral("/dev/ttyUSB7"); });
    const QList<QByteArray> a = before.split('\n'), b = bytesOf(conf).split('\n');
    // Equal line counts keep b[i] in range and rule out added or dropped entries.
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].startsWith("REG2="))
            EXPECT_NE(a[i], b[i]);
        else
            EXPECT_EQ(a[i], b[i]) << a[i].toStdString();
    }
    // The byte comparison only shows that REG2 changed; reading into a fresh State shows that the
    // new port can be read back.
    State r;
    auto s = openLocalSettings();
    EXPECT_TRUE(LLegirConfigInicial(r, *s));
    EXPECT_EQ(r.ComUSB, "/dev/ttyUSB7");
}
