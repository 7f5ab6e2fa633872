#pragma once
// An adapter whose decodes run one at a time through its gate: the panel state lines, the
// event notices and the cloud list reader named after it ("AgafaEventsCtec").
#include "monitor/PanelAdapter.h"
#include "monitor/panels/NoticeGate.h"
#include "monitor/panels/PanelEventList.h"
#include <QString>

namespace korvel::panels {

class GatedPanel : public PanelAdapter {
public:
    bool AgafaEvents(const QString& op, const QString& kind, const QString&) override
    {
        if (op != agafa_)
            return false;
        gate_.run([this, kind] { Agafa(kind); });
        return true;
    }
    void Info_Central(const QString&, const QString& line) override
    {
        gate_.run([this, line] { Info(line); });
    }
    void Event_Central(const QString&, const QString& notice) override
    {
        gate_.run([this, notice] { Event(notice); });
    }

protected:
    explicit GatedPanel(QString agafa) : agafa_(std::move(agafa)) {}

    virtual void Agafa(const QString& kind) = 0;       // a cloud list to the replica's screen
    virtual void Info(const QString& line) = 0;        // a panel state line
    virtual void Event(const QString& notice) = 0;     // a live event notice

    // A notice to a replica that shows counts only: the counts read again from `llista`
    // and shown as a state line, when notices of `model` are acted on.
    void recompta(const State& st, PanelEventList& llista, const QString& model)
    {
        if (!avisPermes(st, model))
            return;
        if (const QString linia = llista.rellegeixComptadors(); !linia.isEmpty())
            Info(linia);
    }

    DecodeGate gate_;

private:
    QString agafa_;
};

} // namespace korvel::panels
