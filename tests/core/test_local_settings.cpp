// Local settings REG1..REG8: defaults, first write, title replacement, plain-text fallback,
// compatibility with stored values, failed writes.
#include <gtest/gtest.h>
#include <QSizeF>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QSysInfo>
#include <QTemporaryDir>
#include "core/LocalSettings.h"
#include "core/ProgramSettings.h"
#include "core/SettingsCipher.h"

using namespace korvel;

namespace {

// Sixteen ASCII letters and digits. The rejected entries in
// UnusablePassphraseReadsDefaultsAndWritesNothing each depart from this form, so changing the
// length or alphabet here makes the tests that need a usable passphrase fail.
const QString kPass = QStringLiteral("Prova1234abcdXYZ");   // throwaway test passphrase

// Returns a marker instead of an empty array when the file can't be opened, so a before/after
// comparison tells a store that vanished from one that was emptied.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class LocalSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        usePassphrase(kPass);
        st.dadesPC.IP = QStringLiteral("192.168.5.7");
    }
    // ProgramSettings is one instance for the whole process. Without this reset the next test
    // would start with a path into a temporary folder that is deleted along with the fixture.
    void TearDown() override { ProgramSettings::instance().setPath(QString()); }

    // Replaces the whole ini file and then points ProgramSettings at it. The file is closed first
    // so that the entry is on disk when the settings are read. The function returns void because
    // the gtest ASSERT macros need that.
    void usePassphrase(const QString& p)
    {
        const QString ini = dir.filePath(QStringLiteral("korvel.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[General]\nSettingsPassphrase=" + p.toUtf8() + "\n");
        f.close();
        ProgramSettings::instance().setPath(ini);
    }
    QString confPath() const { return dir.filePath(QStringLiteral("local.conf")); }
    // Each call gives a new QSettings on the same file. Destroying the object writes out pending
    // changes, which is why the tests write inside an inner block or call reset() before they look
    // at the file's bytes.
    std::unique_ptr<QSettings> open() const
    {
        return std::make_unique<QSettings>(confPath(), QSettings::IniFormat);
    }

    QTemporaryDir dir;
    State st;
};

} // namespace

TEST_F(LocalSettingsTest, MissingStoreReadsDefaults)
{
    // Filled beforehand so that the loop below proves the read clears these five fields, rather
    // than finding them empty from the start.
    st.EmpresaNom = "n";
    st.EmpresaInstal = "i";
    st.EmpresaRef = "r";
    st.EmpresaClau = "c";
    st.EmpresaNickname = "k";
    auto s = open();
    // False here goes with the missing REG2. StoredValuesOfOtherWritersAreRead gets true with REG6
    // and REG7 missing, so absent values as such do not make the read fail.
    EXPECT_FALSE(LLegirConfigInicial(st, *s));
    EXPECT_TRUE(st.encrip);
    EXPECT_EQ(st.Titol, titolPrograma());
    EXPECT_EQ(st.ComUSB, "COM1");
    EXPECT_EQ(st.EmpresaEmail, "");
    EXPECT_EQ(st.EmpresaPassword, "");
    EXPECT_EQ(st.CodiReg, "");
    EXPECT_EQ(st.BidiIP, "192.168.5.7");
    EXPECT_EQ(st.BidiPort, "2021");
    EXPECT_EQ(st.Idioma, "SPANISH");
    for (const QString* v : {&st.EmpresaNom, &st.EmpresaInstal, &st.EmpresaRef, &st.EmpresaClau, &st.EmpresaNickname})
        EXPECT_TRUE(v->isEmpty());
    EXPECT_FALSE(QFile::exists(confPath()));   // reading writes nothing
}

