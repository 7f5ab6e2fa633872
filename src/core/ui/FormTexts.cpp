/*
 * Keeps the Spanish source texts of widgets and actions so that they can be shown again in another
 * language. carregaFormulari walks a window, records the texts the catalogue knows and shows their
 * translations; recarregaFormularis repeats the second step for everything recorded. Translation
 * starts from the recorded source, never from the text on screen, so languages can be switched
 * repeatedly. Texts composed in code are handled by functions registered through textDeFormulari,
 * which run again after the plain ones. The records are keyed by object address and dropped when
 * the object is destroyed.
 */
#include "core/ui/FormTexts.h"
#include "core/Tx.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <map>
#include <unordered_map>
#include <QSet>
#include <vector>

namespace korvel {

namespace {

// Where the Spanish sources of an object's design-time texts are kept.
enum Slot { kText, kTip, kTitle, kPlaceholder, kNumTexts };
// The values of both enums index the arrays of Registre, so the kNum entries must stay last.
enum SlotLlista { kItems, kHHeader, kNumLlistes };   // items: combo, list and tab captions

// One text of an object: how to read it and how to set it.
struct Acces {
    Slot slot;
    std::function<QString(QObject*)> get;
    std::function<void(QObject*, const QString&)> set;
};

// A list of texts of an object (items, tabs, headers).
struct AccesLlista {
    SlotLlista slot;
    std::function<int(QObject*)> count;   // -1: not this kind of object
    std::function<QString(QObject*, int)> get;
    std::function<void(QObject*, int, const QString&)> set;
};

template <class W>
W* com(QObject* o) { return qobject_cast<W*>(o); }

// The table of single texts. A getter returns an empty string for an object it does not handle,
// and that is never recorded. The title and placeholder setters rely on this: they use the cast
// without checking it, so they may only be called for a slot that was recorded.
const std::vector<Acces>& accessos()
{
    static const std::vector<Acces> a = {
        {kText,
         [](QObject* o) -> QString {
             if (auto* l = com<QLabel>(o)) return l->text();
             if (auto* b = com<QAbstractButton>(o)) return b->text();
             if (auto* g = com<QGroupBox>(o)) return g->title();
             if (auto* m = com<QMenu>(o)) return m->title();
             if (auto* a = com<QAction>(o)) return a->text();
             return {};
         },
         [](QObject* o, const QString& t) {
             if (auto* l = com<QLabel>(o)) l->setText(t);
             else if (auto* b = com<QAbstractButton>(o)) b->setText(t);
             else if (auto* g = com<QGroupBox>(o)) g->setTitle(t);
             else if (auto* m = com<QMenu>(o)) m->setTitle(t);
             else if (auto* a = com<QAction>(o)) a->setText(t);
         }},
        {kTip,
         [](QObject* o) -> QString {
             if (auto* w = com<QWidget>(o)) return w->toolTip();
             // QAction derives a tooltip from its text when none was set. One equal to the text is
             // treated as absent, otherwise it would be recorded as a separate source and fixed as
             // an explicit tooltip.
             if (auto* a = com<QAction>(o)) return a->toolTip() == a->text() ? QString() : a->toolTip();
             return {};
         },
         [](QObject* o, const QString& t) {
             if (auto* w = com<QWidget>(o)) w->setToolTip(t);
             else if (auto* a = com<QAction>(o)) a->setToolTip(t);
         }},
        {kTitle,
         [](QObject* o) -> QString {
             auto* w = com<QWidget>(o);
             // Only real windows show a title, so embedded widgets are passed over.
             return w && w->isWindow() ? w->windowTitle() : QString();
         },
         [](QObject* o, const QString& t) { com<QWidget>(o)->setWindowTitle(t); }},
        {kPlaceholder,
         [](QObject* o) -> QString {
             auto* e = com<QLineEdit>(o);
             return e ? e->placeholderText() : QString();
         },
         [](QObject* o, const QString& t) { com<QLineEdit>(o)->setPlaceholderText(t); }},
    };
    return a;
}

// The table of indexed texts. The count decides whether an object belongs to an entry; the getters
// and setters may only be called with an index below it, since the last cast in each is not
// checked.
const std::vector<AccesLlista>& llistes()
{
    static const std::vector<AccesLlista> l = {
        {kItems,
         [](QObject* o) {
             if (auto* c = com<QComboBox>(o)) return c->count();
             if (auto* t = com<QTabWidget>(o)) return t->count();
             if (auto* lw = com<QListWidget>(o)) return lw->count();
             return -1;
         },
         [](QObject* o, int i) -> QString {
             if (auto* c = com<QComboBox>(o)) return c->itemText(i);
             if (auto* t = com<QTabWidget>(o)) return t->tabText(i);
             return com<QListWidget>(o)->item(i)->text();
         },
         [](QObject* o, int i, const QString& s) {
             if (auto* c = com<QComboBox>(o)) c->setItemText(i, s);
             else if (auto* t = com<QTabWidget>(o)) t->setTabText(i, s);
             else com<QListWidget>(o)->item(i)->setText(s);
         }},
        {kHHeader,
         [](QObject* o) {
             if (auto* t = com<QTableWidget>(o)) return t->columnCount();
             if (auto* t = com<QTreeWidget>(o)) return t->headerItem() ? t->columnCount() : -1;
             return -1;
         },
         [](QObject* o, int i) -> QString {
             if (auto* t = com<QTableWidget>(o)) {
                 // A table column without a header item reads as empty and is skipped when
                 // setting; no item is created for it.
                 auto* it = t->horizontalHeaderItem(i);
                 return it ? it->text() : QString();
             }
             return com<QTreeWidget>(o)->headerItem()->text(i);
         },
         [](QObject* o, int i, const QString& s) {
             if (auto* t = com<QTableWidget>(o)) {
                 if (auto* it = t->horizontalHeaderItem(i))
                     it->setText(s);
             } else {
                 com<QTreeWidget>(o)->headerItem()->setText(i, s);
             }
         }},
    };
    return l;
}

// The design-time sources recorded for one object (a null text: none).
struct Registre {
    // A null string means nothing recorded, which is why aplica tests isNull rather than isEmpty.
    QString texts[kNumTexts];
    QStringList llistes[kNumLlistes];
};

// Objects loaded, and the sources of those with marked texts. Both forget an object
// when it is destroyed.
QSet<const QObject*>& carregats()
{
    static QSet<const QObject*> c;
    return c;
}
std::unordered_map<QObject*, Registre>& registres()
{
    static std::unordered_map<QObject*, Registre> r;
    return r;
}

// Records the marked texts of `o`.
void registra(QObject* o)
{
    // Must run while the object still shows its source texts: once translated, they would no
    // longer be found in the catalogue.
    Registre r;
    bool algun = false;
    for (const auto& a : accessos()) {
        const QString t = a.get(o);
        if (esTextMarcat(t)) {
            r.texts[a.slot] = t;
            algun = true;
        }
    }
    for (const auto& l : llistes()) {
        const int n = l.count(o);
        if (n <= 0)
            continue;
        QStringList fonts;
        bool alguna = false;
        for (int i = 0; i < n; ++i) {
            const QString t = l.get(o, i);
            const bool marcat = esTextMarcat(t);
            // Unmarked entries keep a null placeholder so that positions still match. A combo with
            // a marked first item and the unmarked "COM3" second gives a list of two, the second
            // null, and "COM3" is never touched.
            fonts << (marcat ? t : QString());
            alguna = alguna || marcat;
        }
        if (alguna) {
            r.llistes[l.slot] = fonts;
            algun = true;
        }
    }
    // Objects without any marked text get no entry, so a language change does not visit them.
    if (algun)
        registres()[o] = std::move(r);
}

// Shows the recorded texts of `o` in the current language.
void aplica(QObject* o, const Registre& r)
{
    for (const auto& a : accessos())
        if (!r.texts[a.slot].isNull())
            a.set(o, Tx::of(r.texts[a.slot]));
    for (const auto& l : llistes()) {
        const QStringList& fonts = r.llistes[l.slot];
        if (fonts.isEmpty())
            continue;
        // The list may have grown or shrunk since it was recorded. With 3 sources and 5 items now,
        // only the first 3 are set; with 2 items, the third source is ignored.
        const int n = std::min<int>(l.count(o), int(fonts.size()));
        for (int i = 0; i < n; ++i)
            if (!fonts[i].isNull())
                l.set(o, i, Tx::of(fonts[i]));
    }
}

// Functions that rebuild composed texts, grouped by the object whose lifetime they share.
std::map<QObject*, std::vector<std::function<void()>>>& generadors()
{
    static std::map<QObject*, std::vector<std::function<void()>>> g;
    return g;
}


} // namespace

// Decides whether a text is a program text or plain data, by looking it up in the English module.
// Blank texts never count. If that module cannot be loaded, nothing counts as marked and forms
// keep their texts as they are.
bool esTextMarcat(const QString& source)
{
    if (source.trimmed().isEmpty())
        return false;
    // The English module lists every marked text (the build checks that it does).
    static QTranslator* cataleg = [] {
        auto* t = new QTranslator;
        if (!t->load(QStringLiteral(":/i18n/korvel_en.qm"))) {
            delete t;
            return static_cast<QTranslator*>(nullptr);
        }
        return t;
    }();
    // QTranslator gives a null string for a source it does not hold. The catalogue is queried
    // directly and not installed, so it does not affect the language shown.
    return cataleg && !cataleg->translate("Tx", source.toUtf8().constData()).isNull();
}

void carregaFormulari(QWidget* root)
{
    if (!root)
        return;
    // Each object is loaded once: a later call only loads what was built since.
    QObjectList tots{root};
    tots += root->findChildren<QObject*>();
    for (QObject* o : tots) {
        // Layouts, timers and other helper objects carry no text to translate.
        if (!o->isWidgetType() && !qobject_cast<QAction*>(o))
            continue;
        if (carregats().contains(o))
            continue;
        carregats().insert(o);
        // The address may be reused by a later object, which would otherwise be taken for loaded
        // or receive the old texts. The pointer serves only as a key here and is not dereferenced.
        QObject::connect(o, &QObject::destroyed, [o] {
            carregats().remove(o);
            registres().erase(o);
        });
        registra(o);
        auto it = registres().find(o);
        if (it != registres().end())
            aplica(o, it->second);
    }
}

void recarregaFormularis()
{
    // Windows take the default locale when built; the ones built already take it now
    // (a popup calendar is a window of its own).
    for (QWidget* w : QApplication::allWidgets())
        if (w->isWindow() && w->locale() != QLocale())
            w->setLocale(QLocale());
    // Uses whichever translator is installed at this moment, so the new module has to be loaded
    // beforehand.
    for (auto& [o, r] : registres())
        aplica(o, r);
    // Texts built in code, after the plain ones so that they win.
    for (auto& [owner, fs] : generadors())
        for (auto& f : fs)
            f();
}

void textDeFormulari(QObject* owner, std::function<void()> apply)
{
    if (!owner || !apply)
        return;
    // Runs at once for the current language, then again on each reload, in the order registered
    // for that owner. Whatever the function refers to must live as long as the owner.
    apply();
    auto& g = generadors();
    // Checked before the entry is created below, so an owner with several functions gets one
    // cleanup connection, which drops them all.
    if (g.find(owner) == g.end())
        QObject::connect(owner, &QObject::destroyed, [owner] { generadors().erase(owner); });
    g[owner].push_back(std::move(apply));
}

} // namespace korvel
