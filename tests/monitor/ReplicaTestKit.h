#pragma once
// A status page with the catalogue's placeholder views, the panel adapters in their place
// and the frame reader, for the replica tests; and checks of a replica's named controls.
#include "config/Colors.h"
#include "config/PanelCatalog.h"
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "core/ui/Ui.h"
#include "monitor/LedPainter.h"
#include "monitor/PanelAdapter.h"
#include "monitor/PanelOrders.h"
#include "monitor/ReplicaKit.h"
#include "monitor/StatusPage.h"
#include "monitor/StatusParser.h"
#include "monitor/panels/Panels.h"
#include "monitor/panels/PanelOrderRelay.h"
#include "support/RecordingLink.h"
#include <QDir>
#include <QFrame>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

struct ReplicaFixture : ::testing::Test {
    korvel::Context ctx;
    QWidget root;
    korvel::StatusPage* page = nullptr;
    korvel::PanelRegistry reg;
    std::unique_ptr<korvel::StatusParser> parser;
    std::unique_ptr<korvel::LedPainter> painter;
    std::function<QString(const QString& path)> nuvol;   // the cloud's panel lists
    QStringList llegits;                                 // the paths read

    void SetUp() override
    {
        root.resize(921, 631);
        for (int i = 0; i < 3; ++i) {
            auto* l = new QLabel(&root);
            l->setObjectName(QStringLiteral("SBEstatPanel%1").arg(i));
        }
        ctx.window = &root;
        page = new korvel::StatusPage(ctx, &root);
        page->setGeometry(0, 0, 921, 631);
        for (const QString& v : korvel::catalog::views()) {
            auto* f = new QFrame(page->PEstatES2());
            f->setObjectName(v);
            f->hide();
        }
        korvel::registerPanels(reg, {ctx, [this] { return painter.get(); }, [this](const QString& path) {
                                         llegits << path;
                                         return nuvol ? nuvol(path) : QString();
                                     }});
        page->makes = &reg;
        parser = std::make_unique<korvel::StatusParser>(ctx, *page, reg);
        painter = std::make_unique<korvel::LedPainter>(ctx);
        painter->adapters = &reg;
        painter->bind(&root);
    }

    void frame(const char* f)
    {
        ctx.st.StrCom = QString::fromUtf8(f);   // as the session hands it on
        parser->Llegir_In(QString::fromUtf8(f));
    }
    QWidget* view(const char* n)
    {
        QWidget* v = korvel::ui(&root, QString::fromLatin1(n));
        if (v) {
            // Hides only the direct children whose names start with PEstat, and leaves
            // PEstatKorvel alone, so that one panel is on view at a time.
            for (QObject* o : page->PEstatES2()->children())
                if (auto* w = qobject_cast<QWidget*>(o); w && w != v && w->objectName().startsWith(QLatin1String("PEstat"))
                                                         && w->objectName() != QLatin1String("PEstatKorvel"))
                    w->hide();
            v->show();
            // Qt ignores a resize to the current size, so the page grows by one pixel and goes
            // back to 921 by 631 to make the size really change.
            page->resize(page->size() + QSize(0, 1));
            page->resize(921, 631);
        }
        return v;
    }
    QWidget* w(const char* n) { return korvel::ui(&root, QString::fromLatin1(n)); }
    int tag(const char* n)
    {
        QWidget* x = w(n);
        // EXPECT and not ASSERT, because ASSERT returns without a value; the -99 then makes the
        // caller's comparison fail as well.
        EXPECT_TRUE(x) << n;
        return x ? x->property("Tag").toInt() : -99;
    }
    QString textOf(const char* n) { return korvel::textDe(w(n)); }
    QColor brush(const char* n)
    {
        auto* l = qobject_cast<korvel::LedShape*>(w(n));
        EXPECT_TRUE(l) << n;
        return l ? l->brushColor() : QColor();
    }

    // Each control exists inside the view, is shown, and overlaps none of its shown siblings.
    void expectLaidOut(QWidget* v, std::initializer_list<const char*> names)
    {
        // An ASSERT in here leaves only this helper, so the calling test goes on after a missing
        // control.
        for (const char* n : names) {
            QWidget* c = w(n);
            ASSERT_TRUE(c) << n;
            EXPECT_TRUE(v->isAncestorOf(c)) << n;
            // Visibility is asked relative to the view because SetUp never shows the root window,
            // and isVisible would be false for all its children.
            EXPECT_TRUE(c->isVisibleTo(v)) << n;
            EXPECT_TRUE(c->parentWidget()->rect().contains(c->geometry())) << n;
            for (QObject* o : c->parentWidget()->children()) {
                auto* s = qobject_cast<QWidget*>(o);
                if (!s || s == c || !s->isVisibleTo(v))
                    continue;
                // Rectangles that merely touch do not intersect, so controls may sit edge to edge.
                EXPECT_FALSE(s->geometry().intersects(c->geometry()))
                    << n << " overlaps " << s->objectName().toStdString() << " " << s->metaObject()->className();
            }
        }
    }

