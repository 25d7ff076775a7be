#pragma once
// The game: it loads the window Tavola, shows it, and at a new game unloads
// it and loads a fresh one in the same run of the program.

#include <QObject>
#include <memory>

#include "window/caratteri.h"
#include "window/tavola.h"

namespace vorbello {

class Gioco : public QObject {
    Q_OBJECT
public:
    // The data directory is the system's unless another is given.
    Gioco(Dialoghi& dialoghi, Piattaforma& piattaforma, Generatore& generatore,
          std::function<std::string()> cartella = vorbello::GetSystemDir);
    ~Gioco() override;

    // Loads the window (its start-up sequence runs) and shows it.
    void avvia();

    Tavola* tavola() const { return tavola_.get(); }

signals:
    void caricata(vorbello::Tavola* tavola);

private:
    void ricarica();

    Dialoghi& dialoghi_;
    Piattaforma& piattaforma_;
    Generatore& generatore_;
    std::function<std::string()> cartella_;
    std::unique_ptr<Tavola> tavola_;
    std::unique_ptr<Tavola> scaricata_;
};

} // namespace vorbello
