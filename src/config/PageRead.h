#pragma once
// The page read ("Leer" of the programming view): only the active tab is read. The
// child controls of the tab's page panel are asked for one by one (single reads), a
// child panel holding a table starts a table read in dump mode, and TimerLlegir drives
// the exchange.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>

class QWidget;

namespace korvel {

struct Context;
struct ConfigModel;
class ConfigReader;

// The child controls of a panel in the order the page read walks them: first the
// labels (controls without a window of their own), then the others, each group in the
// order they were placed.
QList<QWidget*> fillsPerLectura(const QWidget* panell);

// Whether a reply line is the one awaited for `espero` ("+0102", "+9xxx", "+85xx").
bool respostaEsperada(const QString& linia, const QString& espero);

// The table read a grid of a child panel starts: the first two characters of its wire
// id and "xx" for the Aguilera table, else its first character and "xxx".
QString peticioTaula(const QString& nomGraella, int numero);

class PageRead {
public:
    PageRead(Context& ctx, QWidget* root, ConfigModel& model, ConfigReader& reader);
    ~PageRead();
    PageRead(const PageRead&) = delete;
    PageRead& operator=(const PageRead&) = delete;

    // Sets TimerLlegir's handler, connects BBLlegirPag (page read requests of the session
    // are wired by the app).
    // The reader's idle (on the screen reset) also ends a page read.
    void wire();

    void BBLlegirPagClick();
    void TimerLlegirTimer();
    // Context object of the connections made to this page read.
    QObject* vida() { return &vida_; }

private:
    void buidaPagina(const QString& pestanya);
    void prenResposta(QWidget* c, const QString& valor);
    void finalitza();
    void avorta();
    void demana(const QString& id);
    QWidget* w(const char* nom) const;

    Context& ctx_;
    QWidget* root_;
    ConfigModel& model_;
    ConfigReader& reader_;
    std::shared_ptr<int> viu_;
    QObject vida_;                     // receiver of the connections made to this page read
    bool wired_ = false;
    QList<QPointer<QWidget>> fills_;   // children of the page being read
    int nsubcomponent_ = 0;
};

} // namespace korvel
