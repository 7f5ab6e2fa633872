#pragma once
// What the configuration holds beside its controls: the shadow arrays (the values
// last read from or confirmed by the communicator), the row and cell flags of the check
// columns (bit 0 ticked, bit 1 changed by the user), the changed-cell marks that
// imports and templates leave so that a row is written even where it equals its
// shadow, and the edit marks of the bound controls. One instance, owned by the main
// window and passed by reference.
#include "config/GridTables.h"
#include <QString>
#include <array>
#include <map>
#include <vector>

namespace korvel {

// Columns x rows, rows counted from 1 (single-row tables use row 1). Access outside
// the array reads the default value and writes go nowhere.
template <class T>
class Table2 {
public:
    Table2() = default;
    Table2(int cols, int rows, const T& init = T()) : cols_(cols), rows_(rows), v_(size_t(cols) * rows, init) {}

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    bool contains(int col, int row) const { return col >= 0 && col < cols_ && row >= 1 && row <= rows_; }

    T& operator()(int col, int row)
    {
        if (!contains(col, row)) {
            scratch_ = T();
            return scratch_;
        }
        return v_[size_t(row - 1) * cols_ + col];
    }
    const T& operator()(int col, int row) const
    {
        static const T none{};
        return contains(col, row) ? v_[size_t(row - 1) * cols_ + col] : none;
    }
    void fill(const T& value) { std::fill(v_.begin(), v_.end(), value); }

private:
    int cols_ = 0, rows_ = 0;
    std::vector<T> v_;
    T scratch_{};
};

// Flags of one check column, rows from 1.
class RowFlags {
public:
    explicit RowFlags(int rows = 0) : v_(size_t(rows) + 1, 0) {}
    int rows() const { return int(v_.size()) - 1; }
    int& operator[](int row)
    {
        if (row < 1 || row > rows()) {
            scratch_ = 0;
            return scratch_;
        }
        return v_[size_t(row)];
    }
    int operator[](int row) const { return (row < 1 || row > rows()) ? 0 : v_[size_t(row)]; }
    void fill(int value) { std::fill(v_.begin(), v_.end(), value); }

private:
    std::vector<int> v_;
    int scratch_ = 0;
};

using Shadow = Table2<QString>;
using CellFlags = Table2<int>;

constexpr int kFlagTicked = 1;      // bit 0: ticked
constexpr int kFlagChanged = 2;     // bit 1: changed by the user since read or written
constexpr quint8 kChangedMark = 255;

// The edit mark of a bound control: modified (changed by the user, or a table replaced
// by an import or a template) or refused by the communicator at the last write.
enum class MarcaEdicio { Cap, Modificat, Refusat };

struct ConfigData {
    ConfigData();

    // Shadow arrays, columns x rows from 1.
    Shadow Operadores{4, 20};
    Shadow ACra{4, 1};
    Shadow Entrades{5, 16};
    Shadow EntradesOpc{5, 16};
    Shadow Sortides{11, 4};
    Shadow SortidesTemps{6, 4};
    Shadow SortidesEnt{18, 4};
    Shadow SortidesOpc2{6, 4};
    Shadow AInici{5, 1};
    Shadow ATest{3, 1};
    Shadow ATamper{6, 1};
    Shadow AAlim{6, 1};
    Shadow ATestOpc{5, 1};
    Shadow ATamperOpc{5, 1};
    Shadow AAlimOpc{5, 1};
    Shadow APerduaCOM{6, 6};
    Shadow ACentral{6, 9};
    Shadow ALlistatZones{3, 1024};
    Shadow ABC600{7, 300};
    Shadow ABCApp{4, 1};
    Shadow ABoto1{5, 4}, ABoto2{5, 4}, ABoto3{5, 4}, ABoto4{5, 4};
    Shadow ATelefons{5, 1024};
    Shadow AUsuaris{6, 1024};
    Shadow ACentralCofem{6, 29};
    Shadow ACentralUrano{6, 15};
    Shadow ASyncro{7, 300};
    Shadow AAvenarBosch{8, 300};
    Shadow AID3000{8, 300};
    Shadow AMA2000{8, 300};
    Shadow AAD300{7, 49};
    Shadow ACentralSupra{7, 64};
    Shadow ACentralZafir{7, 64};
    Shadow ACentralDetnovCCD{7, 64};
    Shadow ACentralJadeBird{7, 64};
    Shadow AAD600{7, 75};
    Shadow ACtec{7, 75};

    // Flags of the check columns.
    RowFlags EntradesNO{16};            // inputs, column 4
    CellFlags SortidesOpc{11, 4};       // outputs trigger table, every cell
    RowFlags SortidesTempsOpc{4};       // output times, column 5
    CellFlags SortidesEntOpc{18, 4};    // outputs by inputs, every cell
    int TamperNO = 0;                   // tamper, column 5
    int AlimNO = 0;                     // power, column 5
    RowFlags ABoto1Opc{4}, ABoto2Opc{4}, ABoto3Opc{4}, ABoto4Opc{4};   // door buttons, column 1

    // The shadow array of a grid (nullptr for the history grid).
    Shadow* shadow(GridId id);
    const Shadow* shadow(GridId id) const;

    // The flag of a check cell (data row from 1); nullptr when the cell has none.
    int* flag(GridId id, int col, int row);
    int flagValue(GridId id, int col, int row) const;
    // Every flag of the grid's table to 0.
    void clearFlags(GridId id);

    // Changed-cell marks, by the grid's columns and data rows.
    bool marked(GridId id, int col, int row) const;
    void setMark(GridId id, int col, int row, bool on = true);
    void clearMarks(GridId id);
    void clearRowMarks(GridId id, int row);
    bool anyMark(GridId id) const;

    // Edit marks of the bound controls, by the control's objectName. An empty name holds
    // no mark: setting one there does nothing.
    MarcaEdicio editMark(const QString& control) const;
    void setEditMark(const QString& control, MarcaEdicio m);
    int editMarkCount(MarcaEdicio m) const;

private:
    std::array<Table2<quint8>, kGridCount> marks_;
    std::map<QString, MarcaEdicio> editMarks_;   // no entry: MarcaEdicio::Cap
};

} // namespace korvel
