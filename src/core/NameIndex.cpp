/*
 * Keeps one program-wide map from objectName to objects, and a list of builders for controls not
 * made yet. troba probes the map, then searches the tree, then has construeix run the builders
 * waiting under the root and looks again. The map holds weak pointers and cerca checks each hit
 * anew, so destroyed, renamed or moved objects are passed over. Both stores are statics without a
 * lock, so calls must come from one thread.
 */
#include "core/NameIndex.h"
#include <QHash>
#include <QPointer>
#include <QVector>
#include <algorithm>
#include <vector>

namespace korvel::NameIndex {

namespace {
QHash<QString, QVector<QPointer<QObject>>>& index()
{
    static QHash<QString, QVector<QPointer<QObject>>> h;
    return h;
}

bool dins(const QObject* o, const QObject* root)
{
    for (const QObject* p = o; p; p = p->parent())
        if (p == root)
            return true;
    return false;
}
} // namespace

void buida()
{
    index().clear();
}

void afegeix(QObject* o)
{
    if (!o || o->objectName().isEmpty())
        return;
    auto& v = index()[o->objectName()];
    for (const auto& p : v)
        if (p == o)
            return;
    v.append(o);
}

void afegeixArbre(QObject* root)
{
    if (!root)
        return;
    afegeix(root);
    for (QObject* o : root->findChildren<QObject*>())
        afegeix(o);
}

namespace {
struct Espera {
    QPointer<QObject> parent;
    std::function<void()> build;
};
std::vector<Espera>& esperes()
{
    static std::vector<Espera> e;
    return e;
}
} // namespace

void espera(QObject* parent, std::function<void()> build)
{
    if (parent && build)
        esperes().push_back({parent, std::move(build)});
}

void oblidaEsperes(QObject* root)
{
    auto& e = esperes();
    // Builders whose parent has already been destroyed are dropped too, whatever the root.
    e.erase(std::remove_if(e.begin(), e.end(), [root](const Espera& x) { return !x.parent || dins(x.parent.data(), root); }),
            e.end());
}

namespace {
int& sensePendents()
{
    // A count rather than a flag, so that SenseConstruir objects can nest: building resumes when
    // the last one goes.
    static int n = 0;
    return n;
}
} // namespace

SenseConstruir::SenseConstruir() { ++sensePendents(); }
SenseConstruir::~SenseConstruir() { --sensePendents(); }

bool construeix(QObject* root)
{
    auto& e = esperes();
    if (!root || e.empty() || sensePendents() > 0)
        return false;
    // Taken out before they run: a lookup inside a builder does not run it again.
    std::vector<std::function<void()>> toca;
    for (auto it = e.begin(); it != e.end();) {
        if (!it->parent) {
            it = e.erase(it);
        } else if (dins(it->parent.data(), root)) {
            toca.push_back(std::move(it->build));
            it = e.erase(it);
        } else {
            ++it;
        }
    }
    // A builder may queue others with espera; those wait for the next call, as the list was
    // already walked.
    for (auto& f : toca)
        f();
    return !toca.empty();
}

void indexa(QObject* root)
{
    buida();
    if (!root)
        return;
    afegeix(root);
    for (QObject* o : root->findChildren<QObject*>())
        afegeix(o);
}

QObject* cerca(QObject* root, const QString& name, const QMetaObject& mo)
{
    const auto it = index().constFind(name);
    if (it == index().constEnd())
        return nullptr;
    for (const QPointer<QObject>& p : it.value()) {
        QObject* o = p.data();
        // The root itself is not returned, in line with findChild. The walk up the parents comes
        // last, being the longest check.
        if (o && o != root && o->objectName() == name && o->metaObject()->inherits(&mo) && dins(o, root))
            return o;
    }
    return nullptr;
}

} // namespace korvel::NameIndex
