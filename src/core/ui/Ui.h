#pragma once
// Finding controls by their objectName under the main window.
#include "core/NameIndex.h"
#include <QWidget>

namespace korvel {

template <class T = QWidget>
T* ui(QWidget* root, const QString& name)
{
    return root ? troba<T>(root, name) : nullptr;
}

// Shows or hides a control that may not exist yet.
inline void mostra(QWidget* root, const QString& name, bool visible)
{
    if (auto* w = ui(root, name))
        w->setVisible(visible);
}

// Brings a control to the front of its siblings.
inline void alFront(QWidget* root, const QString& name)
{
    if (auto* w = ui(root, name)) {
        w->show();
        w->raise();
    }
}

inline void habilita(QWidget* root, const QString& name, bool on)
{
    if (auto* w = ui(root, name))
        w->setEnabled(on);
}

// The front one among a widget's visible siblings.
inline bool esAlFront(QWidget* w)
{
    if (!w || !w->parentWidget() || !w->isVisibleTo(w->parentWidget()))
        return false;
    const auto kids = w->parentWidget()->children();
    for (int i = kids.size() - 1; i >= 0; --i) {
        auto* sib = qobject_cast<QWidget*>(kids[i]);
        if (sib && sib->isVisibleTo(w->parentWidget()) && sib->geometry().intersects(w->geometry()))
            return sib == w;
    }
    return false;
}

} // namespace korvel

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QAbstractButton>
#include <QGroupBox>

namespace korvel {

// Text of a label, edit, rich edit, button or group box found by name.
inline void posaText(QWidget* w, const QString& text)
{
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->setPlainText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w)) b->setText(text);
    else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(text);
}

inline QString textDe(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return {};
}

// Replaces line `index` (from 0) of a multi-line text control, adding empty lines as needed.
inline void posaLinia(QWidget* w, int index, const QString& text)
{
    if (!w)
        return;
    const QString abans = textDe(w);
    QStringList lines = abans.split(u'\n');
    if (lines.size() == 1 && lines[0].isEmpty())
        lines.clear();
    while (lines.size() <= index)
        lines << QString();
    lines[index] = text;
    const QString despres = lines.join(u'\n');
    if (despres != abans)   // a relayout of a rich edit is costly: only when it changes
        posaText(w, despres);
}

inline void posaColorFons(QWidget* w, const QColor& c)
{
    if (!w)
        return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace korvel
