#pragma once
// The configuration tables' editors, files and erases, wired as one: what the main
// window creates after the write engine.
#include "tables/GridEditors.h"
#include "tables/TableFiles.h"
#include "tables/TemplateLoader.h"
#include <memory>

namespace korvel {
class ConfigReader;
class ConfigWriter;
struct ConfigModel;
}

namespace korvel::tables {

class Tables {
public:
    Tables(Context& ctx, QWidget* root, ConfigModel& model, ConfigReader& reader, ConfigWriter& writer);
    void wire();

    GridEditors& editors() { return editors_; }
    TableFiles& files() { return files_; }
    Plantilles& plantilles() { return plantilles_; }
    // Reply lines holding ":Erased" or ":Protect" (from the reply dispatcher).
    void respostaDispositiu(const QString& linia) { files_.respostaDispositiu(linia); }

private:
    GridEditors editors_;
    TableFiles files_;
    Plantilles plantilles_;
};

} // namespace korvel::tables
