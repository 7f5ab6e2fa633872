// The program's wiring of the session's signals.
#include <gtest/gtest.h>
#include "app/MainWindow.h"
#include "config/ConfigWriter.h"
#include "core/MessageDlg.h"
#include <QProgressBar>
#include <QSignalSpy>

using namespace korvel;

// A screen reset runs the window's own reset first, then brings the reader back to idle,
// and last lets the writer put back the marks of an interrupted write over the emptied
// controls (run earlier, the window reset would wipe them).
TEST(Wiring, ScreenResetReactionsInTheirOrder)
{
    RecordingMessageDlg boxes;
    setMessageDlgBackend(&boxes);
    {
        TFPrincipalKorvelES w;
        EXPECT_EQ(w.ctx().resetReactions, (QStringList{"window", "status", "updates", "reader", "writer"}));
        QSignalSpy resets(&w.ctx(), &Session::screensReset);
        // The status screen resets itself: its gauges back to their minimum.
        auto* gauge = w.findChild<QProgressBar*>("GTamper");
        ASSERT_NE(gauge, nullptr);
        gauge->setValue(gauge->maximum());
        w.ctx().st.connex_korvel_Agui = 2;
        w.ctx().resetScreens();
        EXPECT_EQ(resets.count(), 1);
        EXPECT_EQ(gauge->value(), gauge->minimum());
        EXPECT_EQ(w.ctx().st.connex_korvel_Agui, 0);
    }
    setMessageDlgBackend(nullptr);
}

// What the engines ask of the shell and the screens reaches the window's own engines.
TEST(Wiring, RequestsReachTheirScreens)
{
    RecordingMessageDlg boxes;
    setMessageDlgBackend(&boxes);
    {
        TFPrincipalKorvelES w;
        Session& s = w.ctx();
        const struct { const char* name; void (Session::*signal)(); } answered[] = {
            {"readRequested", &Session::readRequested},
            {"statusScreenRequested", &Session::statusScreenRequested},
            {"pageReadRequested", &Session::pageReadRequested},
            {"pageWriteRequested", &Session::pageWriteRequested},
            {"programmingRequested", &Session::programmingRequested},
            {"programmingViewRequested", &Session::programmingViewRequested},
            {"unlockRequested", &Session::unlockRequested},
            {"updateLinkCloseRequested", &Session::updateLinkCloseRequested},
            {"ledTick", &Session::ledTick},
        };
        for (const auto& a : answered)
            EXPECT_TRUE(s.listened(a.signal)) << a.name;

        s.st.panelmostrat = QStringLiteral("Estat");
        emit s.programmingViewRequested();
        EXPECT_EQ(s.st.panelmostrat, "Programacio");

        emit s.unlockRequested();
        auto* bloqueig = w.findChild<QWidget*>("PBloqueig");
        ASSERT_NE(bloqueig, nullptr);
        EXPECT_FALSE(bloqueig->isHidden());

        // The factory restore ends with a full read.
        QSignalSpy reads(&s, &Session::readRequested);
        emit s.restored();
        EXPECT_EQ(reads.count(), 1);
    }
    setMessageDlgBackend(nullptr);
}
