#include "config/EditMarks.h"

#include "config/Colors.h"
#include "core/State.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>

namespace korvel {

bool esModificat(const QWidget* w)
{
    return w && colors::background(w) == colors::red();
}

bool marcaModificat(State& st, QWidget* w)
{
    if (!w || esModificat(w))
        return false;
    colors::setBackground(w, colors::red());
    ++st.ncampsModificats;
    w->update();
    return true;
}

QColor colorDespresLectura(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->isReadOnly() ? colors::inactiveCaption() : colors::window();
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QListWidget*>(w))
        return colors::page();
    return colors::window();
}

void posaColorDespresLectura(QWidget* w)
{
    if (!w)
        return;
    colors::setBackground(w, colorDespresLectura(w));
    if (!qobject_cast<QTableWidget*>(w))
        w->setEnabled(true);
    w->update();
}

} // namespace korvel
