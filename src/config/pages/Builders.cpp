/*
 * Small factories with which the page builders place named child widgets at fixed coordinates. The
 * parent passed in owns each widget, so callers may drop the returned pointer and find the widget
 * again by its objectName.
 */
#include "config/pages/Pages.h"
#include "config/Binding.h"
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

namespace korvel::pages {

QLabel* etiqueta(QWidget* pare, const QString& text, int x, int y, int w, int h, const char* nom)
{
    auto* l = new QLabel(text, pare);
    // Plain captions pass a null name and stay anonymous.
    if (nom)
        l->setObjectName(QString::fromLatin1(nom));
    // A width of 0 or less means "fit the text": a hint of 76 gives 80. The text must already be
    // set, as it is here.
    if (w <= 0)
        w = l->sizeHint().width() + 4;
    l->setGeometry(x, y, w, h);
    return l;
}

QLineEdit* edit(QWidget* pare, const char* nom, int x, int y, int w, int h)
{
    auto* e = new QLineEdit(pare);
    e->setObjectName(QString::fromLatin1(nom));
    e->setGeometry(x, y, w, h);
    return e;
}

QCheckBox* casella(QWidget* pare, const char* nom, const QString& text, int x, int y, int w, int h)
{
    auto* c = new QCheckBox(text, pare);
    c->setObjectName(QString::fromLatin1(nom));
    c->setGeometry(x, y, w, h);
    return c;
}

QTableWidget* graella(QWidget* pare, const char* nom, int x, int y, int w, int h)
{
    auto* g = new QTableWidget(pare);
    g->setObjectName(QString::fromLatin1(nom));
    g->setGeometry(x, y, w, h);
    return g;
}

QPushButton* boto(QWidget* pare, const char* nom, const QString& text, int x, int y, int w, int h)
{
    auto* b = new QPushButton(text, pare);
    b->setObjectName(QString::fromLatin1(nom));
    b->setGeometry(x, y, w, h);
    return b;
}

QWidget* panell(QWidget* pare, const char* nom, int x, int y, int w, int h, int tag)
{
    auto* p = new QWidget(pare);
    p->setObjectName(QString::fromLatin1(nom));
    p->setGeometry(x, y, w, h);
    // A tag of 0 or less leaves the panel without one.
    if (tag > 0)
        setTag(p, tag);
    return p;
}

// Starts hidden in its parent's corner, so whoever shows it has to move it over a cell first.
QComboBox* comboCella(QWidget* pare, const char* nom, const QStringList& items, int w)
{
    auto* c = new QComboBox(pare);
    c->setObjectName(QString::fromLatin1(nom));
    c->addItems(items);
    c->setEditable(false);
    c->setGeometry(0, 0, w, 22);
    c->hide();
    return c;
}

QStringList itemsCanal()
{
    return {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("4")};
}

} // namespace korvel::pages
