#pragma once
// The page as the web front end's C++ sees it: the functions of pagina.js
// that make and change the DOM elements, open a dialog, fetch a file beside
// the page and end the game, and a small JSON writer for what is handed to
// them. Every text, number and rule comes from the C++ side; the page only
// does what it is told and reports events back (main_web.cpp).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/colore.h"

namespace vorbello::web {

// One JSON object, written a member at a time.
class Json {
public:
    Json& testo(std::string_view chiave, std::string_view valore);
    Json& numero(std::string_view chiave, double valore);
    Json& vero(std::string_view chiave, bool valore);
    Json& grezzo(std::string_view chiave, std::string_view json); // an object or array already written
    std::string fine() const { return "{" + s_ + "}"; }

    static std::string stringa(std::string_view s);
    static std::string lista(const std::vector<std::string>& json);

private:
    void chiave(std::string_view k);
    std::string s_;
};

// A colour as CSS writes it.
std::string css(Colore c);

// The page's calls. Names are the design's; texts are UTF-8 and always set
// as text, never as markup.
void crea(std::string_view tipo, const std::string& json);
void imposta(std::string_view nome, const std::string& json);
void fuoco(std::string_view nome);
bool haFuoco(std::string_view nome);
std::string valore(std::string_view nome);
// An element's box as laid out, in the design's pixels (the window's
// scale to the viewport left out): the room inside its border and padding,
// the height of one line of its text, and its border and padding across.
struct Riquadro {
    int larghezza = 0, altezza = 0, riga = 0, cornice = 0;
};
Riquadro riquadro(std::string_view nome);
// The width a text takes in an element's font, in the design's pixels.
int misuraTesto(std::string_view nome, std::string_view testo);
void titolo(const std::string& testo);
bool nascosta();
void annuncia(const std::string& parole);
void mostra();
void togli(); // the window goes away
void timer(bool acceso, int intervallo);
void poi(); // vb_poi() runs once the page's current event is over
void beep();
std::string data();
std::string cartellaPagina(); // the URL of the page's folder, with "/"

// Suspends the flow until the pupil has answered: the chosen button's code;
// the edit field's text in testoScritto.
int dialogo(const std::string& json, std::string* testoScritto);

// Fetches the file at the address (at most massimo bytes of it) into
// byte: the server's status, 0 when no answer came.
int scaricaFile(const std::string& indirizzo, std::size_t massimo, std::string& byte);
// Starts fetching the file at the address, or beside the page, (at most
// massimo bytes), for the next scaricaFile of it.
void anticipa(const std::string& nome, std::size_t massimo);
// vb_prepara() runs once the next dialog has painted.
void preparaDopoIlDipinto();

// Shows the end of the game, and never returns.
[[noreturn]] void fine(const std::string& json);

// Whether the flow is waiting for the page already (a dialog, a file): a
// second wait cannot begin until it is over.
bool inAttesa();
// Shows the end of the game at once, without waiting, and ends the run
// time.
[[noreturn]] void fineSubito(const std::string& json);

} // namespace vorbello::web
