#pragma once
// The Aguilera panels: AE/SA (view PEstatAgui, record "A2") and AE/C5 (view PEstatAgui2,
// record "A3"). Pure decoders of their panel state lines, and the adapter that shows them.
#include "core/Tx.h"
#include "monitor/PanelAdapter.h"
#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <array>
#include <functional>

class QWidget;

namespace korvel {

struct Context;

// ---- AE/SA ----
struct LiniaAESA {
    std::array<int, 4> n{};                          // alarm, fault, disconnection, test
    std::array<std::array<QString, 3>, 4> zones;     // the three display slots of each list
};
// Slot text of an entry: zone left-padded with "0" to 4, two blanks, the text;
// a zone holding "9999" gives kZonaSistema (untranslated: the display translates it).
inline const QString kZonaSistema = QString::fromUtf8(Tx::mark("9999 Zona de sistema"));
QString textSlotAESA(const QString& zona, const QString& text);
LiniaAESA decodeAESA(const QString& line);

// What the display shows for one list (1..4), in the current language.
struct LlistaAESA {
    QString capcalera;      // " ESTADO DE ALARMA: 2 zonas"
    QStringList memo;       // the memo's lines
};
LlistaAESA llistaAESA(const LiniaAESA& l, int llista);

// ---- AE/C5 ----
struct LiniaAEC5 {
    int interficie = 0;                  // field 1 as hexadecimal
    bool errorInterficie = false;        // bit 0x20
    std::array<int, 7> leds{};           // status LED codes
    std::array<int, 16> lamp{}, segona{}, imatge{}, numero{};
    bool parpelleigEstat = false;        // a status LED code 2
    bool parpelleigZones = false;        // a blinking zone lamp
};
LiniaAEC5 decodeAEC5(const QString& line);

namespace panels {

// The adapter of both models. The wiring gives it the LED painter's blink counters.
class AguileraPanel : public PanelAdapter {
public:
    AguileraPanel(Context& ctx);
    bool handles(const QString& model) const override;
    void Info_Central(const QString& model, const QString& line) override;
    void Inicialitza() override;

    void Info_Central_AESA(const QString& infocentral);
    void Info_Central_AEC5(const QString& infocentral);
    void BBAguiAlarmaClick() { mostraLlista(1); }
    void BbAguiAvariaClick() { mostraLlista(2); }
    void BBAguiDesconnecClick() { mostraLlista(3); }
    void BBAguiProvaClick() { mostraLlista(4); }

    const LiniaAESA& aesa() const { return aesa_; }
    int mostra_Agui() const { return mostra_Agui_; }

    std::function<void()> reiniciaLedEstat;    // tempsLedEstat := 6
    std::function<void()> reiniciaLedZones;    // tempsLedZones := 6

private:
    void mostraLlista(int llista);
    QWidget* w(const QString& name);

    Context& ctx_;
    LiniaAESA aesa_;
    int mostra_Agui_ = 1;
    QHash<QString, QPointer<QWidget>> cache_;
};

} // namespace panels

// Builds the controls of the two Aguilera views under window (once).
void construeixVistesAguilera(QWidget* window);

// The AE/C5 view between its replica (false) and the telecontrol notice (true).
void MostraPEstaAgui2(QWidget* window, bool mostra);

// Text of the telecontrol notice on both views.
inline const QString kCentralEnTelecontrol = QString::fromUtf8(Tx::mark("CENTRAL EN TELECONTROL"));

} // namespace korvel
