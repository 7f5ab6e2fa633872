#pragma once
// The programming view PProgramacio: the page control PCProgramacio with one tab
// sheet per page, each holding its page panel with the bound configuration
// controls, the grids, the cell combos and the table buttons, and the page buttons
// "Leer" (BBLlegirPag) and "Programar" (BBGravarPag). Behaviour lives elsewhere;
// everything here is found by objectName.
#include <QString>
#include <QStringList>
#include <QWidget>

class QPushButton;
class QTabWidget;

namespace korvel {

class ProgramacioView : public QWidget {
    Q_OBJECT
public:
    explicit ProgramacioView(QWidget* parent = nullptr);

    QTabWidget* PCProgramacio() const { return tabs_; }
    QPushButton* BBLlegirPag() const { return llegirPag_; }
    QPushButton* BBGravarPag() const { return gravarPag_; }

    // A tab sheet of PCProgramacio by name ("TSConfiguracio"), or nullptr.
    QWidget* tabSheet(const QString& nom) const;
    // The page panel of a tab sheet ("TSConfiguracio" -> PConfig), or nullptr.
    QWidget* pagina(const QString& tabSheetNom) const;

    // Tab sheet names in tab order: the three common pages, the door page, then one
    // page per fire-panel model.
    static const QStringList& nomsPestanyes();
    // Page panel name of a tab sheet ("TSCentralAD600" -> "PCentralAD600").
    static QString nomPagina(const QString& tabSheet);

    // What reloading the window layout does to the bound controls: their design
    // mnemonics and design-time Tags come back.
    void restauraDisseny();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeButtons();

    QTabWidget* tabs_ = nullptr;
    QPushButton* llegirPag_ = nullptr;
    QPushButton* gravarPag_ = nullptr;
};

// Whether a tab sheet of a page control has its tab shown (hidden tabs cannot be
// chosen). A widget that is not a tab sheet counts as not shown.
bool TabVisible(const QWidget* tabSheet);
void setTabVisible(QWidget* tabSheet, bool visible);

} // namespace korvel