TEST_F(LocalSettingsTest, FirstStartWritesComOneAndReadsItBack)
{
    {
        auto s = open();
        // Unlike LLegirConfigInicial, this call also stores the defaults when the store is empty,
        // and it returns true once they are written.
        EXPECT_TRUE(carregarConfigInicial(st, *s));
        EXPECT_EQ(st.ComUSB, "COM1");
    }
    auto s = open();
    // Checks the raw entry by deciphering it directly, so a mistake made alike in the saving and
    // the reading code would still show up here.
    EXPECT_EQ(DesencriptarCadenaAes(s->value("REG2").toString(), kPass), "COM1");
    EXPECT_EQ(s->value("REG4").toString(), "AAAAAA==");   // empty password: four zero bytes
    EXPECT_EQ(DesencriptarCadenaAes(s->value("REG6").toString(), kPass), "192.168.5.7");
    State again;
    EXPECT_TRUE(LLegirConfigInicial(again, *s));
    EXPECT_EQ(again.ComUSB, "COM1");
    EXPECT_EQ(again.BidiPort, "2021");
    EXPECT_EQ(again.Idioma, "SPANISH");
}

TEST_F(LocalSettingsTest, WrittenValuesReadBack)
{
    st.Titol = titolPrograma();
    st.ComUSB = "COM7";
    st.EmpresaEmail = "instalador@example.com";
    // The euro sign lies outside Latin-1, so this value would come back changed if the text were
    // narrowed to that character set before enciphering.
    st.EmpresaPassword = "contraseña €";
    st.CodiReg = "Uid123";
    st.BidiIP = "10.0.0.9";
    st.BidiPort = "3001";
    st.Idioma = "PORTUGUES";
    {
        auto s = open();
        EXPECT_TRUE(GuardarConfigInicial(st, *s));
    }
    // Read as a plain file, after the block above has destroyed its QSettings, to prove that
    // neither the address nor the port name is stored in clear.
    QFile raw(confPath());
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray content = raw.readAll();
    EXPECT_FALSE(content.contains("instalador"));
    EXPECT_FALSE(content.contains("COM7"));

    auto s = open();
    State r;
    EXPECT_TRUE(LLegirConfigInicial(r, *s));
    EXPECT_EQ(r.ComUSB, st.ComUSB);
    EXPECT_EQ(r.EmpresaEmail, st.EmpresaEmail);
    EXPECT_EQ(r.EmpresaPassword, st.EmpresaPassword);
    EXPECT_EQ(r.CodiReg, st.CodiReg);
    EXPECT_EQ(r.BidiIP, st.BidiIP);
    EXPECT_EQ(r.BidiPort, st.BidiPort);
    EXPECT_EQ(r.Idioma, st.Idioma);
}

TEST_F(LocalSettingsTest, StoredValuesOfOtherWritersAreRead)
{
    {
        auto s = open();
        s->setValue("REG1", EncriptarCadenaAes("WQR - Software de programación Ver. 2.3.01.07", kPass));
        // The expected text has 16 characters, exactly one AES block, and the one for REG3 has 17,
        // one past it. Together they cover both sides of the block boundary.
        s->setValue("REG2", "EAAAAFEmDvhkfv5IsIY0xyIIF0I=");              // openssl vector
        s->setValue("REG3", "EQAAAFEm\r\nDvhkfv5IsIY0xyIIF0IIhXbs0q+HvKbNpTa2fXB+"); // line break inside
        s->setValue("REG4", "DAAAABePN9JyCAfLxvnoMj00qGY=");
        s->setValue("REG5", "%%% not base64 %%%");
        s->setValue("REG8", "");
    }
    auto s = open();
    // Still true with an undecodable REG5, an empty REG8 and no REG6 or REG7, because REG2 gives a
    // port.
    EXPECT_TRUE(LLegirConfigInicial(st, *s));
    EXPECT_EQ(st.Titol, titolPrograma());                 // older title replaced
    EXPECT_EQ(st.ComUSB, "0123456789ABCDEF");
    EXPECT_EQ(st.EmpresaEmail, "0123456789ABCDEFG");
    EXPECT_EQ(st.EmpresaPassword, "Programación");
    EXPECT_EQ(st.CodiReg, "");                            // undecodable: empty
    EXPECT_EQ(st.Idioma, "");                             // present but empty
    EXPECT_EQ(st.BidiPort, "2021");                       // missing: default
}

