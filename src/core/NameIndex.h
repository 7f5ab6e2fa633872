#pragma once
// Finding controls by objectName in a window of some two thousand controls: one walk
// builds an index of the names, so each lookup is a hash probe instead of a walk. A name
// the index does not hold is looked up the ordinary way (and remembered when found).
#include <QObject>
#include <QString>

namespace korvel {

namespace NameIndex {
// Indexes every named object below root (root included), replacing any earlier index.
void indexa(QObject* root);
// The indexed object named `name` below (or equal to) `root` whose class is or derives
// from `mo`; nullptr when the index holds none.
QObject* cerca(QObject* root, const QString& name, const QMetaObject& mo);
void afegeix(QObject* o);
void buida();
} // namespace NameIndex

template <class T>
T* troba(QObject* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (QObject* o = NameIndex::cerca(root, name, T::staticMetaObject))
        return static_cast<T*>(o);
    T* t = root->template findChild<T*>(name);
    if (t)
        NameIndex::afegeix(t);
    return t;
}

} // namespace korvel
