/*
 * Maps each grid to its stored state: the shadow array, the check-cell flags and the changed-cell
 * marks, with the bound controls' edit marks held apart by object name. The switches on GridId tie
 * grids to named members, so a new grid needs a case in shadow, and one with check columns also
 * needs matching cases in flag and clearFlags. Changed-cell marks need no case, since the
 * constructor sizes them from the grid specifications. Flags, marks and shadows are independent:
 * clearing one leaves the others as they were.
 */
#include "config/ConfigData.h"

#include <algorithm>

namespace korvel {

ConfigData::ConfigData()
{
    // Sizes each mark table from its grid's columns and data rows. Until then a table is 0 by 0,
    // where reads give 0 and writes are lost.
    for (const GridSpec& g : gridSpecs())
        marks_[size_t(idx(g.id))] = Table2<quint8>(g.cols, g.dataRows(), 0);
}

Shadow* ConfigData::shadow(GridId id)
{
    // Shares one switch between both overloads. The const_cast is valid because this call comes
    // from a non-const object, so the member it points to is writable.
    return const_cast<Shadow*>(static_cast<const ConfigData*>(this)->shadow(id));
}

const Shadow* ConfigData::shadow(GridId id) const
{
    switch (id) {
    case GridId::SGOperadores: return &Operadores;
    case GridId::SGCra: return &ACra;
    case GridId::SGEntrades: return &Entrades;
    case GridId::SGEntradesOpc: return &EntradesOpc;
    case GridId::SGSortides: return &Sortides;
    case GridId::SGSortidesTemps: return &SortidesTemps;
    case GridId::SGSortidesEnt: return &SortidesEnt;
    case GridId::SGSortidesOpc: return &SortidesOpc2;
    case GridId::SGInici: return &AInici;
    case GridId::SGTest: return &ATest;
    case GridId::SGTamper: return &ATamper;
    case GridId::SGAlim: return &AAlim;
    case GridId::SGTestOpc: return &ATestOpc;
    case GridId::SGTamperOpc: return &ATamperOpc;
    case GridId::SGAlimOpc: return &AAlimOpc;
    case GridId::SGPerduaCOM: return &APerduaCOM;
    case GridId::SGCentralAgui: return &ACentral;
    case GridId::SGLlistatZonesAgui: return &ALlistatZones;
    case GridId::SGCentralBC600: return &ABC600;
    case GridId::SGBCApp: return &ABCApp;
    case GridId::SGBoto1: return &ABoto1;
    case GridId::SGBoto2: return &ABoto2;
    case GridId::SGBoto3: return &ABoto3;
    case GridId::SGBoto4: return &ABoto4;
    case GridId::SGTelefons: return &ATelefons;
    case GridId::SGUsuaris: return &AUsuaris;
    case GridId::SGCentralCofem: return &ACentralCofem;
    case GridId::SGCentralUrano: return &ACentralUrano;
    case GridId::SGCentralSyncro: return &ASyncro;
    case GridId::SGCentralAvenarBosch: return &AAvenarBosch;
    case GridId::SGCentralSupra: return &ACentralSupra;
    case GridId::SGCentralZafir: return &ACentralZafir;
    case GridId::SGCentralAD300: return &AAD300;
    case GridId::SGCentralID3000: return &AID3000;
    case GridId::SGCentralDetnovCCD: return &ACentralDetnovCCD;
    case GridId::SGCentralAD600: return &AAD600;
    case GridId::SGCentralCtec: return &ACtec;
    case GridId::SGCentralMA2000: return &AMA2000;
    case GridId::SGCentralJadeBird: return &ACentralJadeBird;
    case GridId::SGHistoric:
    case GridId::Count:
        break;
    }
    return nullptr;
}

int* ConfigData::flag(GridId id, int col, int row)
{
    if (!gridSpec(id).isCheck(col) || row < 1)
        return nullptr;
    // Both helpers test the range themselves and return nullptr outside it. Indexing straight away
    // would give the address of the container's scratch value, and a caller would take it for a
    // real flag.
    auto rowFlag = [row](RowFlags& f) -> int* { return row <= f.rows() ? &f[row] : nullptr; };
    auto cellFlag = [col, row](CellFlags& f) -> int* { return f.contains(col, row) ? &f(col, row) : nullptr; };
    switch (id) {
    case GridId::SGEntrades: return rowFlag(EntradesNO);
    case GridId::SGSortides: return cellFlag(SortidesOpc);
    case GridId::SGSortidesTemps: return rowFlag(SortidesTempsOpc);
    case GridId::SGSortidesEnt: return cellFlag(SortidesEntOpc);
    // A single int holds this flag, so just data row 1 has one.
    case GridId::SGTamper: return row == 1 ? &TamperNO : nullptr;
    case GridId::SGAlim: return row == 1 ? &AlimNO : nullptr;
    case GridId::SGBoto1: return rowFlag(ABoto1Opc);
    case GridId::SGBoto2: return rowFlag(ABoto2Opc);
    case GridId::SGBoto3: return rowFlag(ABoto3Opc);
    case GridId::SGBoto4: return rowFlag(ABoto4Opc);
    default: return nullptr;
    }
}

int ConfigData::flagValue(GridId id, int col, int row) const
{
    // The cast reuses the lookup in flag; nothing is written through the pointer. A cell without a
    // flag reads as 0, the same as one neither ticked nor changed.
    const int* f = const_cast<ConfigData*>(this)->flag(id, col, row);
    return f ? *f : 0;
}

void ConfigData::clearFlags(GridId id)
{
    switch (id) {
    case GridId::SGEntrades: EntradesNO.fill(0); break;
    case GridId::SGSortides: SortidesOpc.fill(0); break;
    case GridId::SGSortidesTemps: SortidesTempsOpc.fill(0); break;
    case GridId::SGSortidesEnt: SortidesEntOpc.fill(0); break;
    case GridId::SGTamper: TamperNO = 0; break;
    case GridId::SGAlim: AlimNO = 0; break;
    case GridId::SGBoto1: ABoto1Opc.fill(0); break;
    case GridId::SGBoto2: ABoto2Opc.fill(0); break;
    case GridId::SGBoto3: ABoto3Opc.fill(0); break;
    case GridId::SGBoto4: ABoto4Opc.fill(0); break;
    default: break;
    }
}

bool ConfigData::marked(GridId id, int col, int row) const
{
    return marks_[size_t(idx(id))](col, row) == kChangedMark;
}

void ConfigData::setMark(GridId id, int col, int row, bool on)
{
    marks_[size_t(idx(id))](col, row) = on ? kChangedMark : 0;
}

void ConfigData::clearMarks(GridId id)
{
    marks_[size_t(idx(id))].fill(0);
}

void ConfigData::clearRowMarks(GridId id, int row)
{
    Table2<quint8>& m = marks_[size_t(idx(id))];
    for (int c = 0; c < m.cols(); ++c)
        m(c, row) = 0;
}

bool ConfigData::anyMark(GridId id) const
{
    const Table2<quint8>& m = marks_[size_t(idx(id))];
    // Data rows count from 1, so the loop runs to rows() inclusive, while columns count from 0.
    for (int r = 1; r <= m.rows(); ++r)
        for (int c = 0; c < m.cols(); ++c)
            if (m(c, r) == kChangedMark)
                return true;
    return false;
}

MarcaEdicio ConfigData::editMark(const QString& control) const
{
    const auto it = editMarks_.find(control);
    return it == editMarks_.end() ? MarcaEdicio::Cap : it->second;
}

void ConfigData::setEditMark(const QString& control, MarcaEdicio m)
{
    // Cap is stored as a missing entry, which keeps the map down to controls that carry a mark.
    if (m == MarcaEdicio::Cap)
        editMarks_.erase(control);
    else if (!control.isEmpty())
        editMarks_[control] = m;
}

int ConfigData::editMarkCount(MarcaEdicio m) const
{
    // Asking for Cap gives 0, as setEditMark never stores it.
    return int(std::count_if(editMarks_.begin(), editMarks_.end(), [m](const auto& e) { return e.second == m; }));
}

} // namespace korvel