TEST_F(LocalSettingsTest, UndecodablePortBecomesComOne)
{
    {
        auto s = open();
        // One Base64 character carries six bits, less than a byte, so nothing can be decoded from
        // it. The entry exists, yet the read has to treat it like a missing port.
        s->setValue("REG2", "A");
    }
    auto s = open();
    EXPECT_FALSE(LLegirConfigInicial(st, *s));
    EXPECT_EQ(st.ComUSB, "COM1");
}

// Without a usable passphrase the values read as their defaults and nothing is written.
TEST_F(LocalSettingsTest, UnusablePassphraseReadsDefaultsAndWritesNothing)
{
    {
        auto s = open();
        // Valid values under the good passphrase. If a case below let them through, ComUSB would
        // read COM9 instead of COM1.
        s->setValue("REG2", EncriptarCadenaAes("COM9", kPass));
        s->setValue("REG3", EncriptarCadenaAes("a@b.com", kPass));
    }
    const QByteArray before = bytesOf(confPath());
    // Each entry breaks one condition: absent, empty, 3 characters, 17 characters, 16 with a
    // space, and 16 characters of which the last is not ASCII. A null ini means that the file
    // itself is not created.
    const struct { const char* what; const char* ini; } cases[] = {
        {"no file", nullptr},
        {"no entry", "[General]\nMqttPort=1883\n"},
        {"empty entry", "[General]\nSettingsPassphrase=\n"},
        {"too short", "[General]\nSettingsPassphrase=abc\n"},
        {"too long", "[General]\nSettingsPassphrase=Prova1234abcdXYZ1\n"},
        {"not letters or digits", "[General]\nSettingsPassphrase=Prova1234abcd XY\n"},
        {"not ASCII", "[General]\nSettingsPassphrase=Prova1234abcdXY\xc3\xb1\n"},
    };
    for (const auto& c : cases) {
        const QString ini = dir.filePath(QStringLiteral("other.ini"));
        QFile::remove(ini);
        if (c.ini) {
            QFile f(ini);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.ini);
        }
        ProgramSettings::instance().setPath(ini);
        EXPECT_FALSE(passphraseUsable()) << c.what;
        // A new State for each case, so that no value left by the previous one can pass for a
        // default. BidiIP must then follow this address.
        State r;
        r.dadesPC.IP = "10.1.1.1";
        auto s = open();
        EXPECT_FALSE(carregarConfigInicial(r, *s)) << c.what;
        EXPECT_EQ(r.ComUSB, "COM1") << c.what;
        EXPECT_EQ(r.EmpresaEmail, "") << c.what;
        EXPECT_EQ(r.BidiIP, "10.1.1.1") << c.what;
        EXPECT_EQ(r.Idioma, "SPANISH") << c.what;
        // Gives the save a value that differs from what was read, so its refusal is not simply a
        // case of having nothing to write.
        r.ComUSB = "COM5";
        EXPECT_FALSE(GuardarConfigInicial(r, *s)) << c.what;
        EXPECT_FALSE(GuardarValorXifrat(*s, "REG5", "x")) << c.what;
        // Destroying the QSettings forces out anything still pending, so a value that was set
        // despite the false result would change the bytes compared next.
        s.reset();
        EXPECT_EQ(bytesOf(confPath()), before) << c.what;
    }
    // The same process accepts the passphrase again once the path changes, so an earlier refusal
    // must not be remembered.
    usePassphrase(kPass);
    EXPECT_TRUE(passphraseUsable());
}

