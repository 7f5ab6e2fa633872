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
#ifdef KORVEL_TEST_WINDOW_IDLE
#include "support/AppHarness.h"

namespace {
// Every main window a test builds is idle as it goes, fixture-owned ones included.
class ReposAlTancar : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { korvel::comprovaReposAlTancar(true); }
    void OnTestEnd(const ::testing::TestInfo&) override { korvel::comprovaReposAlTancar(false); }
};
} // namespace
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
    TestApplication app(argc, argv);
#ifdef KORVEL_TEST_WINDOW_IDLE
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReposAlTancar);
#endif
    return RUN_ALL_TESTS();
}
