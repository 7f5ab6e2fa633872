// The threshold labels of the tamper and power gauges: at the given places when they are
// apart, never covering each other, always inside the page, whatever the thresholds.
#include "core/Context.h"
#include "monitor/StatusPage.h"
#include <QLabel>
#include <gtest/gtest.h>

using namespace korvel;

TEST(GaugeLabels, CloseThresholdsNeverCoverEachOther)
{
    Context ctx;
    QWidget root;
    root.resize(921, 631);
    auto* page = new StatusPage(ctx, &root);
    QWidget* es = page->PEstatES();
    auto ctl = [&](const char* n) { return page->control(QString::fromLatin1(n)); };
    // The pairs cover equal values, close neighbours, the two thresholds in swapped order, and
    // both ends of the range, 0 and 255.
    const struct { int disp; int rest; } taula[] = {
        {0, 0}, {80, 72}, {72, 80}, {128, 128}, {154, 160}, {200, 150}, {250, 252}, {255, 255}, {40, 255},
    };
    for (const auto& t : taula) {
        // One page serves all the rows, so each row also has to move the labels away from where
        // the row before left them.
        page->Tamper(QStringLiteral("0"), 100, t.disp, t.rest);
        page->Alimentacio(QStringLiteral("0"), 200, t.disp, t.rest);
        const struct { const char* a; const char* b; } parells[] = {{"LTamperRest", "LTamperDisp"}, {"LRestBat", "LFunBat"}};
        for (const auto& p : parells) {
            QWidget* a = ctl(p.a);
            QWidget* b = ctl(p.b);
            EXPECT_FALSE(a->geometry().intersects(b->geometry())) << p.a << " " << t.disp << "/" << t.rest;
            for (QWidget* l : {a, b}) {
                EXPECT_TRUE(es->rect().contains(l->geometry())) << l->objectName().toStdString() << " " << t.disp << "/" << t.rest;
                // Keeping the labels apart must not cut them short: the text, measured in the
                // label's own font, still has to fit the label's width.
                const QFontMetrics fm(l->font());
                EXPECT_LE(fm.horizontalAdvance(qobject_cast<QLabel*>(l)->text()), l->width()) << l->objectName().toStdString();
            }
        }
        EXPECT_FALSE(ctl("LTamperDisp")->geometry().intersects(ctl("PBotonsEstat")->geometry())) << t.disp;
    }
}
