// Test main: an offscreen QApplication (a QCoreApplication for the core's tests), settings
// and config in a private temporary folder.
#include <gmock/gmock.h>
#include <QTemporaryDir>
#ifdef KORVEL_TEST_WITHOUT_WIDGETS
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif
#include "core/Timing.h"
#include <QFile>
#ifdef KORVEL_TEST_WINDOW_IDLE
#include "support/AppHarness.h"
#endif

namespace {

#ifdef KORVEL_TEST_WINDOW_IDLE
// Every main window a test builds is idle as it goes, fixture-owned ones included.
class ReposAlTancar : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { korvel::comprovaReposAlTancar(true); }
    void OnTestEnd(const ::testing::TestInfo&) override { korvel::comprovaReposAlTancar(false); }
};
#endif

// Each skipped case as one line "Suite.Case<TAB>reason" appended to the file that
// KORVEL_SKIP_LOG names (scripts/test.sh counts them at the end of the run).
class SkipLog : public ::testing::EmptyTestEventListener {
public:
    explicit SkipLog(QString path) : path_(std::move(path)) {}
    void OnTestEnd(const ::testing::TestInfo& t) override
    {
        if (!t.result()->Skipped())
            return;
        QString why;
        for (int i = 0; i < t.result()->total_part_count(); ++i)
            if (t.result()->GetTestPartResult(i).skipped())
                why = QString::fromUtf8(t.result()->GetTestPartResult(i).message()).simplified();
        QFile f(path_);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append))
            f.write((QString::fromLatin1(t.test_suite_name()) + u'.' + QString::fromLatin1(t.name()) + u'\t'
                     + (why.isEmpty() ? QStringLiteral("(no reason given)") : why) + u'\n').toUtf8());
    }

private:
    QString path_;
};

} // namespace

#ifdef KORVEL_SANITIZER_DIR
// The sanitizer build's defaults: the repository's suppression files (an ASAN_OPTIONS,
// LSAN_OPTIONS or UBSAN_OPTIONS of the environment adds to these).
extern "C" const char* __lsan_default_options()
{
    return "suppressions=" KORVEL_SANITIZER_DIR "/lsan.supp:print_suppressions=0";
}
extern "C" const char* __ubsan_default_options()
{
    return "suppressions=" KORVEL_SANITIZER_DIR "/ubsan.supp:print_stacktrace=1";
}
#endif

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    // Each test process its own data and cache (the map's browser profile among them).
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", home.path().toLocal8Bit());
    // The repository's program settings unless a test names others.
    if (qEnvironmentVariableIsEmpty("KORVEL_CONFIG"))
        qputenv("KORVEL_CONFIG", KORVEL_SOURCE_DIR "/resources/korvel.ini");
    // The map's browser engine: no sandbox (tests may run as root), shared GL contexts.
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    ::testing::InitGoogleMock(&argc, argv);
    if (const QString log = qEnvironmentVariable("KORVEL_SKIP_LOG"); !log.isEmpty())
        ::testing::UnitTest::GetInstance()->listeners().Append(new SkipLog(log));
#ifdef KORVEL_TEST_WINDOW_IDLE
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReposAlTancar);
#endif
    TestApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
