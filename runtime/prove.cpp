// The program's edge in a build for development and testing: a data
// directory of one's own for a run (VORBELLO_DATI), and a fatal error on
// purpose (VORBELLO_GUASTO_PROVA=1).

#include "runtime/prove.h"

#include <memory>

#include "runtime/errore.h"

namespace vorbello {

namespace {

// The test hook's dialogs: the first message box raises a run-time error.
class DialoghiGuasti : public Dialoghi {
public:
    explicit DialoghiGuasti(Dialoghi& veri) : veri_(veri) {}
    std::string InputBox(const std::string& prompt, const std::string& titolo) override {
        return veri_.InputBox(prompt, titolo);
    }
    int MsgBox(const std::string&, int, const std::string&) override {
        throw ErroreRuntime(5, "Chiamata di routine o argomento non validi");
    }

private:
    Dialoghi& veri_;
};

} // namespace

Macchina& macchinaDelProgramma(Macchina& sistema) {
    const std::optional<std::string> cartella = sistema.variabile("VORBELLO_DATI");
    if (!cartella || cartella->empty()) return sistema;
    static CartellaAltrove altrove(sistema, [cartella] { return *cartella; });
    return altrove;
}

Dialoghi& dialoghiDelProgramma(Macchina& sistema, Dialoghi& veri) {
    if (sistema.variabile("VORBELLO_GUASTO_PROVA") != "1") return veri;
    static DialoghiGuasti guasti(veri);
    return guasti;
}

} // namespace vorbello