    // What an order control sends: its word on the status topic, after its confirmation
    // question (nullptr: none) answered yes; `guarded`: a second use within 3 s is refused.
    struct Sends {
        const char* word;
        const char* question;
        bool guarded = false;
    };
    static constexpr const char* kRearmar = "¿Está seguro que quiere Rearmar la Central?";
    static constexpr const char* kReset = "¿Está seguro que quiere hacer Reset a la Central?";
    static constexpr const char* kZumbador = "¿Está seguro que quiere silenciar el zumbador?";
    static constexpr const char* kSirena = "¿Está seguro que quiere silenciar la sirena?";

    // Using the control (twice) with the panel connected on the remote link sends its order
    // to the communicator as the app's wiring of the replicas' order relays does.
    void expectOrder(const char* n, const Sends& s, bool onPress = false)
    {
        QWidget* c = w(n);
        ASSERT_TRUE(c) << n;
        korvel::PanelOrders orders(ctx, nullptr);
        orders.makes = &reg;
        QList<QMetaObject::Connection> cons;
        for (auto* relay : root.findChildren<korvel::panels::PanelOrderRelay*>())
            cons << QObject::connect(relay, &korvel::panels::PanelOrderRelay::ordre, &orders,
                                     [&](const QString& h, QObject* sender) {
                                         EXPECT_TRUE(orders.ordre(h, qobject_cast<QWidget*>(sender))) << h.toStdString();
                                     });
        korvel::RecordingLink link;
        korvel::RecordingMessageDlg boxes;
        boxes.answers = std::vector<int>(4, korvel::mbOk);
        korvel::setMessageDlgBackend(&boxes);
        const korvel::State abans = ctx.st;
        korvel::RemoteLink* remot = ctx.remote;
        ctx.remote = &link;
        ctx.st.connex_remota = QStringLiteral("MQTT");
        ctx.st.connex_korvel_Agui = 2;
        ctx.st.equipdesconnectat = false;
        ctx.st.tempsRearme = QDateTime();
        const QPoint at = c->rect().center();
        auto usa = [&] {
            if (onPress)
                QTest::mousePress(c, Qt::RightButton, {}, at);
            else
                QTest::mouseClick(c, Qt::LeftButton, {}, at);
        };
        usa();
        const QString ordre = QStringLiteral("{#") + QString::fromLatin1(s.word) + u'}';
        EXPECT_EQ(link.texts, QStringList{ordre}) << n;
        ASSERT_FALSE(boxes.shown.empty()) << n;
        if (s.question) {
            EXPECT_EQ(boxes.shown[0].titol, QStringLiteral("CONFIRMACION")) << n;
            EXPECT_EQ(boxes.shown[0].msg, QString::fromUtf8(s.question)) << n;
        } else {
            EXPECT_NE(boxes.shown[0].titol, QStringLiteral("CONFIRMACION")) << n;
        }
        boxes.shown.clear();
        usa();
        if (s.guarded) {
            EXPECT_EQ(link.texts, QStringList{ordre}) << n;
            ASSERT_EQ(boxes.shown.size(), 1u) << n;
            EXPECT_EQ(boxes.shown[0].msg, QStringLiteral("Central no conectada")) << n;
        } else {
            EXPECT_EQ(link.texts, (QStringList{ordre, ordre})) << n;
        }
        for (const auto& k : cons)
            QObject::disconnect(k);
        ctx.remote = remot;
        ctx.st = abans;
        korvel::setMessageDlgBackend(nullptr);
    }

    // The window-sized picture of the status page with the view shown.
    void render(QWidget*, const char* name)
    {
        // KORVEL_REPLICA_DIR chooses the output folder; without it the pictures go to
        // korvel-replicas in the temporary folder.
        const QString dir = qEnvironmentVariable("KORVEL_REPLICA_DIR", QDir::tempPath() + QStringLiteral("/korvel-replicas"));
        QDir().mkpath(dir);
        const QPixmap px = root.grab(QRect(0, 0, 921, 631));
        EXPECT_EQ(px.size(), QSize(921, 631));
        EXPECT_TRUE(px.save(dir + u'/' + QString::fromLatin1(name) + QStringLiteral(".png")));
    }
};
