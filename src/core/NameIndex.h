#pragma once
// Finding controls by objectName in a window of some two thousand controls: one walk
// builds an index of the names, so each lookup is a hash probe instead of a walk. A name
// the index does not hold is looked up the ordinary way (and remembered when found).
#include <QObject>
#include <QString>
#include <functional>

namespace korvel {

namespace NameIndex {
// Indexes every named object below root (root included), replacing any earlier index.
void indexa(QObject* root);
// The indexed object named `name` below (or equal to) `root` whose class is or derives
// from `mo`; nullptr when the index holds none.
QObject* cerca(QObject* root, const QString& name, const QMetaObject& mo);
void afegeix(QObject* o);
// Indexes `root` and every named object below it, keeping the rest of the index.
void afegeixArbre(QObject* root);
void buida();

// Controls made at their first need: `build` makes those that will sit under `parent`.
// A lookup under `parent` (or one of its ancestors) that finds nothing runs the waiting
// builders, each once, and looks again.
void espera(QObject* parent, std::function<void()> build);
// Drops the builders waiting under `root` (its window is going).
void oblidaEsperes(QObject* root);
// Runs the builders waiting under `root`; true when one ran.
bool construeix(QObject* root);
// While one lives, a lookup that finds nothing builds nothing: the start-up, the resets
// and the hints pass over what is not built (a screen is built in its reset state).
class SenseConstruir {
public:
    SenseConstruir();
    ~SenseConstruir();
    SenseConstruir(const SenseConstruir&) = delete;
    SenseConstruir& operator=(const SenseConstruir&) = delete;
};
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
    else if (NameIndex::construeix(root))
        return troba<T>(root, name);
    return t;
}

} // namespace korvel
