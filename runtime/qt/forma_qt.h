#pragma once
// The window Tavola on Qt: a main window built from the design table at
// every load, with its controls, menu, pictures and pointers, implementing
// the forms run time (runtime/forma.h). It draws, routes keys and reports
// events; every decision of the game's is the flow's (window/tavola.h).

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "exercises/tipi.h"
#include "runtime/forma.h"
#include "runtime/qt/barra.h"
#include "runtime/qt/casella.h"
#include "runtime/qt/etichetta.h"
#include "runtime/qt/pulsante.h"
#include "window/disegno.h"
#include "window/vista.h"
#include "window/menu.h"

class QAction;
class QLabel;
class QTimer;

namespace vorbello {

class Annuncio;
class RigaEtichette;
class DopoIlDipinto;

class Finestra : public QMainWindow, public forma::Forma {
    Q_OBJECT
public:
    // With the menu bar given; by default the game's own texts.
    explicit Finestra(const disegno::Menu& menu = disegno::menuFinestra({}), QWidget* parent = nullptr);
    ~Finestra() override;

    forma::Etichetta& etichetta(std::string_view nome) override;
    forma::Casella& casella(std::string_view nome) override;
    forma::Pulsante& pulsante(std::string_view nome) override;
    forma::Barra& barra(std::string_view nome) override;
    forma::Timer& timer(std::string_view nome) override;

    std::string Caption() const override;
    void setCaption(const std::string& testo) override;
    bool Minimizzata() const override { return isMinimized(); }
    // Placed on the screen and shown; the keyboard is the game's at once.
    void Show() override;
    void Unload() override;
    void annuncia(const std::string& parole) override;
    void collega(forma::Eventi* eventi) override { eventi_ = eventi; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    // Building the window from its design, one step per kind of control.
    void costruisci();
    QWidget* costruisciSuperficie();
    void costruisciLinea(QWidget* superficie);
    void costruisciImmagine(QWidget* superficie);
    void nuovaEtichetta(const disegno::Controllo& c, QWidget* superficie);
    void nuovaCasella(const disegno::Controllo& c, QWidget* superficie);
    void nuovoPulsante(const disegno::Controllo& c, QWidget* superficie);
    void comeDaDisegno(QWidget* w, const disegno::Controllo& c);
    void collegaControlli(QWidget* superficie);
    void costruisciTimer();
    void costruisciMenu(const disegno::Menu& menu);
    void menuAllaTastiera();
    std::vector<std::function<void()>> passiPreparazione();
    void preparaFinestra();
    void collocaLinea();
    void applicaScala(const vista::Scala& scala);
    void adattaAlloSchermo(bool mostrata);
    // Reports an event to the flow, if one is listening.
    template <class F>
    void riferisci(F&& evento);

    Casella* txtAnswer = nullptr;
    Pulsante *cmdNext = nullptr, *cmdExit = nullptr;
    QWidget* Line2 = nullptr;
    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
    Annuncio* annuncio_ = nullptr;            // says what no focus change would
    RigaEtichette* riga_ = nullptr;           // the record line
    vista::Scala scala_;                      // the controls' (96: the design's pixels)
    QMetaObject::Connection schermo_;         // the screen's available area followed
    bool daAdattare_ = false;                 // its screen changed while it was minimised
    std::vector<QWidget*> conPuntatoreIcona_; // controls with the icon-shaped pointer

    // The controls as the flow sees them, by their design names.
    std::map<std::string, std::unique_ptr<forma::Etichetta>, std::less<>> etichette_;
    std::map<std::string, std::unique_ptr<forma::Casella>, std::less<>> caselle_;
    std::map<std::string, std::unique_ptr<forma::Pulsante>, std::less<>> pulsanti_;
    std::map<std::string, std::unique_ptr<forma::Barra>, std::less<>> barre_;
    std::unique_ptr<forma::Timer> timer_;

    forma::Eventi* eventi_ = nullptr;
    std::unique_ptr<DopoIlDipinto> preparazione_;
    bool preparata_ = false;  // the pictures, pointers and measures made
    bool soloMisure_ = false; // what is left of the preparation, without paints
    bool mostrata_ = false;
};

// The window system on Qt: a new window Tavola at each load, and the steps
// left for after the handler in progress, run by the event loop.
class SistemaQt : public forma::Sistema {
public:
    std::unique_ptr<forma::Forma> nuovaForma(std::function<disegno::Menu()> menu) override;
    void poi(std::function<void()> passo) override;

    // Called with each new window as it is made (tests watch it).
    std::function<void(Finestra&)> creata;
};

} // namespace vorbello
