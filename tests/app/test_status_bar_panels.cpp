// The status bar of the main window: the widths of its three owner-drawn panels and the
// longest model text fitting the third one.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "app/MainWindow.h"
#include "core/MessageDlg.h"
#include "monitor/StatusPage.h"
#include <QFontMetrics>
#include <QLabel>

using namespace korvel;

TEST(StatusBarPanels, WidthsAndModelTextFit)
{
    RecordingMessageDlg boxes;
    escriuPortAlsAjustos(QString());
    setMessageDlgBackend(&boxes);
    {
        TFPrincipalKorvelES w;
        w.show();
        esperaFins([&] { return w.isVisible(); }, 500);
        const int expected[3] = {250, 400, 250};
        for (int i = 0; i < 3; ++i) {
            auto* p = w.findChild<QLabel*>(QStringLiteral("SBEstatPanel%1").arg(i));
            ASSERT_NE(p, nullptr) << i;
            if (i == 1)
                EXPECT_GE(p->width(), expected[i]);
            else
                EXPECT_EQ(p->width(), expected[i]) << i;
        }
        // The owner draw writes the model text after the image, bold, at the size of the
        // screen density; the widest one must stay whole.
        auto* p2 = w.findChild<QLabel*>(QStringLiteral("SBEstatPanel2"));
        QFont f = p2->font();
        f.setBold(true);
        f.setPointSize(midaLletraBarra(p2->logicalDpiX()));
        const QFontMetrics fm(f);
        for (const char* t : {"  Korvel            Aguilera", "  Korvel            K-CONECTA", "  Korvel            Komttech"})
            EXPECT_LE(16 + 8 + fm.horizontalAdvance(QString::fromLatin1(t)), p2->width()) << t;
    }
    setMessageDlgBackend(nullptr);
}

// Every make's brand on panel 2: the model starts clear of the panel-link lamps and ends
// inside the panel, whatever the blanks the brand table gives it.
TEST(StatusBarPanels, EveryBrandClearsTheLampsAndFits)
{
    RecordingMessageDlg boxes;
    escriuPortAlsAjustos(QString());
    setMessageDlgBackend(&boxes);
    {
        TFPrincipalKorvelES w;
        w.show();
        esperaFins([&] { return w.isVisible(); }, 500);
        auto* p2 = w.findChild<QLabel*>(QStringLiteral("SBEstatPanel2"));
        auto* led = w.findChild<QWidget*>(QStringLiteral("ComLedTXAgui"));
        ASSERT_NE(p2, nullptr);
        ASSERT_NE(led, nullptr);
        const QRect r = p2->rect();
        const auto dretaLamps = [&] {   // right end of the lamps, from the text's left
            return p2->mapFrom(led->parentWidget(), led->geometry().topRight()).x() - r.left() - kBarraTextX;
        };
        ASSERT_TRUE(esperaFins([&] { return dretaLamps() > 0; }, 2000)) << "the lamps were never laid out";
        const int lamps = dretaLamps();
        led->show();   // as with a panel link: the brand measures itself against the lamps
        QFont f = p2->font();
        f.setBold(true);
        f.setPointSize(midaLletraBarra(p2->logicalDpiX()));
        const QFontMetrics fm(f);
        for (const char* t : {"  Korvel            BC600", "  Korvel            K-CONECTA", "  Korvel            Aguilera",
                              "  Korvel          JadeBird", "  Korvel          C-TEC XFP", "  Korvel         C-TEC XFP"}) {
            const QString shown = w.estat()->ajustaMarca(QString::fromLatin1(t), p2, r);
            const QString model = shown.mid(shown.indexOf(QLatin1String("Korvel")) + 6).trimmed();
            const int inici = fm.horizontalAdvance(shown.left(shown.lastIndexOf(model)));
            EXPECT_GE(inici, lamps) << t;
            EXPECT_LE(kBarraTextX + fm.horizontalAdvance(shown), r.width()) << t;
        }
    }
    setMessageDlgBackend(nullptr);
}
