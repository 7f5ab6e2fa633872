#pragma once
// The panel event lists the cloud keeps under a communicator's node:
// "Equipments/" + identifier + "/" + node + "/Events/" + kind, read as member text.
// Readers clear the cloud error first, read one or more lists, then end: a failed read
// has its error box shown once per outage (core/AvisLectura). Without a cloud account
// (no cloud configured, or no installer signed in) nothing is read and nothing is asked.
#include "monitor/panels/Panels.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace korvel {
struct Context;
}

namespace korvel::panels {

// The cloud nodes of the panel lists.
inline const QString kNodeSyncro = QStringLiteral("Syncro");
inline const QString kNodeBosch = QStringLiteral("Bosch");
inline const QString kNodeBC600 = QStringLiteral("BC600");

// Every double quote removed; with `simples` every single quote too.
QString senseCometes(const QString& text, bool simples = false);
// Records of a list: the text split at carriage returns (empty pieces kept).
QStringList registresLlista(const QString& text);

class PanelEventList {
public:
    // `read` is the cloud read (path in, member text out, failures in st.ErrorFirebase).
    using Read = std::function<QString(const QString& path)>;
    explicit PanelEventList(Context& ctx, Read read = {}, std::function<bool()> disponible = {});
    explicit PanelEventList(const PanelContext& pc) : PanelEventList(pc.ctx, pc.GetSynchRTDB, pc.nuvolDisponible) {}

    void setRead(Read read) { read_ = std::move(read); }
    bool hasRead() const { return bool(read_); }

    // Clears st.ErrorFirebase; a decode's reads begin.
    void comenca();
    // Whether the lists can be read at all (a cloud account is there to read them with).
    bool disponible() const { return !disponible_ || disponible_(); }
    // The path of a list; empty (and st.ErrorFirebase set) when the identifier may not be
    // used as one path segment.
    QString cami(const QString& node, const QString& kind);
    // The member text of a list, with every double quote removed. Empty when the read fails
    // (st.ErrorFirebase tells why), when no cloud read is wired or no account is there.
    QString llegeix(const QString& node, const QString& kind);
    // The same, telling a failed read (nullopt) from an empty list; an earlier failure of
    // this reader stays in st.ErrorFirebase.
    std::optional<QString> intenta(const QString& node, const QString& kind);
    // The reads of a decode are over: true when a read had failed. A decode with a failed
    // read reports it (its box), one whose reads all succeeded ends an outage.
    bool acaba();
    // Without an account: `area` (a plain or rich text display) gets the line telling that
    // the event texts need it, and true (the caller lists nothing). Called once where a
    // decode would begin listing.
    bool senseCompte(QWidget* area) const;
    // A live notice of the AD300, AD600 and C-Tec panels: the category count line read
    // again from the cloud (its error box shown); empty when the read failed.
    QString rellegeixComptadors();

private:
    std::optional<QString> llegeixUna(const QString& node, const QString& kind);

    Context& ctx_;
    Read read_;
    std::function<bool()> disponible_;
    bool llegides_ = false;   // a read of this decode succeeded
};

// The line of a list area when the lists cannot be read without the cloud account.
QString avisSenseCompte();

} // namespace korvel::panels
