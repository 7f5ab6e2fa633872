#pragma once
// The panel event lists the cloud keeps under a communicator's node:
// "Equipments/" + identifier + "/" + node + "/Events/" + kind, read as member text.
// Readers clear the cloud error first, read one or more lists, then show the error box
// when a read failed.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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
    explicit PanelEventList(Context& ctx, Read read = {});

    void setRead(Read read) { read_ = std::move(read); }
    bool hasRead() const { return bool(read_); }

    // Clears st.ErrorFirebase.
    void comenca();
    // The path of a list; empty (and st.ErrorFirebase set) when the identifier may not be
    // used as one path segment.
    QString cami(const QString& node, const QString& kind);
    // The member text of a list, with every double quote removed. Empty when the read fails
    // (st.ErrorFirebase tells why) or when no cloud read is wired.
    QString llegeix(const QString& node, const QString& kind);
    // The same, telling a failed read (nullopt) from an empty list; an earlier failure of
    // this reader stays in st.ErrorFirebase.
    std::optional<QString> intenta(const QString& node, const QString& kind);
    // Shows the "ERROR" box when st.ErrorFirebase is set; true when a read had failed.
    // While one such box is open, another failure shows none.
    bool acaba();
    // A live notice of the AD300, AD600 and C-Tec panels: the category count line read
    // again from the cloud (its error box shown); empty when the read failed.
    QString rellegeixComptadors();

private:
    Context& ctx_;
    Read read_;
};

// The error box of a failed list read: "ERROR", the cloud error, a carriage return and
// "Compruebe la conexión a internet", one button, closed after 8 s.
void mostraErrorLlista(const QString& errorFirebase);

} // namespace korvel::panels
