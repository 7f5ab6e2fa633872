#include "monitor/PanelAdapter.h"

namespace korvel {

namespace {
struct Choice {
    const char* test;
    const char* model;
};

QString firstMatch(const QString& central, std::initializer_list<Choice> rows)
{
    for (const Choice& c : rows)
        if (central.contains(QLatin1String(c.test)))
            return QString::fromLatin1(c.model);
    return {};
}
} // namespace

QString modelPerRegistre(QChar kind, QChar classe, const QString& central)
{
    if (kind == u'A') {
        switch (classe.unicode()) {
        case u'1': return QStringLiteral("Portes");
        case u'2': return QStringLiteral("AESA");
        case u'3': return QStringLiteral("AEC5");
        case u'4': return central.contains(QLatin1String("BC600")) ? QStringLiteral("BC600") : QStringLiteral("BC216");
        case u'5':
            return central.contains(QLatin1String("Cofem-A")) ? QStringLiteral("CofemZafir") : QStringLiteral("Cofem");
        case u'6':
            return firstMatch(central, {{"Urano", "Urano"}, {"Komttech", "Komttech"}, {"Supra", "Supra"},
                                        {"CCD-100", "DetnovCCD"}});
        case u'7':
            return firstMatch(central, {{"Syncro", "Syncro"}, {"AD300", "AD300"}, {"ID3000", "ID3000"},
                                        {"AD600", "AD600"}, {"MA-2000", "MA2000"}, {"C-TecXFP", "Ctec"},
                                        {"JadeBird", "JadeBird"}});
        case u'8': return QStringLiteral("AvenarBosch");
        default: return {};
        }
    }
    if (kind == u'C') {
        switch (classe.unicode()) {
        case u'4': return central.contains(QLatin1String("BC600")) ? QStringLiteral("BC600") : QStringLiteral("BC216");
        case u'7':
            return firstMatch(central, {{"Syncro", "Syncro"}, {"AD300", "AD300"}, {"ID3000", "ID3000"},
                                        {"AD600", "AD600"}, {"MA-2000", "MA2000"}, {"JadeBird", "JadeBird"},
                                        {"C-TecXFP", "Ctec"}});
        default: return {};
        }
    }
    return {};
}

void PanelRegistry::add(std::unique_ptr<PanelAdapter> adapter)
{
    if (!adapter)
        return;
    all_.push_back(adapter.get());
    owned_.push_back(std::move(adapter));
}

void PanelRegistry::add(PanelAdapter* adapter)
{
    if (adapter)
        all_.push_back(adapter);
}

PanelAdapter* PanelRegistry::find(const QString& model) const
{
    if (model.isEmpty())
        return nullptr;
    for (PanelAdapter* a : all_)
        if (a->handles(model))
            return a;
    return nullptr;
}

void PanelRegistry::Inicialitza() const
{
    for (PanelAdapter* a : all_)
        a->Inicialitza();
}

} // namespace korvel
