#pragma once
// The editing behaviour of every configuration grid, driven by the grid descriptions and
// their editor facts: the cell delegate (drawing and the in-place editor with its key
// filter), the check-column ticks, the cell combos, the stopped mouse wheel and the
// owner-drawn time-zone list CBHora.
#include "config/ConfigData.h"
#include "config/GridTables.h"
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QComboBox;
class QTableWidget;
class QWidget;

namespace korvel {
struct Context;
}

namespace korvel::tables {

class GridEditors : public QObject {
    Q_OBJECT
public:
    // recompta: the write engine's count of the marks into st.ncampsModificats.
    GridEditors(Context& ctx, QWidget* root, ConfigData& data, std::function<void()> recompta);
    ~GridEditors() override;

    // Installs the editors on every grid found under root (by objectName).
    void wire();

    // The handlers, for the grids' events (and tests).
    void StringGridOpcKeyPress(QTableWidget* grid, char16_t key);   // every filter, by grid
    void MouseDown(QTableWidget* grid, int col, int row, Qt::MouseButton button);
    void SelectCell(QTableWidget* grid, int col, int row);
    void ComboChange(QComboBox* combo, const QString& text);
    void OneCellClick(QTableWidget* grid);                        // SGCraClick, SGBCAppClick
    void CBHoraChange();

    // The cell combo of a grid (nullptr when it has none).
    QComboBox* comboDe(GridId id) const;
    void amagaCombo(GridId id);

    Context& ctx() const { return ctx_; }
    ConfigData& data() const { return data_; }
    bool ocupat() const;
    void recompta() { if (recompta_) recompta_(); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    class Delegate;
    void mostraCombo(QTableWidget* grid, GridId id, int col, int row, bool preselecciona);
    void alineaCapcaleres(QTableWidget* grid, GridId id);
    void wireCBHora();

    Context& ctx_;
    QWidget* root_;
    ConfigData& data_;
    std::function<void()> recompta_;
    bool wired_ = false;
    QPointer<QComboBox> comboGrid_[kGridCount];
    QPointer<QTableWidget> grids_[kGridCount];
};

} // namespace korvel::tables
