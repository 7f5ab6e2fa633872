// What the main window shows of the link: the shell status it draws (remote button,
// progress bar, locked menus, the Comunicación choices) and the link supervisor's and
// remote link's news on the status screen and link panels.
#include <gtest/gtest.h>
#include "support/WindowTest.h"
#include "app/MainWindow.h"
#include "core/LinkSupervisor.h"
#include "core/MqttLink.h"
#include "config/PanelCatalog.h"
#include "core/ui/Ui.h"
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>

using namespace korvel;

namespace {
using LinkScreensTest = test::WindowTest;

QColor fons(QWidget* w) { return w->palette().color(QPalette::Window); }
} // namespace

TEST_F(LinkScreensTest, ShellStatusIsWhatTheShellShows)
{
    TFPrincipalKorvelES w;
    ShellStatus& s = w.ctx().status;

    auto* boto = w.findChild<QPushButton*>("BBConnectarRemot");
    for (bool desconnecta : {true, false}) {
        botoRemot(w.ctx(), desconnecta);
        EXPECT_EQ(boto->text(), desconnecta ? "Desconectar" : "Conectar");
        EXPECT_EQ(boto->isHidden(), !desconnecta);
    }

    auto* pb = w.findChild<QProgressBar*>("PBEstat");
    for (bool visible : {true, false}) {
        pb->setValue(40);
        s.resetProgress(visible);
        EXPECT_EQ(pb->value(), 0);
        EXPECT_EQ(pb->isHidden(), !visible);
    }

    // Every locked item usable again, whether an action, a sub-menu or a button (a hidden
    // action reads as disabled: "Bidi" is shown for this).
    w.findChild<QAction*>("MIBidi")->setVisible(true);
    for (const QString& n : ShellStatus::lockedWhileBusy()) {
        if (auto* a = w.findChild<QAction*>(n))
            a->setEnabled(false);
        else if (auto* m = w.findChild<QMenu*>(n))
            m->menuAction()->setEnabled(false);
        else if (auto* b = w.findChild<QWidget*>(n))
            b->setEnabled(false);
        else
            ADD_FAILURE() << n.toStdString() << " is not in the window";
    }
    s.releaseLocked();
    for (const QString& n : ShellStatus::lockedWhileBusy()) {
        if (auto* a = w.findChild<QAction*>(n))
            EXPECT_TRUE(a->isEnabled()) << n.toStdString();
        else if (auto* m = w.findChild<QMenu*>(n))
            EXPECT_TRUE(m->menuAction()->isEnabled()) << n.toStdString();
        else
            EXPECT_TRUE(w.findChild<QWidget*>(n)->isEnabled()) << n.toStdString();
    }

    // The Comunicación choices: the status shows on the items and a click sets it.
    auto* local = w.findChild<QAction*>("MIIComunicacioLocal");
    auto* remota = w.findChild<QAction*>("MIIComunicacioRemota");
    EXPECT_TRUE(s.localChecked());
    EXPECT_TRUE(local->isChecked());
    s.setLocalChecked(false);
    s.setRemoteChecked(true);
    EXPECT_FALSE(local->isChecked());
    EXPECT_TRUE(remota->isChecked());
    local->setChecked(true);   // as a click on the item does
    EXPECT_TRUE(s.localChecked());
}

// A "+vEr:" reply writes the identification lines and greys what the communicator lacks.
TEST_F(LinkScreensTest, ExtendedVersionShowsTheAbsentParts)
{
    TFPrincipalKorvelES w;
    w.FormActivate();
    w.ctx().st.StrCom = QStringLiteral("+vEr:Korvel_v8.7.2,KRV0000009,HW3,0000\r");
    w.supervisor().TimerCircuitTimer();
    auto* empresa = w.findChild<QTextEdit*>("REEmpresa2");
    ASSERT_TRUE(empresa);
    const QStringList lines = empresa->toPlainText().split(u'\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "Identificador: \tKRV0000009");
    EXPECT_EQ(lines[1], "Firmware: \tKorvel_v8.7.2");
    EXPECT_EQ(lines[2], "Hardware: \tHW3");
    auto texte = [&](const char* n) {
        QWidget* c = w.findChild<QWidget*>(n);
        if (auto* t = qobject_cast<QTextEdit*>(c))
            return t->toPlainText();
        if (auto* l = qobject_cast<QLabel*>(c))
            return l->text();
        return QString();
    };
    EXPECT_EQ(texte("REGPRS"), "GPRS: No disponible");
    EXPECT_EQ(texte("READSL"), "ADSL : No disponible");
    EXPECT_EQ(fons(w.findChild<QWidget*>("REGPRS")), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_TRUE(w.findChild<QWidget*>("PESActivades")->isHidden());
    for (const char* n : {"PEntradesNoDisp", "PSortidesNoDisp"}) {
        EXPECT_EQ(texte(n), "NO DISPONIBLE") << n;
        EXPECT_FALSE(w.findChild<QWidget*>(n)->isHidden()) << n;
    }
}

// The identified model's view in front, the others hidden, "Bidi" only for its makes.
TEST_F(LinkScreensTest, PanelViewOfTheModel)
{
    TFPrincipalKorvelES w;
    w.FormActivate();
    auto* bidi = w.findChild<QAction*>("MIBidi");
    const struct {
        const char* model;
        const char* view;   // nullptr: the communicator's own view alone
        bool bidi;
    } casos[] = {{"Syncro", "PEstatSyncro", false}, {"AE/SA", "PEstatAgui", true}, {"Desconocida", nullptr, false}};
    for (const auto& c : casos) {
        w.ctx().st.StrCom = QStringLiteral("+ver:Korvel_v8.7.1,KRV1,") + QString::fromLatin1(c.model) + u'\r';
        w.supervisor().TimerCircuitTimer();
        for (const QString& v : catalog::views()) {
            QWidget* vista = w.findChild<QWidget*>(v);
            ASSERT_TRUE(vista) << v.toStdString();
            EXPECT_EQ(vista->isVisibleTo(vista->parentWidget()), c.view && v == QLatin1String(c.view))
                << c.model << " " << v.toStdString();
        }
        EXPECT_FALSE(w.findChild<QWidget*>("PEstatKorvel")->isHidden()) << c.model;
        EXPECT_EQ(bidi->isVisible(), c.bidi) << c.model;
        w.ctx().resetScreens();
    }
}

// An identification lights the link panel it came by; a lost remote link greys it.
TEST_F(LinkScreensTest, LinkPanelsOfALiveLink)
{
    TFPrincipalKorvelES w;
    w.FormActivate();
    QWidget* usb = w.findChild<QWidget*>("PUSB");
    QWidget* ip = w.findChild<QWidget*>("PIP");
    const QColor blau(0x7D, 0xB8, 0xFF);
    emit w.supervisor().connectionShown(false);
    EXPECT_EQ(fons(usb), blau);
    for (const char* n : {"MIILlegir", "MIIGravar", "MIIDefecte"})
        EXPECT_TRUE(w.findChild<QAction*>(n)->isEnabled()) << n;
    emit w.supervisor().connectionShown(true);
    EXPECT_EQ(fons(ip), blau);
    emit w.mqtt().remoteLost();
    EXPECT_EQ(fons(ip), QColor(0xD4, 0xD4, 0xD4));
    emit w.mqtt().remoteConnecting();
    EXPECT_EQ(fons(ip), blau);
    emit w.ctx().panelToFront(QStringLiteral("PIP"));
    EXPECT_TRUE(esAlFront(ip));
}
