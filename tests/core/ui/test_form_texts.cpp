// The form loader: design-time texts follow the language module, data never does, and a
// reload puts the design texts back as a reloaded form would.
#include <gtest/gtest.h>
#include "support/TsFiles.h"
#include "core/ui/FormTexts.h"
#include "core/Translator.h"
#include "core/Tx.h"
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <memory>

using namespace korvel;

namespace {

// Two marked texts whose English differs from the Spanish.
struct Marcats {
    QString a, b, enA, enB;
};

Marcats marcats()
{
    Marcats m;
    const QHash<QString, QString> en = traduccionsDelModul(QStringLiteral("en"));
    for (auto it = en.begin(); it != en.end(); ++it) {
        if (it.value() == it.key() || it.key().contains(u'\n') || !esTextMarcat(it.key())
            || Tx::of(it.key()) != it.key())
            continue;
        if (m.a.isEmpty()) {
            m.a = it.key();
            m.enA = it.value();
        } else if (it.value() != m.enA) {
            m.b = it.key();
            m.enB = it.value();
            break;
        }
    }
    return m;
}

} // namespace

class FormTexts : public ::testing::Test {
protected:
    void SetUp() override
    {
        m = marcats();
        if (m.b.isEmpty())
            GTEST_SKIP() << "the English module has no translations";
    }
    void TearDown() override { carregaModulIdioma(3082); }
    Marcats m;
};

TEST_F(FormTexts, DesignTextsFollowTheModuleAndDataStays)
{
    QWidget form;
    auto* label = new QLabel(m.a, &form);
    auto* dada = new QLabel(QStringLiteral("KRV0001234"), &form);
    auto* boto = new QPushButton(m.b, &form);
    auto* combo = new QComboBox(&form);
    combo->addItems({m.a, QStringLiteral("COM3")});
    auto* tabs = new QTabWidget(&form);
    tabs->addTab(new QWidget, m.b);
    auto* graella = new QTableWidget(1, 2, &form);
    graella->setHorizontalHeaderLabels({m.a, QStringLiteral("Nº")});
    auto* accio = new QAction(m.b, &form);
    form.addAction(accio);
    label->setToolTip(m.b);

    carregaFormulari(&form);   // Spanish: nothing changes
    EXPECT_EQ(label->text(), m.a);
    EXPECT_EQ(boto->text(), m.b);

    ASSERT_TRUE(carregaModulIdioma(1033));
    recarregaFormularis();
    EXPECT_EQ(label->text(), m.enA);
    EXPECT_EQ(label->toolTip(), m.enB);
    EXPECT_EQ(boto->text(), m.enB);
    EXPECT_EQ(combo->itemText(0), m.enA);
    EXPECT_EQ(combo->itemText(1), "COM3");
    EXPECT_EQ(tabs->tabText(0), m.enB);
    EXPECT_EQ(graella->horizontalHeaderItem(0)->text(), m.enA);
    EXPECT_EQ(graella->horizontalHeaderItem(1)->text(), "Nº");
    EXPECT_EQ(accio->text(), m.enB);
    EXPECT_EQ(dada->text(), "KRV0001234");

    // A design text the program changed goes back to its design value; data stays.
    label->setText(QStringLiteral("12,5 V"));
    dada->setText(QStringLiteral("KRV0009999"));
    ASSERT_TRUE(carregaModulIdioma(3082));
    recarregaFormularis();
    EXPECT_EQ(label->text(), m.a);
    EXPECT_EQ(boto->text(), m.b);
    EXPECT_EQ(combo->itemText(0), m.a);
    EXPECT_EQ(dada->text(), "KRV0009999");
}

// A second load takes only what was built since: what the first one loaded keeps the
// text the program gave it.
TEST_F(FormTexts, ALaterLoadTakesOnlyTheNewControls)
{
    ASSERT_TRUE(carregaModulIdioma(1033));
    QWidget form;
    auto* primer = new QLabel(m.a, &form);
    carregaFormulari(&form);
    EXPECT_EQ(primer->text(), m.enA);
    primer->setText(QStringLiteral("en marxa"));
    auto* nou = new QLabel(m.b, &form);
    carregaFormulari(&form);
    EXPECT_EQ(primer->text(), "en marxa");
    EXPECT_EQ(nou->text(), m.enB);
}

// Texts built in code are built again after a switch, while their owner lives.
TEST_F(FormTexts, BuiltTextsAreBuiltAgain)
{
    auto owner = std::make_unique<QLabel>();
    QLabel* l = owner.get();
    int fets = 0;
    textDeFormulari(l, [l, &fets, a = m.a] {
        ++fets;
        l->setText(Tx::of(a) + QStringLiteral(" 3"));
    });
    EXPECT_EQ(l->text(), m.a + " 3");
    ASSERT_TRUE(carregaModulIdioma(1033));
    recarregaFormularis();
    EXPECT_EQ(l->text(), m.enA + " 3");
    owner.reset();
    recarregaFormularis();   // the owner is gone: nothing runs
    EXPECT_EQ(fets, 2);
}
