// The language switch: after it every menu, button, label, tab and grid header of the main
// window is in the chosen language, whichever language it comes from; the marks and the
// setting follow the item; a switch that cannot happen changes nothing.
#include <gtest/gtest.h>
#include "support/AppHarness.h"
#include "support/WindowTest.h"
#include "support/CaseName.h"
#include "support/TsFiles.h"
#include "app/MainWindow.h"
#include "core/MessageDlg.h"
#include "core/Translator.h"
#include "core/Tx.h"
#include <QAbstractButton>
#include <QAction>
#include <QCalendarWidget>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>

using namespace korvel;

namespace {

struct Idioma {
    const char* item;      // the menu item's objectName
    const char* setting;   // Idioma
    const char* codi;      // the module's code
};
const Idioma kIdiomes[] = {
    {"LanguageSpanish", "SPANISH", "es"},
    {"LanguageEnglish", "ENGLISH", "en"},
    {"LanguageFrancais", "FRANCAIS", "fr"},
    {"LanguagePortugues", "PORTUGUES", "pt"},
};

struct TextVist {
    QString on;     // the control and what of it
    QString text;
};

// Every text of the window a user reads: captions, titles, tabs, headers, menus, hints.
QList<TextVist> textsDe(QMainWindow& w)
{
    QList<TextVist> r;
    auto afegeix = [&](const QObject* o, const char* que, const QString& t) {
        if (!t.trimmed().isEmpty())
            r.append({(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) + QStringLiteral(" in ")
                                                       + (o->parent() ? o->parent()->objectName() : QString())
                                                 : o->objectName())
                          + QLatin1Char('.') + QLatin1String(que),
                      t});
    };
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(c)) afegeix(c, "text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(c)) afegeix(c, "text", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(c)) afegeix(c, "title", g->title());
        if (auto* t = qobject_cast<QTabWidget*>(c))
            for (int i = 0; i < t->count(); ++i)
                afegeix(t->widget(i), "tab", t->tabText(i));
        if (auto* g = qobject_cast<QTableWidget*>(c))
            for (int i = 0; i < g->columnCount(); ++i)
                if (auto* it = g->horizontalHeaderItem(i))
                    afegeix(c, "header", it->text());
        afegeix(c, "hint", c->toolTip());
    }
    for (QAction* a : w.findChildren<QAction*>())
        afegeix(a, "text", a->text());
    for (QMenu* m : w.menuBar()->findChildren<QMenu*>())
        afegeix(m, "title", m->title());
    return r;
}

// The texts that belong to another language, and how many shown are this language's own
// (translated: different from the Spanish source).
struct Revisio {
    QStringList foranis;
    int propisTraduits = 0;
};

Revisio revisa(QMainWindow& w, const QString& codi)
{
    static QHash<QString, QSet<QString>> foransPer, propisPer;
    if (!foransPer.contains(codi)) {
        foransPer.insert(codi, textsForansDe(codi));
        QSet<QString> propis = textsDelIdioma(codi);
        if (codi != QLatin1String("es"))
            propis.subtract(textsDelIdioma(QStringLiteral("es")));
        propisPer.insert(codi, propis);
    }
    // Shown as they stand in every language: the literal grid headers and codes, which
    // happen to be another language's word for some marked text.
    static const QSet<QString> literals = {QStringLiteral("Tamper"), QStringLiteral("Test"), QStringLiteral("OK")};
    Revisio r;
    for (const TextVist& t : textsDe(w)) {
        if (foransPer[codi].contains(t.text) && !literals.contains(t.text))
            r.foranis << t.on + QStringLiteral(": \"") + t.text + u'"';
        else if (propisPer[codi].contains(t.text))
            ++r.propisTraduits;
    }
    return r;
}

QAction* item(TFPrincipalKorvelES& w, const Idioma& i)
{
    return w.findChild<QAction*>(QString::fromLatin1(i.item));
}

} // namespace

class LanguageSwitch : public test::WindowTest {
protected:
    static void comprova(TFPrincipalKorvelES& w, const Idioma& i, const char* despres)
    {
        const Revisio r = revisa(w, QString::fromLatin1(i.codi));
        EXPECT_TRUE(r.foranis.isEmpty()) << i.setting << " after " << despres << ", " << r.foranis.size()
                                         << " texts of another language, e.g.\n"
                                         << r.foranis.mid(0, 25).join(u'\n').toStdString();
        if (QLatin1String(i.codi) != QLatin1String("es")) {
            EXPECT_GT(r.propisTraduits, 100) << i.setting << " after " << despres;
        }
    }
};

