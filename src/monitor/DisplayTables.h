#pragma once
// The display tables of the panel status views as the monitor walks them: which control
// sits in which slot of which table, and in which view it lives. They are read from the
// binding's one description (config/Binding.h, taulaDissenyDisplay). The LED painter and
// the panel adapters find the controls by these names.
#include "config/Binding.h"
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace korvel {

struct DisplayTable {
    QString name;        // "PunterLedZones"
    int base = 0;        // first filled slot: 0 or 1
    int capacity = 0;    // slots of the table
    QStringList names;   // controls from slot `base` on
    QString view;        // panel status view holding them
    DisplayKind kind = DisplayKind::Led;
};

struct SingleLed {
    QString name;
    QString view;
};

// Every display table, in the order of the window's binding.
const std::vector<DisplayTable>& displayTables();
const DisplayTable* displayTable(const QString& name);

// LED shapes outside any table (those the painter paints and those the reset colours).
const std::vector<SingleLed>& singleLeds();

// Creates, inside each panel status view found under root, the display controls it
// lacks (LED shapes, zone pictures, zone numbers, counters), hidden where the views
// start hidden, laid out in plain rows; the panel adapters place them on their
// replicas. Controls that already exist are left alone.
void creaControlsEstat(QWidget* root);

} // namespace korvel
