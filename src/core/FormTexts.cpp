/*
 * Translates the fixed texts of a form in place, and can do it again when the language changes.
 * carregaFormulari walks a widget tree; for each object not yet loaded, registra stores the
 * Spanish sources as dynamic properties and aplica shows their translation. recarregaFormularis
 * works from those stored sources, since the text on screen may already be a translation. Texts
 * composed in code go through textDeFormulari instead, which keeps functions per owner to run
 * again. Two tables of accessors let the same loops serve the different kinds of widget.
 */
#include "core/FormTexts.h"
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
#include <vector>

namespace korvel {

namespace {

// Dynamic properties holding the Spanish sources of an object's design-time texts.
constexpr const char* kText = "_formText";
constexpr const char* kTip = "_formTip";
constexpr const char* kTitle = "_formTitle";
constexpr const char* kPlaceholder = "_formPlaceholder";
constexpr const char* kItems = "_formItems";      // combo, list and tab captions
constexpr const char* kHHeader = "_formHHeader";
constexpr const char* kVHeader = "_formVHeader";
constexpr const char* kLoaded = "_formLoaded";

// One text of an object: how to read it and how to set it.
struct Acces {
    // Name of the dynamic property that holds the Spanish source. It also tells registra that this
    // text is already recorded.
    const char* prop;
    std::function<QString(QObject*)> get;
    std::function<void(QObject*, const QString&)> set;
};

// A list of texts of an object (items, tabs, headers).
struct AccesLlista {
    const char* prop;
    // Zero or less makes registra skip the list, so get and set are reached only for objects of
    // the right kind and can cast without a check.
    std::function<int(QObject*)> count;   // -1: not this kind of object
    std::function<QString(QObject*, int)> get;
    std::function<void(QObject*, int, const QString&)> set;
};

// Gives null when the object is not a W, which is how the accessors below try one class after
// another.
template <class W>
W* com(QObject* o) { return qobject_cast<W*>(o); }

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
             // QAction makes up a tooltip from its text when none was set. One equal to the text
             // therefore counts as no tooltip, or the derived value would be recorded as a source
             // of its own.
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
             // Only top-level windows count; an empty result is never a marked text, so for other
             // objects nothing is recorded and the unchecked cast in the setter is not reached.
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
                 // A column has no header item until one is set, so null is normal here and reads
                 // as an empty text.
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
        {kVHeader,
         [](QObject* o) {
             auto* t = com<QTableWidget>(o);
             return t ? t->rowCount() : -1;
         },
         [](QObject* o, int i) -> QString {
             auto* it = com<QTableWidget>(o)->verticalHeaderItem(i);
             return it ? it->text() : QString();
         },
         [](QObject* o, int i, const QString& s) {
             if (auto* it = com<QTableWidget>(o)->verticalHeaderItem(i))
                 it->setText(s);
         }},
    };
    return l;
}

// Records the marked texts of `o` not recorded yet.
void registra(QObject* o)
{
    for (const auto& a : accessos()) {
        // The first recording stands. After aplica the object shows a translation, which must not
        // replace the Spanish source.
        if (o->property(a.prop).isValid())
            continue;
        const QString t = a.get(o);
        if (esTextMarcat(t))
            o->setProperty(a.prop, t);
    }
    for (const auto& l : llistes()) {
        if (o->property(l.prop).isValid())
            continue;
        const int n = l.count(o);
        if (n <= 0)
            continue;
        QStringList fonts;
        bool alguna = false;
        for (int i = 0; i < n; ++i) {
            const QString t = l.get(o, i);
            const bool marcat = esTextMarcat(t);
            // A null string holds the place of an unmarked entry, so that positions in the stored
            // list match those in the widget. With only the second of three items marked, the list
            // is null, source, null.
            fonts << (marcat ? t : QString());
            alguna = alguna || marcat;
        }
        // A list without a single marked entry is not stored, so lists filled with data are left
        // alone.
        if (alguna)
            o->setProperty(l.prop, fonts);
    }
}

