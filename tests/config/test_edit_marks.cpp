// The modified mark and the after-read colours.
#include <gtest/gtest.h>
#include "config/Colors.h"
#include "config/EditMarks.h"
#include "core/State.h"
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

using namespace korvel;

TEST(ModifiedMark, PaintsOnceAndCountsOnce)
{
    State st;
    QLineEdit e;
    EXPECT_FALSE(esModificat(&e));
    EXPECT_TRUE(marcaModificat(st, &e));
    EXPECT_TRUE(esModificat(&e));
    EXPECT_EQ(colors::background(&e), colors::red());
    EXPECT_FALSE(marcaModificat(st, &e));
    EXPECT_EQ(st.ncampsModificats, 1);
    EXPECT_FALSE(marcaModificat(st, nullptr));
    EXPECT_FALSE(esModificat(nullptr));
}

TEST(ModifiedMark, AfterReadColourPerControl)
{
    QLineEdit edit, readOnly;
    readOnly.setReadOnly(true);
    QCheckBox box;
    QListWidget list;
    QComboBox combo;
    QTableWidget grid;
    const struct { QWidget* w; QColor c; bool enables; } cases[] = {
        {&edit, colors::window(), true},          {&readOnly, colors::inactiveCaption(), true},
        {&box, colors::page(), true},             {&list, colors::page(), true},
        {&combo, colors::window(), true},         {&grid, colors::window(), false},
    };
    for (const auto& c : cases) {
        c.w->setEnabled(false);
        colors::setBackground(c.w, colors::red());
        posaColorDespresLectura(c.w);
        EXPECT_EQ(colors::background(c.w), c.c) << c.w->metaObject()->className();
        EXPECT_FALSE(esModificat(c.w));
        EXPECT_EQ(c.w->isEnabled(), c.enables) << c.w->metaObject()->className();
    }
}
