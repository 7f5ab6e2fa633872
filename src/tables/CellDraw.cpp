/*
 * Decides how one grid cell looks from plain values, without touching a widget. The steps run from
 * general to specific and share one result, so a later fill replaces an earlier one: modified red
 * first, then the row-group colour, the event-type colour and the check box fill. Grids without an
 * editor spec keep the default look.
 */
#include "tables/CellDraw.h"
#include "config/ConfigData.h"
#include "tables/EditorSpecs.h"

#include <QGuiApplication>
#include <QPalette>

namespace korvel::tables {

QColor colorFinestra()
{
    return QGuiApplication::palette().color(QPalette::Base);
}

DibuixCella decideixCella(const EntradaCella& e)
{
    DibuixCella d;
    const EditorSpec* es = editorSpec(e.id);
    if (!es)
        return d;
    const GridSpec& g = gridSpec(e.id);
    const QColor vermell(0xFF, 0, 0);
    // With no link, or while busy, a difference from the shadow array does not turn the cell red.
    const bool compara = e.circuit && !e.ocupat;

    if (es->dibuixPropi) {   // SGOperadoresDrawCell
        d.desplacament = 1;
        if (e.ocupat || e.row == 0 || (!e.circuit && !e.titol))
            return d;
        if (e.text != e.ombra) {
            d.fons = vermell;
            d.vermell = true;
        } else {
            d.fons = colorFinestra();
        }
        return d;
    }
    if (e.row == 0) {
        d.alineacio = alineacio(es->alinCap, e.col);
        return d;
    }
    d.alineacio = alineacio(es->alinDades, e.col);
    if (compara && esComparada(*es, g, e.col) && e.text != e.ombra) {
        d.fons = vermell;
        d.vermell = true;
    }
    if (e.col == 0) {
        const QColor grup = colorGrup(*es, e.row);
        if (grup.isValid())
            d.fons = grup;
    }
    if (es->colorsAD300 && (e.col == 1 || e.col == 6)) {
        const QColor c = colorAD300(e.codi);
        if (c.isValid())
            d.fons = c;
    }
    // These cells ignore compara: text "1" against shadow "0" is ticked and red even without a
    // link.
    if (es->casellesText.contains(e.col)) {
        d.casella = true;
        d.marcada = e.text == QLatin1String("1");
        d.vermell = e.text != e.ombra;
        d.fons = d.vermell ? vermell : colorFinestra();
        return d;
    }
    if (g.isCheck(e.col)) {
        d.casella = true;
        // The sign is tested first because -1 has every bit set and would pass both flag masks.
        d.marcada = e.flag >= 0 && (e.flag & kFlagTicked);
        if (compara && e.flag >= 0 && (e.flag & kFlagChanged)) {
            d.fons = vermell;
            d.vermell = true;
        } else if (compara && e.id == GridId::SGEntrades) {
            d.fons = colorFinestra();
            d.vermell = false;
        }
    }
    return d;
}

} // namespace korvel::tables
