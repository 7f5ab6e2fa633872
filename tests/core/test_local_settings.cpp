// Local settings REG1..REG8: defaults, first write, title replacement, plain-text fallback,
// compatibility with stored values, failed writes.
#include <gtest/gtest.h>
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

const QString kPass = QStringLiteral("Prova1234abcdXYZ");   // throwaway test passphrase

class LocalSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        usePassphrase(kPass);
        st.dadesPC.IP = QStringLiteral("192.168.5.7");
    }
    void TearDown() override { ProgramSettings::instance().setPath(QString()); }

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
    st.EmpresaNom = "n";
    st.EmpresaInstal = "i";
    st.EmpresaRef = "r";
    st.EmpresaClau = "c";
    st.EmpresaNickname = "k";
    auto s = open();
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
        EXPECT_TRUE(carregarConfigInicial(st, *s));
        EXPECT_EQ(st.ComUSB, "COM1");
    }
    auto s = open();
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
    st.EmpresaPassword = "contraseña €";
    st.CodiReg = "Uid123";
    st.BidiIP = "10.0.0.9";
    st.BidiPort = "3001";
    st.Idioma = "PORTUGUES";
    {
        auto s = open();
        EXPECT_TRUE(GuardarConfigInicial(st, *s));
    }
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
        s->setValue("REG2", "EAAAAFEmDvhkfv5IsIY0xyIIF0I=");              // openssl vector
        s->setValue("REG3", "EQAAAFEm\r\nDvhkfv5IsIY0xyIIF0IIhXbs0q+HvKbNpTa2fXB+"); // line break inside
        s->setValue("REG4", "DAAAABePN9JyCAfLxvnoMj00qGY=");
        s->setValue("REG5", "%%% not base64 %%%");
        s->setValue("REG8", "");
    }
    auto s = open();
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
        s->setValue("REG2", "A");
    }
    auto s = open();
    EXPECT_FALSE(LLegirConfigInicial(st, *s));
    EXPECT_EQ(st.ComUSB, "COM1");
}

TEST_F(LocalSettingsTest, ShortPassphraseVector)
{
    usePassphrase("abc");
    {
        auto s = open();
        s->setValue("REG2", "BAAAAEOuSHY8X9EL7EKnsRBbtKM=");
    }
    auto s = open();
    EXPECT_TRUE(LLegirConfigInicial(st, *s));
    EXPECT_EQ(st.ComUSB, "COM3");
}

TEST_F(LocalSettingsTest, TitleThatIsNotTextSwitchesToPlainValues)
{
    {
        auto s = open();
        s->setValue("REG1", QByteArray("\x01\x02", 2));
        s->setValue("REG2", "COM4");
        s->setValue("REG3", "plain@example.com");
        s->setValue("REG8", "FRANCAIS");
    }
    auto s = open();
    EXPECT_TRUE(LLegirConfigInicial(st, *s));
    EXPECT_FALSE(st.encrip);
    EXPECT_EQ(st.Titol, titolPrograma());
    EXPECT_EQ(st.ComUSB, "COM4");
    EXPECT_EQ(st.EmpresaEmail, "plain@example.com");
    EXPECT_EQ(st.Idioma, "FRANCAIS");
    EXPECT_EQ(st.BidiPort, "2021");
    EXPECT_EQ(st.BidiIP, "192.168.5.7");
}

TEST_F(LocalSettingsTest, FailedWriteDoesNotLoop)
{
    // A store below a plain file cannot be created, whoever runs the test.
    QFile blocker(dir.filePath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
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
    LLegirConfigInicial(st, *s);
    EXPECT_EQ(st.CodiReg, "Uid999");
}

TEST(LocalSettingsStore, NativeStoreInUserConfigFolder)
{
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(config.isEmpty());
    auto s = openLocalSettings();
    EXPECT_EQ(s->fileName(), QDir(config).filePath("Korvel Q7R2T CLOUD Ver. 2.0.02.conf"));
    State st;
    st.ComUSB = "COM2";
    EXPECT_TRUE(GuardarConfigInicial(st, *s));
    QFile f(s->fileName());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.startsWith("[General]"));            // QSettings' top level
    EXPECT_TRUE(text.contains("REG1="));
    EXPECT_TRUE(text.contains("REG8="));
    f.close();
    s.reset();
    QFile::remove(QDir(config).filePath("Korvel Q7R2T CLOUD Ver. 2.0.02.conf"));
}

TEST(LocalSettingsStore, PcData)
{
    const TDadesPC d = ObtenirDadesPC();
    const QString host = QSysInfo::machineHostName();
    EXPECT_EQ(d.nom, host.size() <= 50 ? host : QString());
    if (!d.IP.isEmpty()) {
        QHostAddress a;
        ASSERT_TRUE(a.setAddress(d.IP));
        EXPECT_EQ(a.protocol(), QAbstractSocket::IPv4Protocol);
    }
}