// A REG1 of another type reads as absent; no value is enciphered again at the next save.
TEST_F(LocalSettingsTest, TitleOfAnotherTypeReadsAsAbsent)
{
    {
        auto s = open();
        // QSettings stores a QSizeF in its @Variant form, which is not the text a title needs. The
        // other seven keys are all present, so the save below has no missing entry to add and the
        // file can stay identical.
        s->setValue("REG1", QVariant(QSizeF(1.5, 2)));
        s->setValue("REG2", EncriptarCadenaAes("COM4", kPass));
        s->setValue("REG3", EncriptarCadenaAes("a@b.com", kPass));
        s->setValue("REG8", EncriptarCadenaAes("FRANCAIS", kPass));
        for (const char* k : {"REG4", "REG5", "REG6", "REG7"})
            s->setValue(k, EncriptarCadenaAes("", kPass));
    }
    const QByteArray before = bytesOf(confPath());
    ASSERT_TRUE(before.contains("REG1=@Variant(")) << before.toStdString();
    auto s = open();
    EXPECT_TRUE(LLegirConfigInicial(st, *s));
    EXPECT_TRUE(st.encrip);
    EXPECT_EQ(st.Titol, titolPrograma());
    EXPECT_EQ(st.ComUSB, "COM4");
    EXPECT_EQ(st.EmpresaEmail, "a@b.com");
    EXPECT_EQ(st.Idioma, "FRANCAIS");
    EXPECT_TRUE(GuardarConfigInicial(st, *s));
    s.reset();
    EXPECT_EQ(bytesOf(confPath()), before);
}

// Values stored under another passphrase, or that decode to no text, stay as stored.
TEST_F(LocalSettingsTest, ValuesOfAnotherPassphraseStayAsStored)
{
    State orig;
    orig.Titol = titolPrograma();
    orig.ComUSB = "COM7";
    orig.EmpresaEmail = "instalador@example.com";
    orig.EmpresaPassword = "secreto";
    orig.CodiReg = "Uid123";
    orig.BidiIP = "10.0.0.9";
    orig.BidiPort = "3001";
    orig.Idioma = "ENGLISH";
    {
        auto s = open();
        ASSERT_TRUE(GuardarConfigInicial(orig, *s));
        // The literal is split because a hex escape takes every hex digit that follows: "\x01b"
        // would be the single character 0x1B instead of 0x01 and then b.
        s->setValue("REG5", EncriptarCadenaAes(QString::fromLatin1("a\x01" "b"), kPass));   // not text
    }
    const QByteArray before = bytesOf(confPath());
    {
        auto s = open();
        EXPECT_TRUE(LLegirConfigInicial(st, *s));
        EXPECT_EQ(st.CodiReg, "");   // not text: empty
        // CodiReg is now empty in memory while REG5 still holds an entry. The save must see that
        // the field was not changed since the read and leave the entry alone, or stored data would
        // be lost.
        EXPECT_TRUE(GuardarConfigInicial(st, *s));
    }
    EXPECT_EQ(bytesOf(confPath()), before);

    // Also 16 letters and digits, so it counts as usable and saving is allowed. What protects the
    // stored values is the comparison with what was read, not a refusal to write.
    usePassphrase("OtraClave0000000");
    {
        auto s = open();
        State r;
        LLegirConfigInicial(r, *s);
        EXPECT_NE(r.EmpresaEmail, orig.EmpresaEmail);
        EXPECT_TRUE(GuardarConfigInicial(r, *s));
        // Under the wrong passphrase the port may be unreadable, so either result is accepted as
        // long as a failure leaves COM1. In contrast to a first start, that default must not
        // replace the stored entry.
        EXPECT_TRUE(carregarConfigInicial(r, *s) || r.ComUSB == "COM1");
        EXPECT_TRUE(GuardarConfigInicial(r, *s));
    }
    EXPECT_EQ(bytesOf(confPath()), before);
}

// A session that changes the port writes that value only.
TEST_F(LocalSettingsTest, OnlyTheChangedValueIsWritten)
{
    State orig;
    orig.Titol = titolPrograma();
    orig.ComUSB = "COM7";
    orig.EmpresaEmail = "instalador@example.com";
    orig.BidiPort = "3001";
    orig.Idioma = "ENGLISH";
    {
        auto s = open();
        ASSERT_TRUE(GuardarConfigInicial(orig, *s));
    }
    const QByteArray before = bytesOf(confPath());
    {
        auto s = open();
        EXPECT_TRUE(LLegirConfigInicial(st, *s));
        st.ComUSB = "/dev/ttyUSB3";
        EXPECT_TRUE(GuardarConfigInicial(st, *s));
        EXPECT_TRUE(GuardarConfigInicial(st, *s));   // nothing new the second time
    }
    const QByteArray after = bytesOf(confPath());
    const QList<QByteArray> a = before.split('\n'), b = after.split('\n');
    // Must hold before the loop, which uses one index for both lists. It also shows that no key
    // was added or removed.
    ASSERT_EQ(a.size(), b.size());
    for (int i = 0; i < a.size(); ++i) {
        // The port's line has to differ, otherwise a save that wrote nothing at all would pass.
        if (a[i].startsWith("REG2="))
            EXPECT_NE(a[i], b[i]);
        else
            EXPECT_EQ(a[i], b[i]) << a[i].toStdString();
    }
    auto s = open();
    State r;
    EXPECT_TRUE(LLegirConfigInicial(r, *s));
    EXPECT_EQ(r.ComUSB, "/dev/ttyUSB3");
    EXPECT_EQ(r.EmpresaEmail, orig.EmpresaEmail);
}

