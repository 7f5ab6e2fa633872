/*
 * One static hash maps object names to guarded pointers. Entries are not removed when an object
 * dies or is renamed, so the lookup checks each candidate again before returning it.
 */
#include "core/NameIndex.h"
#include <QHash>
#include <QPointer>
#include <QVector>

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
        // The pointer reads null once its object is deleted, and an object may have been renamed
        // or moved to another parent since it was indexed, so name, class and ancestry are tested
        // now.
        if (o && o != root && o->objectName() == name && o->metaObject()->inherits(&mo) && dins(o, root))
            return o;
    }
    return nullptr;
}

} // namespace korvel::NameIndex
