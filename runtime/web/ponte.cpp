/*
 * Carries calls from C++ to the page's script and builds the JSON they take. Texts cross as
 * NUL-terminated UTF-8 pointers; those coming back are allocated on the C heap by the script and
 * freed here. A dialog, a fetch and the normal end suspend the C++ flow on a promise, while the
 * other calls return at once. A shared flag marks such a wait, so that code run by an event in the
 * meantime can tell that it must not begin another.
 */
#include "runtime/web/ponte.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>

namespace vorbello::web {

// ---- The page's functions (pagina.js) ----

// clang-format off
EM_JS(void, js_crea, (const char* tipo, const char* json), {
    Module.pagina.crea(UTF8ToString(tipo), JSON.parse(UTF8ToString(json)));
});
EM_JS(void, js_imposta, (const char* nome, const char* json), {
    Module.pagina.imposta(UTF8ToString(nome), JSON.parse(UTF8ToString(json)));
});
EM_JS(void, js_fuoco, (const char* nome), { Module.pagina.fuoco(UTF8ToString(nome)); });
EM_JS(int, js_haFuoco, (const char* nome), { return Module.pagina.haFuoco(UTF8ToString(nome)) ? 1 : 0; });
EM_JS(char*, js_valore, (const char* nome), { return allocateUTF8(Module.pagina.valore(UTF8ToString(nome))); });
// HEAP32 is indexed by 32-bit words, so the byte address is divided by four: address 4096 is word
// 1024. The page must give no more than four numbers, the room riquadro has.
EM_JS(void, js_riquadro, (const char* nome, int* dove), {
    Module.pagina.riquadro(UTF8ToString(nome)).forEach(function(v, k) { HEAP32[(dove >> 2) + k] = v; });
});
EM_JS(int, js_misura, (const char* nome, const char* testo), {
    return Module.pagina.misura(UTF8ToString(nome), UTF8ToString(testo));
});
EM_JS(void, js_titolo, (const char* testo), { document.title = UTF8ToString(testo); });
EM_JS(int, js_nascosta, (), { return document.hidden ? 1 : 0; });
EM_JS(void, js_annuncia, (const char* parole), { Module.pagina.annuncia(UTF8ToString(parole)); });
EM_JS(void, js_mostra, (), { Module.pagina.mostra(); });
EM_JS(void, js_togli, (), { Module.pagina.togli(); });
EM_JS(void, js_timer, (int acceso, int intervallo), { Module.pagina.timer(!!acceso, intervallo); });
EM_JS(void, js_poi, (), { Module.pagina.poi(); });
EM_JS(void, js_beep, (), { Module.pagina.beep(); });
EM_JS(char*, js_data, (), { return allocateUTF8(Module.pagina.data()); });
// Resolving "./" drops the document's name and any query: a page at /gioco/index.html gives an
// address ending in /gioco/.
EM_JS(char*, js_cartella, (), { return allocateUTF8(new URL("./", document.baseURI).href); });
EM_ASYNC_JS(int, js_dialogo, (const char* json), {
    return await Module.pagina.dialogo(JSON.parse(UTF8ToString(json)));
});
EM_JS(char*, js_testoDialogo, (), { return allocateUTF8(Module.pagina.testoDialogo()); });
EM_ASYNC_JS(int, js_scaricaFile, (const char* indirizzo, int massimo), {
    return await Module.pagina.scaricaFile(UTF8ToString(indirizzo), massimo);
});
EM_JS(int, js_lunghezzaScaricati, (), { return Module.pagina.scaricati().length; });
EM_JS(void, js_copiaScaricati, (char* dove), { HEAPU8.set(Module.pagina.scaricati(), dove); });
EM_JS(void, js_anticipa, (const char* nome, int massimo), {
    Module.pagina.anticipa(UTF8ToString(nome), massimo);
});
EM_JS(void, js_preparaDopo, (), { Module.pagina.preparaDopo(); });
EM_ASYNC_JS(void, js_fine, (const char* json), {
    Module.pagina.fine(JSON.parse(UTF8ToString(json)));
    await new Promise(function() {}); // nothing of the game runs any more
});
EM_JS(void, js_fineSubito, (const char* json), { Module.pagina.fine(JSON.parse(UTF8ToString(json))); });
// clang-format on

namespace {

// Takes ownership of a string made by allocateUTF8: it is copied, then freed, so the pointer must
// not be used again. Null gives the empty text.
std::string preso(char* s) {
    std::string testo = s ? s : "";
    std::free(s);
    return testo;
}

// A string_view need not end in NUL, which UTF8ToString relies on. The copy lives until the end of
// the calling expression, long enough for a call that reads it at once.
std::string z(std::string_view s) { return std::string(s); }

bool attesa = false;

// Counts the flow as waiting for the page for as long as it lives.
struct Attesa {
    Attesa() { attesa = true; }
    ~Attesa() { attesa = false; }
    Attesa(const Attesa&) = delete;
    Attesa& operator=(const Attesa&) = delete;
};

} // namespace

void crea(std::string_view tipo, const std::string& json) { js_crea(z(tipo).c_str(), json.c_str()); }
void imposta(std::string_view nome, const std::string& json) { js_imposta(z(nome).c_str(), json.c_str()); }
void fuoco(std::string_view nome) { js_fuoco(z(nome).c_str()); }
bool haFuoco(std::string_view nome) { return js_haFuoco(z(nome).c_str()) != 0; }
std::string valore(std::string_view nome) { return preso(js_valore(z(nome).c_str())); }
Riquadro riquadro(std::string_view nome) {
    int v[4] = {};
    js_riquadro(z(nome).c_str(), v);
    return {v[0], v[1], v[2], v[3]};
}
int misuraTesto(std::string_view nome, std::string_view testo) { return js_misura(z(nome).c_str(), z(testo).c_str()); }
void titolo(const std::string& testo) { js_titolo(testo.c_str()); }
bool nascosta() { return js_nascosta() != 0; }
void annuncia(const std::string& parole) { js_annuncia(parole.c_str()); }
void mostra() { js_mostra(); }
void togli() { js_togli(); }
void timer(bool acceso, int intervallo) { js_timer(acceso ? 1 : 0, intervallo); }
void poi() { js_poi(); }
void beep() { js_beep(); }
std::string data() { return preso(js_data()); }
std::string cartellaPagina() { return preso(js_cartella()); }

int dialogo(const std::string& json, std::string* testoScritto) {
    const Attesa aspetto;
    const int codice = js_dialogo(json.c_str());
    // Read only after the dialog's promise has settled; a caller with no use for the text passes
    // nullptr.
    if (testoScritto) *testoScritto = preso(js_testoDialogo());
    return codice;
}

int scaricaFile(const std::string& indirizzo, std::size_t massimo, std::string& byte) {
    int stato = 0;
    {
        // The wait covers only the suspended fetch; the copy below runs without a break.
        const Attesa aspetto;
        stato = js_scaricaFile(indirizzo.c_str(), int(massimo));
    }
    // Sized first, because the script writes straight into this memory. What byte held before is
    // lost, also when nothing came.
    byte.assign(std::size_t(js_lunghezzaScaricati()), '\0');
    if (!byte.empty()) js_copiaScaricati(byte.data());
    return stato;
}

void anticipa(const std::string& nome, std::size_t massimo) { js_anticipa(nome.c_str(), int(massimo)); }
void preparaDopoIlDipinto() { js_preparaDopo(); }

bool inAttesa() { return attesa; }

void fineSubito(const std::string& json) {
    // Buffered output is written out first, as nothing of the program runs afterwards to do it.
    std::fflush(nullptr);
    js_fineSubito(json.c_str());
    emscripten_force_exit(1);
}

void fine(const std::string& json) {
    std::fflush(nullptr);
    // Never cleared again: a fatal error in a later event then finds inAttesa() true and ends
    // through fineSubito, instead of starting a second suspension.
    attesa = true;
    js_fine(json.c_str());
    std::abort(); // never reached: the page's promise never settles
}

// ---- JSON ----

std::string Json::stringa(std::string_view s) {
    std::string r = "\"";
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            r += '\\';
            r += c;
        } else if (u < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", u);
            r += esc;
        } else {
            r += c;
        }
    }
    return r + "\"";
}

