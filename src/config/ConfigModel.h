#pragma once
// The configuration model the engines share: the parameter and info lists, the bound
// controls and the shadow arrays. One instance, owned by the main window.
#include "config/Binding.h"
#include "config/ConfigData.h"
#include "config/ParamModel.h"

class QWidget;

namespace korvel {

struct ConfigModel {
    LlistaNomValor Llista_Param;
    LlistaNomValor Llista_DefInfo;
    Punters punters;
    ConfigData data;
    QWidget* pagina = nullptr;      // page panel being read by a page read, or none
};

} // namespace korvel
