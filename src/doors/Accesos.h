#pragma once
// The cloud lists of the "Accesos" page: the telephones that may open the doors
// (SGTelefons, shadow ATelefons) and the app users with their door buttons (SGUsuaris,
// shadow AUsuaris). Read from and written to the cloud; the telephones also to and from a
// comma list file. Grid editing: marks, ticks, the key filter, the in-cell door list and
// the header sort.
#include <QObject>
#include <functional>
#include <QString>
#include <QStringList>

class QComboBox;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

namespace korvel {

struct Context;
struct ConfigData;
class CloudRecords;

class Accesos : public QObject {
    Q_OBJECT
public:
    Accesos(Context& ctx, CloudRecords& records, QWidget* root, ConfigData& data);

    // Buttons and grid events.
    void wire();
    void BBLlegirTelClick();
    void BBGuardarTelClick();
    void BBEliminarTelClick();
    void BBImportarTelClick();
    void BBExportarTelClick();
    void BBLlegirUsuarisClick();
    void BbGuardarUsuarisClick();
    void BBEliminarUsuarisClick();

    void Llegir_Telefons();
    void LLegir_Usuaris();
    bool ActualitzaTelefons(const QString& telefon, const QString& nom, const QString& habilitat, const QString& boto,
                            QString& error);
    bool EsborraTelefons(const QString& telefon, QString& error);
    // 1 written, 0 failed, -1 "Este email no existe" (already shown).
    int ActualitzaUsuaris(const QString& uid, const QString& habilitat, const QString& botons, const QString& email,
                          QString& error);
    bool EsborraUsuaris(const QString& uid, QString& error);

    // Grid behaviour.
    void SGTelefonsKeyPress(int col, QString& text);   // filters the telephone column
    void SGTelefonsMouseDown(int col, int row);
    void SGUsuarisMouseDown(int col, int row);
    void SGTelefonsSelectCell(int col, int row);
    void SGTelefonsTopLeftChanged();
    void CBSGTelefonsChange();
    void SortStringGrid(int col);
    void SortStringGridUsuaris(int col);
    void headerClick(QTableWidget* grid, int x);

    QTableWidget* telefons() const;
    QTableWidget* usuaris() const;

signals:
    // The app users' rights changed: the door panel must be laid out again.
    void usuarisCanviats();

private:
    int finalLlista(QTableWidget* g) const;   // rows 1.. before the first with cols 1 and 2 empty
    bool difereix(QTableWidget* g, int row, std::initializer_list<int> cols) const;
    void celaCanviada(QTableWidget* g, const QTableWidgetItem* it);
    void ordena(QTableWidget* g, int col);
    void informaFallides(const QString& prefix, const QStringList& files);
    // Runs `opera` on the rows `tria` picks, under the wait cursor, and reports after
    // `prefix` the rows it failed on (named by `nom`). False without a list or an identifier.
    bool recorreLlista(QTableWidget* g, const std::function<bool(int)>& tria, const std::function<bool(int)>& opera,
                       const std::function<QString(int)>& nom, const QString& prefix);
    bool teIdent() const;
    QComboBox* combo() const;

    Context& ctx_;
    CloudRecords& rec_;
    QWidget* root_;
    ConfigData& data_;
    int filaCombo_ = 0, colCombo_ = 0;
};

} // namespace korvel