std::string Json::lista(const std::vector<std::string>& json) {
    std::string r = "[";
    // The elements must be JSON already, since they are joined unquoted; an empty vector gives [].
    for (std::size_t i = 0; i < json.size(); ++i) r += (i ? "," : "") + json[i];
    return r + "]";
}

void Json::chiave(std::string_view k) {
    // s_ holds the members without the braces, which fine() adds, so it is empty only before the
    // first member, the one that takes no comma.
    if (!s_.empty()) s_ += ',';
    s_ += stringa(k) + ':';
}

Json& Json::testo(std::string_view k, std::string_view v) {
    chiave(k);
    s_ += stringa(v);
    return *this;
}

Json& Json::numero(std::string_view k, double v) {
    chiave(k);
    char n[32];
    // Six significant digits: 1234567 is written 1.23457e+06, still valid JSON. v must be finite,
    // as JSON has no form for infinity or NaN.
    std::snprintf(n, sizeof n, "%.6g", v);
    s_ += n;
    return *this;
}

Json& Json::vero(std::string_view k, bool v) {
    chiave(k);
    s_ += v ? "true" : "false";
    return *this;
}

Json& Json::grezzo(std::string_view k, std::string_view json) {
    chiave(k);
    s_ += json;
    return *this;
}

std::string css(Colore c) {
    const Colore v = coloreStandard(c);
    char s[8];
    // Red is in the low byte and blue in the third, the reverse of CSS order: 0xC08040 gives
    // #4080c0, seven characters and the NUL.
    std::snprintf(s, sizeof s, "#%02x%02x%02x", unsigned(v & 0xFF), unsigned((v >> 8) & 0xFF),
                  unsigned((v >> 16) & 0xFF));
    return s;
}

} // namespace vorbello::web
