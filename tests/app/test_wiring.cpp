// The program's wiring of the session's signals.
#include <gtest/gtest.h>
#include "app/MainWindow.h"
#include "config/ConfigWriter.h"
#include "core/MessageDlg.h"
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
        EXPECT_EQ(w.ctx().resetReactions, (QStringList{"window", "reader", "writer"}));
        QSignalSpy resets(&w.ctx(), &Session::screensReset);
        w.ctx().resetScreens();
        EXPECT_EQ(resets.count(), 1);
    }
    setMessageDlgBackend(nullptr);
}
