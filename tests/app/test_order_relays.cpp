// The replicas' order buttons reach the panel orders' handlers by name.
#include <gtest/gtest.h>
#include "app/MainWindow.h"
#include "core/MessageDlg.h"
#include "monitor/panels/PanelOrderRelay.h"
#include "support/AppHarness.h"

using namespace korvel;

TEST(OrderRelays, EveryViewsOrdersReachTheirHandler)
{
    RecordingMessageDlg boxes;
    setMessageDlgBackend(&boxes);
    TFPrincipalKorvelES w;
    w.cloudGate = nullptr;
    QStringList log;
    w.ctx().logSink = [&](const QString& s) { log << s; };
    auto* relay = w.findChild<panels::PanelOrderRelay*>(QStringLiteral("OrdresPEstatSyncro"));
    ASSERT_TRUE(relay);
    // Offline: the handler runs and refuses with its box; no handler is missing.
    for (const char* h : {"SBRearmeClick", "PResetClick", "PSirenesClick"}) {
        boxes.shown.clear();
        emit relay->ordre(QString::fromLatin1(h), relay);
        EXPECT_FALSE(boxes.shown.empty()) << h;
    }
    // Every order control of every replica reaches a handler (a slot or its make's row),
    // which refuses offline with its box (the test order silently).
    int controls = 0;
    for (auto* r : w.findChildren<panels::PanelOrderRelay*>()) {
        auto* view = qobject_cast<QWidget*>(r->parent());
        ASSERT_TRUE(view);
        for (QWidget* c : view->findChildren<QWidget*>()) {
            const QString h = r->handler(c);
            if (h.isEmpty())
                continue;
            ++controls;
            boxes.shown.clear();
            emit r->ordre(h, c);
            EXPECT_TRUE(log.filter(QStringLiteral("Ordre sense gestor: ")).isEmpty()) << h.toStdString();
            if (h != QLatin1String("PProvaClick")) {
                EXPECT_EQ(boxes.shown.size(), 1u) << h.toStdString() << " " << c->objectName().toStdString();
            }
        }
    }
    EXPECT_GT(controls, 40);
    emit relay->ordre(QStringLiteral("NoSuchHandler"), relay);
    EXPECT_TRUE(log.filter(QStringLiteral("Ordre sense gestor: ")).size() == 1) << log.join('\n').toStdString();
    EXPECT_EQ(log.filter(QStringLiteral("Ordre sense gestor: NoSuchHandler")).size(), 1);
    setMessageDlgBackend(nullptr);
}
