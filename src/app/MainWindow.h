#pragma once
// The main window: builds the shell (menus, status bar, link panels, screen area) and
// wires the engines and screens together. The engines live in their own classes.
#include "config/ConfigModel.h"
#include "core/Context.h"
#include <QMainWindow>
#include <QPair>
#include <QVector>
#include <memory>

class QAction;
#include <QComboBox>
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QSettings;
class QStatusBar;

namespace korvel {

// The port list: it reports its drop-down before showing it.
class PortCombo : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> onDropDown;
    void showPopup() override
    {
        if (onDropDown)
            onDropDown();
        QComboBox::showPopup();
    }
};

class ReplyDispatcher;
class PanelOrders;
class Telecontrol;
class SerialLink;
class LinkSupervisor;
class LinkScreens;
class MqttLink;
class ConfigWriter;
class ConfigReader;
class EditMarks;
class PageRead;
class ProgramacioView;
class StatusPage;
class StatusParser;
class LedPainter;
class PanelRegistry;
namespace tables {
class Tables;
}
class UpdateRelay;
class UpdateScreen;
class CloudGate;
class MapScreen;
class InstallacionsScreen;
class InstantaniaEquip;
class HistoricScreen;
class Portes;
class Accesos;
class TFAjuda;

class TFPrincipalKorvelES : public QMainWindow {
    Q_OBJECT
public:
    explicit TFPrincipalKorvelES(QWidget* parent = nullptr);
    ~TFPrincipalKorvelES() override;

    Context& ctx() { return ctx_; }
    SerialLink& serial() { return *serial_; }
    LinkSupervisor& supervisor() { return *supervisor_; }
    MqttLink& mqtt() { return *mqtt_; }
    ConfigReader& reader() { return *reader_; }
    EditMarks& marks() { return *marks_; }
    PageRead& pageRead() { return *pageRead_; }
    ConfigWriter& writer() { return *writer_; }
    tables::Tables& taules() { return *taules_; }

    void FormActivate();
    void InformacioClick();
    void MIISortirClick();
    void MITancarSessioClick();
    void MIInfoClick();
    void SwitchLanguage(QAction* item);

    // The monitor window is created after the main window (connected by main()): whether it
    // shows, and the request to show or hide it (monitorVisibilityRequested).
    std::function<bool()> monitorVisible;
    // Version gate and sign-in at first activation (false ends the program).
    std::function<bool()> cloudGate;
    std::function<void()> showAbout;

    QWidget* screenArea() const { return screenArea_; }
    ProgramacioView* programacio() const { return programacio_; }
    StatusPage* estat() const { return estat_; }
    MapScreen* mapa() const { return mapa_; }
    // Screens built at their first need: each accessor builds its screen when it is not yet.
    InstallacionsScreen* llistaCircuits();
    HistoricScreen* historic();
    TFAjuda* ajuda();
    UpdateScreen* actualitzacions();
    // Builds every screen that waits for its first need.
    void ensureBuilt();
    InstantaniaEquip& instantania() { return *instantania_; }
    PanelRegistry& adapters() { return *adapters_; }
    UpdateRelay& updateRelay() { return *relay_; }
    CloudGate& cloud() { return *cloud_; }
    Portes& portes() { return *portes_; }
    Accesos& accesos() { return *accesos_; }
    PanelOrders* ordres() const { return ordres_; }
    Telecontrol* telecontrol() const { return telecontrol_; }

    ConfigModel& model() { return model_; }

    // What runs in the session now, one name each; empty when the session is idle.
    QStringList ocupacions() const;
    // Called first thing as a main window goes, while everything in it still runs.
    static std::function<void(TFPrincipalKorvelES&)>& abansDeTancar();

signals:
    void monitorVisibilityRequested(bool visible);

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormCreate();
    void FormClose();
    void buildMenus();
    void buildStatusBar();
    void buildLinkPanels();
    void buildScreens();
    void wireUpdateRelay();
    void wireInstallacions();
    void wireHistoric();
    void wirePortes();
    void wireAjuda();
    void wirePanels();
    void wirePanelOrders();
    void wireTelecontrol();
    void placeLamps();
    void acabaPantalla(QWidget* w);
    void esborraEstat();
    void mostraSenseConnexio();
    void guardarConfig();
    void setPanel(int i, const QString& text);
    QString panel(int i) const;

    Context ctx_;
    ConfigModel model_;
    std::unique_ptr<ReplyDispatcher> dispatcher_;
    std::unique_ptr<SerialLink> serial_;
    std::unique_ptr<LinkSupervisor> supervisor_;
    std::unique_ptr<MqttLink> mqtt_;
    LinkScreens* linkScreens_ = nullptr;
    std::unique_ptr<ConfigWriter> writer_;
    std::unique_ptr<ConfigReader> reader_;
    std::unique_ptr<EditMarks> marks_;
    std::unique_ptr<PageRead> pageRead_;
    std::unique_ptr<tables::Tables> taules_;
    std::unique_ptr<QSettings> FIniFile;

    QWidget* screenArea_ = nullptr;
    ProgramacioView* programacio_ = nullptr;
    StatusPage* estat_ = nullptr;
    MapScreen* mapa_ = nullptr;
    InstallacionsScreen* llista_ = nullptr;     // installation list (owned as a child)
    InstantaniaEquip* instantania_ = nullptr;   // cloud snapshot (owned as a child)
    HistoricScreen* historic_ = nullptr;
    QVector<QPair<QString, QString>> events_;   // the event-id table of the start-up language
    std::unique_ptr<PanelRegistry> adapters_;
    std::unique_ptr<StatusParser> parser_;
    std::unique_ptr<LedPainter> painter_;
    PanelOrders* ordres_ = nullptr;
    Telecontrol* telecontrol_ = nullptr;
    std::unique_ptr<UpdateRelay> relay_;
    UpdateScreen* actualitzacions_ = nullptr;
    TFAjuda* ajuda_ = nullptr;     // "Acerca de" (owned as a child)
    Accesos* accesos_ = nullptr;   // "Accesos" lists (owned as a child)
    Portes* portes_ = nullptr;     // door panel (owned by PEstatPortes)
    CloudGate* cloud_ = nullptr;   // version gate and sign-in (owned as a child)
    PortCombo* CCBPort = nullptr;
    QLabel* SBPanels[3] = {nullptr, nullptr, nullptr};
    QAction* Informacio = nullptr;
    QAction* langItems[4] = {nullptr, nullptr, nullptr, nullptr};
    int picar = 0;
    bool closing_ = false;
    bool hintsArbre_ = false;   // the hints were given to the whole window again
};

} // namespace korvel
