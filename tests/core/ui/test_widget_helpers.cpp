/*
 * Checks the helpers for edit fields, text widths and the new-version dialog. The exit handler
 * tests replace the message box backend with a recorder, then look at which warning was asked for
 * and where the focus ended. They need an active window, since focus cannot be observed without
 * one. The remaining tests type keys into an edit, compare widths with the font's own metrics and
 * read the dialog's labels.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include "core/ui/WidgetHelpers.h"
#include "core/MessageDlg.h"

using namespace korvel;

class ExitHandlers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The recorder answers in place of a modal box, which would otherwise wait for a user.
        // TearDown removes it before the fixture's members are destroyed.
        setMessageDlgBackend(&boxes);
        auto* lay = new QVBoxLayout(&window);
        first = new QLineEdit(&window);
        second = new QLineEdit(&window);
        lay->addWidget(first);
        lay->addWidget(second);
        window.show();
        QApplication::setActiveWindow(&window);
        // hasFocus is true only in the active window, so the tests cannot start until activation
        // has happened.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    void TearDown() override { setMessageDlgBackend(nullptr); }

    RecordingMessageDlg boxes;
    QWidget window;
    QLineEdit* first = nullptr;
    QLineEdit* second = nullptr;
};

TEST_F(ExitHandlers, WarnOnlyOnInvalidNonEmptyText)
{
    const QString ipMsg = QStringLiteral("Esta dirección IP no es válida\rPor favor, entre una dirección correcta");
    const QString mailMsg =
        QStringLiteral("Esta dirección e-mail no es válida\rPor favor, entre una dirección correcta");
    // Empty text counts as valid, so a user can leave a field blank. "10.0.0" lacks its fourth
    // number and "a@b" has no dot in the domain, so both warn. The message is compared only in the
    // rows that warn.
    const struct { void (*handler)(QLineEdit*); const char* text; bool warns; QString msg; } cases[] = {
        {EditIPExit, "", false, ipMsg},
        {EditIPExit, "10.0.0.1", false, ipMsg},
        {EditIPExit, "10.0.0", true, ipMsg},
        {EEmailExit, "", false, mailMsg},
        {EEmailExit, "juan@example.com", false, mailMsg},
        {EEmailExit, "a@b", true, mailMsg},
    };
    for (const auto& c : cases) {
        boxes.shown.clear();
        first->setText(QString::fromLatin1(c.text));
        // Focus starts in the other field, so finding it in the first one proves that the handler
        // brought it back.
        second->setFocus();
        c.handler(first);
        ASSERT_EQ(boxes.shown.size(), c.warns ? 1u : 0u) << c.text;
        if (c.warns) {
            const DlgRequest& r = boxes.shown.front();
            EXPECT_EQ(r.titol, kTitolAtencio);
            EXPECT_EQ(r.msg, c.msg);
            EXPECT_EQ(r.type, DlgType::Warning);
            EXPECT_EQ(r.captions, QStringList{kAceptar});
            EXPECT_TRUE(first->hasFocus()) << c.text;
        } else {
            EXPECT_TRUE(second->hasFocus()) << c.text;
        }
    }
}

TEST_F(ExitHandlers, InstalledHandlerRunsWhenFocusLeaves)
{
    installExitHandler(first, EditIPExit);
    first->setText(QStringLiteral("999.1.1.1"));
    first->setFocus(Qt::TabFocusReason);
    second->setFocus(Qt::TabFocusReason);
    // Gives events posted by the focus change time to run before the result is checked.
    QTest::qWait(20);
    // Exactly one box: moving the focus back to the field must not set off a second warning.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(first->hasFocus());

    // A valid address leaves quietly.
    first->setText(QStringLiteral("10.1.1.1"));
    second->setFocus(Qt::TabFocusReason);
    QTest::qWait(20);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(second->hasFocus());
}

// ---- key filters

TEST(KeyFilters, InstalledOnEdits)
{
    // Each filter gets the same keys. Numero keeps only the digits, Hexa also a, b and F in the
    // case typed, and Telefon the digits with "+" and ";".
    const struct { KeyFilter kind; const char* kept; } cases[] = {
        {KeyFilter::Numero, "129"},
        {KeyFilter::Hexa, "12abF9"},
        {KeyFilter::Telefon, "+12;9"},
    };
    for (const auto& c : cases) {
        QLineEdit edit;
        installKeyFilter(&edit, c.kind);
        QTest::keyClicks(&edit, QStringLiteral("+12 ab;xF-9"));
        EXPECT_EQ(edit.text(), QString::fromLatin1(c.kept));
        // Backspace and the cursor keys still work.
        QTest::keyClick(&edit, Qt::Key_Left);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        // After Left, Backspace deletes the character before the last one: "129" loses its 2 and
        // two characters remain.
        EXPECT_EQ(edit.text().size(), qsizetype(strlen(c.kept)) - 1);
    }
}

// ---- text width

TEST(GetWidthText, MetricsPlusResolutionPad)
{
    // The pad grows by 10 for each 24 dpi from 96 to 168; the other resolutions tried, below,
    // above or zero, get none.
    const struct { int dpi; int pad; } pads[] = {{96, 10}, {120, 20}, {144, 30}, {168, 40}, {72, 0}, {192, 0}, {0, 0}};
    for (const auto& p : pads)
        EXPECT_EQ(dpiPad(p.dpi), p.pad) << p.dpi;

    const QFont font(QStringLiteral("Tahoma"), 10);
    // The expected width uses the same screen and font as the function, so the test holds whatever
    // fonts are installed.
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInch());
    for (const QString& text : {QString(), QStringLiteral("    Aceptar   "), QStringLiteral("Descargar ahora")})
        EXPECT_EQ(GetWidthText(text, font), QFontMetrics(font).horizontalAdvance(text) + dpiPad(dpi));
}

// ---- new-version dialog

TEST(ElMeuMessageDlgHyperlink, GoesThroughReplaceableFunction)
{
    QStringList seen;
    setHyperlinkDlgFn([&](const QString& t, const QString& m, const QString& u) { seen << t << m << u; });
    ElMeuMessageDlgHyperlink(QStringLiteral("Versión 2.5"), QStringLiteral("Hay una versión nueva"),
                             QStringLiteral("https://example.com/descarga"));
    // The function refers to the local list, so it must be removed before the test ends.
    setHyperlinkDlgFn(nullptr);
    EXPECT_EQ(seen, (QStringList{QStringLiteral("Versión 2.5"), QStringLiteral("Hay una versión nueva"),
                                 QStringLiteral("https://example.com/descarga")}));
}

TEST(ElMeuMessageDlgHyperlink, DialogTexts)
{
    HyperlinkDialog dlg(QStringLiteral("Versión 2.5"), QStringLiteral("Hay una versión nueva\rInstálela"),
                        QStringLiteral("https://example.com/d?a=1&b=2"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Nueva actualización"));
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("Titol"))->text(), QStringLiteral("Versión 2.5"));
    EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("Missatge"))->text(),
              QStringLiteral("Hay una versión nueva\nInstálela"));
    const QString link = dlg.findChild<QLabel*>(QStringLiteral("Enllac"))->text();
    EXPECT_TRUE(link.contains(QStringLiteral(">Descargar ahora</a>"))) << link.toStdString();
    // The "&" is escaped inside the link's markup, while url() returns the address as it was
    // given.
    EXPECT_TRUE(link.contains(QStringLiteral("href=\"https://example.com/d?a=1&amp;b=2\""))) << link.toStdString();
    EXPECT_EQ(dlg.url(), QStringLiteral("https://example.com/d?a=1&b=2"));
}