// From every language to every other, after the first activation, in one window: a reload
// that left a text of the previous language behind shows here.
TEST_F(LanguageSwitch, EveryTextFollowsEverySwitch)
{
    TFPrincipalKorvelES w;
    w.FormActivate();
    w.ensureBuilt();   // the screens built at their first need are read too
    for (const Idioma& de : kIdiomes) {
        for (const Idioma& a : kIdiomes) {
            if (&de == &a)
                continue;
            w.SwitchLanguage(item(w, de));
            w.SwitchLanguage(item(w, a));
            comprova(w, a, de.setting);
        }
    }
}

// Qt's own texts follow: the history's calendar names its months in the language shown,
// already built or not, and Qt's standard buttons too when the system has Qt's modules.
TEST_F(LanguageSwitch, QtsOwnTextsFollowTheLanguage)
{
    const struct { const char* item; const char* gener; const char* cancel; } taula[] = {
        {"LanguageFrancais", "janvier", "Annuler"}, {"LanguageEnglish", "january", "Cancel"},
        {"LanguagePortugues", "janeiro", "Cancelar"}, {"LanguageSpanish", "enero", "Cancelar"}};
    TFPrincipalKorvelES w;
    w.FormActivate();
    w.ensureBuilt();   // the history, where the calendar is, is built when first needed
    auto* calendari = w.findChild<QCalendarWidget*>(QStringLiteral("CPEventsCalendari"));
    ASSERT_NE(calendari, nullptr);
    const bool qtModuls = QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_fr.qm"));
    for (const auto& t : taula) {
        w.findChild<QAction*>(QString::fromLatin1(t.item))->trigger();
        EXPECT_EQ(calendari->locale().standaloneMonthName(1).toLower(), QString::fromUtf8(t.gener)) << t.item;
        EXPECT_EQ(QLocale().standaloneMonthName(1).toLower(), QString::fromUtf8(t.gener)) << t.item;
        if (qtModuls) {
            EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(t.cancel)) << t.item;
        }
    }
}

// A window started with a language setting shows that language from the start.
TEST_F(LanguageSwitch, TheStoredLanguageIsShownFromTheStart)
{
    for (const Idioma& i : kIdiomes) {
        escriuPortAlsAjustos(QString(), QString::fromLatin1(i.setting));
        TFPrincipalKorvelES w;
        EXPECT_EQ(w.ctx().st.Idioma, QLatin1String(i.setting));
        EXPECT_TRUE(item(w, i)->isChecked()) << i.setting;
        comprova(w, i, "start");
        w.FormActivate();
        w.ensureBuilt();
        comprova(w, i, "activation");
    }
}

TEST_F(LanguageSwitch, TheItemIsCheckedAndTheSettingSet)
{
    TFPrincipalKorvelES w;
    for (const Idioma& i : kIdiomes) {
        item(w, i)->trigger();
        EXPECT_EQ(w.ctx().st.Idioma, QLatin1String(i.setting));
        for (const Idioma& o : kIdiomes)
            EXPECT_EQ(item(w, o)->isChecked(), &o == &i) << i.setting << " " << o.setting;
    }
}

// Refused on the remote link, with the box in the language shown; without a module,
// nothing changes.
TEST_F(LanguageSwitch, ASwitchThatCannotHappenChangesNothing)
{
    TFPrincipalKorvelES w;
    const QString font = QStringLiteral("Está conectado remotamente a un equipo\r\nAntes de cambiar el idioma debe cerrar esta conexión");
    for (const Idioma& i : kIdiomes) {
        item(w, i)->trigger();
        w.ctx().st.connex_remota = QStringLiteral("MQTT");
        w.ctx().st.circuit = true;
        const Idioma& altre = kIdiomes[(&i - kIdiomes + 1) % 4];
        item(w, altre)->trigger();
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().msg, Tx::of(font)) << i.setting;
        if (QLatin1String(i.codi) != QLatin1String("es")) {
            EXPECT_NE(boxes.shown.back().msg, font) << i.setting;
        }
        EXPECT_EQ(w.ctx().st.Idioma, QLatin1String(i.setting));
        EXPECT_TRUE(item(w, i)->isChecked());
        EXPECT_FALSE(item(w, altre)->isChecked());
        w.ctx().st.connex_remota.clear();
        w.ctx().st.circuit = false;
    }
    // No module found for the language: the marks and the setting stay.
    item(w, kIdiomes[0])->trigger();
    carpetesModulsIdioma().clear();
    for (const Idioma& i : {kIdiomes[1], kIdiomes[2], kIdiomes[3]}) {
        item(w, i)->trigger();
        EXPECT_EQ(w.ctx().st.Idioma, "SPANISH") << i.setting;
        EXPECT_TRUE(item(w, kIdiomes[0])->isChecked()) << i.setting;
        EXPECT_FALSE(item(w, i)->isChecked()) << i.setting;
    }
    comprova(w, kIdiomes[0], "refused switches");
}
