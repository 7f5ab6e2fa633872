// The pieces the panel adapters share: the category count line, the panel event list
// reader with its error box, the notice gate and the decode gate.
#include "core/Context.h"
#include "core/MessageDlg.h"
#include "monitor/panels/CategoryCounts.h"
#include "monitor/panels/NoticeGate.h"
#include "monitor/panels/PanelEventList.h"
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

using namespace korvel;
using namespace korvel::panels;

// Checks the helpers that the panel adapters have in common, one test per helper. A category line
// is decoded into ten counts, an event list is read through a callback between comenca and acaba,
// and two gates decide whether a notice is accepted and in what order decodes run. Context and
// State objects are built on the stack, with no window or link. The message box backend is global,
// so the test that sets it puts it back to null at its end.
TEST(CategoryCounts, FieldsAsCounts)
{
    struct Case {
        const char* line;
        std::array<int, 10> n;
    } cases[] = {
        {"0|1|2|3|4|5|6|7|8|9", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"1|2", {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"", {}},
        {"x|A|3||-|0|12|7", {0, 0, 3, 0, 0, 0, 12, 7, 0, 0}},
        {"0|1|0|0|0|0|0|0|0|0|99", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const CategoryCounts k = decodeCategoryCounts(QString::fromLatin1(c.line));
        // At least ten fields exist even for an empty line, so indexing 0 to 9 holds for a short
        // record too.
        EXPECT_GE(k.camps.size(), 10) << c.line;
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(k[i], c.n[size_t(i)]) << c.line << " field " << i;
    }
    // The raw text is kept beside the count: "A" reads as 0 through k[1] but stays "A" in camps.
    EXPECT_EQ(decodeCategoryCounts(QStringLiteral("0|A")).camps[1], "A");
    EXPECT_EQ(nomCategoria(1), "Fire");
    EXPECT_EQ(nomCategoria(9), "Test");
    EXPECT_EQ(nomCategoria(10), "");
}

TEST(PanelEventList, PathQuotesAndErrorBox)
{
    Context ctx;
    ctx.st.identConnectar = QStringLiteral("KV123");
    QStringList paths;
    PanelEventList l(ctx, [&](const QString& p) {
        paths << p;
        if (p.endsWith(QLatin1String("Fault")))
            ctx.st.ErrorFirebase = QStringLiteral("Permission denied");
        return QStringLiteral("\"a\": \"x'y\"\r");
    });
    RecordingMessageDlg dlg;
    setMessageDlgBackend(&dlg);
    ctx.st.ErrorFirebase = QStringLiteral("old");
    l.comenca();
    EXPECT_TRUE(ctx.st.ErrorFirebase.isEmpty());
    EXPECT_EQ(l.llegeix(kNodeSyncro, QStringLiteral("Fire")), "a: x'y\r");
    EXPECT_FALSE(l.acaba());
    QCoreApplication::processEvents();
    EXPECT_TRUE(dlg.shown.empty());
    l.comenca();
    l.llegeix(kNodeBC600, QStringLiteral("Fault"));
    EXPECT_TRUE(l.acaba());
    // The box comes once the reader has returned.
    EXPECT_TRUE(dlg.shown.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(dlg.shown.size(), 1u);
    EXPECT_EQ(dlg.shown[0].titol, "ERROR");
    EXPECT_EQ(dlg.shown[0].msg, "Permission denied\rCompruebe la conexión a internet");
    EXPECT_EQ(dlg.shown[0].captions, QStringList{kAceptar});
    EXPECT_EQ(dlg.shown[0].seconds, 8);
    EXPECT_EQ(paths, (QStringList{"Equipments/KV123/Syncro/Events/Fire", "Equipments/KV123/BC600/Events/Fault"}));

    // An identifier that is not one path segment reads nothing.
    ctx.st.identConnectar = QStringLiteral("a/b");
    l.comenca();
    EXPECT_EQ(l.llegeix(kNodeBosch, QStringLiteral("Fire")), "");
    EXPECT_FALSE(ctx.st.ErrorFirebase.isEmpty());
    EXPECT_EQ(paths.size(), 2);
    setMessageDlgBackend(nullptr);

    EXPECT_EQ(senseCometes(QStringLiteral("\"a'b\""), true), "ab");
    EXPECT_EQ(registresLlista(QStringLiteral("a\rb\r")), (QStringList{"a", "b", ""}));
}

// One box per outage: failures after the first show none until a read succeeds again.
TEST(PanelEventList, OneBoxPerOutage)
{
    Context ctx;
    ctx.st.identConnectar = QStringLiteral("KV1");
    bool falla = true;
    PanelEventList l(ctx, [&](const QString&) {
        if (falla)
            ctx.st.ErrorFirebase = QStringLiteral("Permission denied");
        return QString();
    });
    RecordingMessageDlg dlg;
    setMessageDlgBackend(&dlg);
    struct Pas {
        bool falla;
        size_t caixes;   // boxes shown so far
    } passos[] = {{true, 1}, {true, 1}, {true, 1}, {false, 1}, {false, 1}, {true, 2}, {true, 2}};
    for (const Pas& p : passos) {
        falla = p.falla;
        l.comenca();
        l.llegeix(kNodeSyncro, QStringLiteral("Fire"));
        l.llegeix(kNodeSyncro, QStringLiteral("Fault"));
        EXPECT_EQ(l.acaba(), p.falla);
        QCoreApplication::processEvents();
        EXPECT_EQ(dlg.shown.size(), p.caixes);
    }
    setMessageDlgBackend(nullptr);
}

// Without a cloud account nothing is read, nothing is asked, and the list area says why.
TEST(PanelEventList, WithoutAnAccountNothingIsRead)
{
    Context ctx;
    ctx.st.identConnectar = QStringLiteral("KV1");
    int lectures = 0;
    bool compte = false;
    PanelEventList l(ctx, [&](const QString&) { ++lectures; return QStringLiteral("x"); }, [&] { return compte; });
    RecordingMessageDlg dlg;
    setMessageDlgBackend(&dlg);
    QPlainTextEdit area;
    l.comenca();
    EXPECT_FALSE(l.intenta(kNodeSyncro, QStringLiteral("Fire")).has_value());
    EXPECT_EQ(l.llegeix(kNodeSyncro, QStringLiteral("Fault")), "");
    EXPECT_TRUE(l.senseCompte(&area));
    EXPECT_FALSE(l.acaba());
    QCoreApplication::processEvents();
    EXPECT_EQ(lectures, 0);
    EXPECT_TRUE(dlg.shown.empty());
    EXPECT_EQ(area.toPlainText(), avisSenseCompte());
    compte = true;
    EXPECT_FALSE(l.senseCompte(&area));
    EXPECT_EQ(l.llegeix(kNodeSyncro, QStringLiteral("Fire")), "x");
    EXPECT_EQ(lectures, 1);
    setMessageDlgBackend(nullptr);
}

TEST(NoticeGate, StatusScreenModelAndIdentifier)
{
    struct Case {
        const char* panel;
        const char* central;
        const char* ident;
        bool ok;
    } cases[] = {
        {"Estat", "Central Syncro", "KV1", true},
        {"Programacio", "Syncro", "KV1", false},
        {"Estat", "BC600", "KV1", false},
        {"Estat", "Syncro", "", false},
    };
    for (const Case& c : cases) {
        State st;
        st.panelmostrat = QString::fromLatin1(c.panel);
        st.central = QString::fromLatin1(c.central);
        st.identConnectar = QString::fromLatin1(c.ident);
        // "Central Syncro" passes for the model Syncro, so the central's name need not equal the
        // model.
        EXPECT_EQ(avisPermes(st, QStringLiteral("Syncro")), c.ok) << c.panel << c.central << c.ident;
    }
}

TEST(DecodeGate, NewestWaitingRunsAfterTheRunningOne)
{
    DecodeGate g;
    QStringList ran;
    g.run([&] {
        ran << "a";
        // Calls made while "a" runs are put off, and a later one replaces the earlier: "b" is
        // dropped and "c" runs after "a-end".
        g.run([&] { ran << "b"; });
        g.run([&] { ran << "c"; });
        EXPECT_TRUE(g.busy());
        ran << "a-end";
    });
    EXPECT_EQ(ran, (QStringList{"a", "a-end", "c"}));
    EXPECT_FALSE(g.busy());
}