TEST_F(LocalSettingsTest, FailedWriteDoesNotLoop)
{
    // A store below a plain file cannot be created, whoever runs the test.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Constructing a QSettings on an impossible path does not fail by itself. The problem appears
    // only when it is written, so the functions have to find it there and return false.
    QSettings s(dir.filePath("blocker/sub/local.conf"), QSettings::IniFormat);
    EXPECT_FALSE(GuardarConfigInicial(st, s));
    EXPECT_FALSE(carregarConfigInicial(st, s));
    EXPECT_EQ(st.ComUSB, "COM1");                         // defaults stay in memory
    EXPECT_EQ(st.Idioma, "SPANISH");
    EXPECT_FALSE(GuardarValorXifrat(s, "REG5", "x"));
}

TEST_F(LocalSettingsTest, SingleValueWrittenEnciphered)
{
    {
        auto s = open();
        EXPECT_TRUE(GuardarValorXifrat(*s, "REG5", "Uid999"));
    }
    auto s = open();
    // The result is ignored: this store has no REG2, and only the single value written above
    // matters.
    LLegirConfigInicial(st, *s);
    EXPECT_EQ(st.CodiReg, "Uid999");
}

// Runs without the fixture, so no passphrase is set here. The save expects true and therefore
// needs a usable one already in place for the process.
TEST(LocalSettingsStore, NativeStoreInUserConfigFolder)
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // The test creates and then deletes the real store in this folder, so the run must point the
    // variable at a folder where that does no harm. If it is unset the test stops before opening
    // anything.
    ASSERT_FALSE(config.isEmpty());
    auto s = openLocalSettings();
    EXPECT_EQ(s->fileName(), QDir(config).filePath("Korvel Q7R2T CLOUD Ver. 2.0.02.conf"));
    State st;
    st.ComUSB = "COM2";
    EXPECT_TRUE(GuardarConfigInicial(st, *s));
    QFile f(s->fileName());
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // Masked because the owner's bits are set as well. Only the group and other bits have to be
    // zero.
    EXPECT_EQ(f.permissions() & others, QFileDevice::Permissions());   // owner only
    EXPECT_TRUE(f.permissions() & QFileDevice::WriteOwner);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.startsWith("[General]"));            // QSettings' top level
    EXPECT_TRUE(text.contains("REG1="));
    EXPECT_TRUE(text.contains("REG8="));
    f.close();
    // Released before the removal, since a QSettings that still had changes to write could create
    // the file again.
    s.reset();
    QFile::remove(QDir(config).filePath("Korvel Q7R2T CLOUD Ver. 2.0.02.conf"));
}

TEST(LocalSettingsStore, PcData)
{
    const TDadesPC d = ObtenirDadesPC();
    const QString host = QSysInfo::machineHostName();
    // A name longer than 50 characters is dropped, not cut: 50 are returned whole, 51 give an
    // empty string.
    EXPECT_EQ(d.nom, host.size() <= 50 ? host : QString());
    // An empty address is accepted, as the machine running the test may have no network.
    if (!d.IP.isEmpty()) {
        QHostAddress a;
        ASSERT_TRUE(a.setAddress(d.IP));
        EXPECT_EQ(a.protocol(), QAbstractSocket::IPv4Protocol);
    }
}
