// The remote link button of the main window: what its click does follows the state its
// captions are set with, through every path that puts it back to "Conectar".
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "app/MainWindow.h"
#include "core/LinkSupervisor.h"
#include "core/MessageDlg.h"
#include <QAction>
#include <QPushButton>

using namespace korvel;

namespace {
class RemoteButton : public ::testing::Test {
protected:
    void SetUp() override
    {
        escriuPortAlsAjustos(QString());
        setMessageDlgBackend(&boxes);
    }
    void TearDown() override { setMessageDlgBackend(nullptr); }
    RecordingMessageDlg boxes;
};
} // namespace

TEST_F(RemoteButton, EveryWayBackToConnectEndsTheDisconnectChoice)
{
    const struct {
        const char* cami;
        void (*fes)(TFPrincipalKorvelES&);
    } camins[] = {
        {"screen reset", [](TFPrincipalKorvelES& w) { w.ctx().resetScreens(); }},
        {"first activation", [](TFPrincipalKorvelES& w) { w.FormActivate(); }},
        {"language switch", [](TFPrincipalKorvelES& w) {
             w.FormActivate();
             botoRemot(w.ctx(), true);
             w.SwitchLanguage(w.findChild<QAction*>("LanguageSpanish"));
         }},
    };
    for (const auto& c : camins) {
        TFPrincipalKorvelES w;
        auto* boto = w.findChild<QPushButton*>("BBConnectarRemot");
        ASSERT_TRUE(boto);
        EXPECT_FALSE(w.ctx().status.remoteDisconnect()) << c.cami;
        botoRemot(w.ctx(), true);
        EXPECT_TRUE(w.ctx().status.remoteDisconnect()) << c.cami;
        boto->setText(QStringLiteral("Disconnect"));   // whatever a language module shows
        c.fes(w);
        EXPECT_FALSE(w.ctx().status.remoteDisconnect()) << c.cami;
        EXPECT_EQ(boto->text(), "Conectar") << c.cami;
        EXPECT_TRUE(boto->isHidden()) << c.cami;
    }
}
