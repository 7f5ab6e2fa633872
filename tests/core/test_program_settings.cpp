// Program settings file korvel.ini: lookup, format, defaults, and the file shipped.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include "core/ProgramSettings.h"

using namespace korvel;

namespace {

// Gives each test a directory of its own, while the ProgramSettings object is one for the whole
// process and has to be put back after each test.
class ProgramSettingsTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
    // directory.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override { ProgramSettings::instance().setPath(QString()); }

    // Replaces the whole file, so a second call with the same name changes its content. The QFile
    // closes when the function returns, which puts the bytes on disk before the caller uses the
    // path. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    QString write(const QByteArray& content, const QString& name = QStringLiteral("korvel.ini"))
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        return path;
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(ProgramSettingsTest, MissingFileGivesDefaults)
{
    ProgramSettings& ps = ProgramSettings::instance();
    ps.setPath(dir.filePath("none.ini"));
    // A key with no default, known or not, gives an empty text and no error.
    const std::pair<const char*, const char*> expected[] = {
        {"MqttPort", "1883"}, {"MqttUser", "korvel"}, {"UpdateServerPort", "5009"},
        {"SettingsPassphrase", ""}, {"MqttHost", ""}, {"MqttPassword", ""}, {"CloudApiKey", ""},
        {"NoSuchKey", ""},
    };
    for (const auto& [key, value] : expected)
        EXPECT_EQ(ps.value(key), QString::fromLatin1(value)) << key;
}

TEST_F(ProgramSettingsTest, FileFormat)
{
    ProgramSettings& ps = ProgramSettings::instance();
    // The leading byte order mark must not become part of the first key. Entries before a section
    // header count as [General], whose name matches in either case. Blanks around key and value
    // are dropped unless quoted, and the value runs from the first equals sign, keeping later ones
    // and commas.
    ps.setPath(write("\xEF\xBB\xBFTopLevel=yes\r\n"
                     "; comment=no\r\n"
                     "# HashComment=no\n"
                     "[General]\n"
                     "  MqttHost = broker.example.net  \n"
                     "MqttPort=8883\n"
                     "MqttUser=\n"
                     "CloudDatabaseUrl=https://db.example.net/a?b=c,d\n"
                     "MapKey=\" spaced key \"\n"
                     "[Other]\n"
                     "MqttPassword=not-this-one\n"
                     "[general]\n"
                     "UpdateServerHost=upd.example.net\n"));
    EXPECT_EQ(ps.value("TopLevel"), "yes");
    EXPECT_EQ(ps.value("comment"), "");
    EXPECT_EQ(ps.value("HashComment"), "");
    EXPECT_EQ(ps.value("MqttHost"), "broker.example.net");
    EXPECT_EQ(ps.value("MqttPort"), "8883");
    EXPECT_EQ(ps.value("MqttUser"), "korvel");        // empty entry: default
    EXPECT_EQ(ps.value("CloudDatabaseUrl"), "https://db.example.net/a?b=c,d");
    EXPECT_EQ(ps.value("MapKey"), " spaced key ");
    EXPECT_EQ(ps.value("MqttPassword"), "");          // other section ignored
    EXPECT_EQ(ps.value("UpdateServerHost"), "upd.example.net");
}

// The file is read when the path is set. A later change on disk stays unseen, so "one" is still
// returned until reload reads "two".
TEST_F(ProgramSettingsTest, ReloadReadsChanges)
{
    ProgramSettings& ps = ProgramSettings::instance();
    ps.setPath(write("MqttHost=one\n"));
    EXPECT_EQ(ps.value("MqttHost"), "one");
    write("MqttHost=two\n");
    EXPECT_EQ(ps.value("MqttHost"), "one");
    ps.reload();
    EXPECT_EQ(ps.value("MqttHost"), "two");
    EXPECT_EQ(ps.path(), dir.filePath("korvel.ini"));
}

TEST_F(ProgramSettingsTest, Lookup)
{
    const QByteArray old = qgetenv("KORVEL_CONFIG");
    // No such file is created, so the variable wins without its target having to exist.
    qputenv("KORVEL_CONFIG", dir.filePath("elsewhere.ini").toLocal8Bit());
    EXPECT_EQ(ProgramSettings::findPath(), dir.filePath("elsewhere.ini"));
    qunsetenv("KORVEL_CONFIG");
    // Next comes a file beside the program, if there is one, and then the user's configuration
    // directory. The last branch takes that from XDG_CONFIG_HOME, which therefore has to be set
    // where the tests run.
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath("korvel.ini");
    if (QFile::exists(beside))
        EXPECT_EQ(ProgramSettings::findPath(), beside);
    else
        EXPECT_EQ(ProgramSettings::findPath(), QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath("korvel.ini"));
    if (!old.isEmpty())
        qputenv("KORVEL_CONFIG", old);
}

TEST_F(ProgramSettingsTest, ShippedFile)
{
    ProgramSettings& ps = ProgramSettings::instance();
    ps.setPath(QStringLiteral(KORVEL_SOURCE_DIR "/resources/korvel.ini"));
    // Checks the form alone, sixteen letters or digits, so the value can change without touching
    // the test.
    EXPECT_TRUE(QRegularExpression("^[A-Za-z0-9]{16}$").match(ps.value("SettingsPassphrase")).hasMatch());
    EXPECT_EQ(ps.value("MqttPort"), "1883");
    EXPECT_EQ(ps.value("MqttUser"), "korvel");
    EXPECT_EQ(ps.value("UpdateServerPort"), "5009");
    for (const char* key : {"MqttPassword", "CloudApiKey", "UpdateLinkKey", "MapKey"})
        EXPECT_EQ(ps.value(key), "") << key;
}