// Shows the recorded texts of `o` in the current language.
void aplica(QObject* o)
{
    for (const auto& a : accessos()) {
        const QVariant v = o->property(a.prop);
        // Only recorded texts are set; anything else on the object keeps the value the program
        // gave it.
        if (v.isValid())
            a.set(o, Tx::of(v.toString()));
    }
    for (const auto& l : llistes()) {
        const QVariant v = o->property(l.prop);
        if (!v.isValid())
            continue;
        const QStringList fonts = v.toStringList();
        // The widget may have gained or lost entries since it was recorded. With 5 sources and 3
        // items left only 3 are set, and entries added beyond the stored list are not touched.
        const int n = std::min<int>(l.count(o), int(fonts.size()));
        for (int i = 0; i < n; ++i)
            if (!fonts[i].isNull())
                l.set(o, i, Tx::of(fonts[i]));
    }
}

// Functions that rebuild composed texts, grouped by the object whose life they depend on.
// recarregaFormularis calls them while walking this map, so they must not register more texts or
// destroy an owner.
std::map<QObject*, std::vector<std::function<void()>>>& generadors()
{
    static std::map<QObject*, std::vector<std::function<void()>>> g;
    return g;
}


} // namespace

bool esTextMarcat(const QString& source)
{
    // Blank texts are turned away before the catalogue is loaded or searched.
    if (source.trimmed().isEmpty())
        return false;
    // The English module lists every marked text (the build checks that it does).
    static QTranslator* cataleg = [] {
        // Loaded on the first call and kept for the rest of the run. If loading fails the pointer
        // stays null, the load is not tried again and no text counts as marked.
        auto* t = new QTranslator;
        if (!t->load(QStringLiteral(":/i18n/korvel_en.qm"))) {
            delete t;
            return static_cast<QTranslator*>(nullptr);
        }
        return t;
    }();
    // translate returns a null string for a source the catalogue does not list, so the test is for
    // null and not for a text that differs from the source.
    return cataleg && !cataleg->translate("Tx", source.toUtf8().constData()).isNull();
}

void carregaFormulari(QWidget* root)
{
    if (!root)
        return;
    // Each object is loaded once: a later call only loads what was built since.
    QObjectList tots{root};
    // findChildren searches all levels below root but leaves out root itself, which is why the
    // list starts with it.
    tots += root->findChildren<QObject*>();
    for (QObject* o : tots) {
        if (o->property(kLoaded).toBool())
            continue;
        // Set even when the object has no marked text. Items added to it after this point are not
        // picked up by a later call.
        o->setProperty(kLoaded, true);
        registra(o);
        aplica(o);
    }
}

void recarregaFormularis()
{
    // allWidgets includes hidden and parentless widgets. Actions are not widgets, so they are
    // reached through the widgets they are attached to; one attached to two widgets is just set
    // twice to the same text.
    for (QWidget* w : QApplication::allWidgets()) {
        aplica(w);
        for (QAction* a : w->actions())
            aplica(a);
    }
    // Texts built in code, after the plain ones so that they win.
    for (auto& [owner, fs] : generadors())
        for (auto& f : fs)
            f();
}

void textDeFormulari(QObject* owner, std::function<void()> apply)
{
    if (!owner || !apply)
        return;
    // Run at once, so the text is there without waiting for a language change.
    apply();
    auto& g = generadors();
    // Connected only for the owner's first function, since one erase drops its whole list. Without
    // it the next language change would call functions that hold a pointer to a deleted object.
    // Whatever else a function captures must live as long as the owner.
    if (g.find(owner) == g.end())
        QObject::connect(owner, &QObject::destroyed, [owner] { generadors().erase(owner); });
    g[owner].push_back(std::move(apply));
}

} // namespace korvel
