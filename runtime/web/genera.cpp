// Writes the page's files that carry the design's own facts: index.html
// from its template (the title, the colour), the web app manifest, and the
// service worker's template with the names of the teacher's files beside
// the page. Run under node at build time.

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "records/record.h"
#include "records/scuola.h"
#include "runtime/web/ponte.h"
#include "window/descrizione.h"
#include "window/disegno.h"

using namespace vorbello;

namespace {

// The search resumes after the text just put in, so an a that itself contains da is not replaced
// again and the loop ends: x replaced by xx in axb gives axxb, the next search starting at 3. da
// must not be empty, since an empty text is found at every position.
std::string sostituisci(std::string s, const std::string& da, const std::string& a) {
    for (auto i = s.find(da); i != std::string::npos; i = s.find(da, i + a.size())) s.replace(i, da.size(), a);
    return s;
}

} // namespace

int main(int argc, char** argv) {
    // Six counts the program's own name with the five paths.
    if (argc != 6) {
        std::cerr << "uso: genera MODELLO INDEX MANIFESTO MODELLO_SW SW\n";
        return 2;
    }
    const auto leggi = [](const char* percorso) {
        std::ifstream f(percorso);
        return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    };
    std::string html = leggi(argv[1]);
    // One string serves the page and both colours of the manifest, so they cannot differ.
    const std::string sfondo = web::css(disegno::kSfondo);
    html = sostituisci(html, "@TITOLO@", disegno::kTitoloApplicazione);
    html = sostituisci(html, "@SFONDO@", sfondo);
    std::ofstream(argv[2]) << html;

    // Quoted as JSON strings, which a script reads as literals, and parted by commas with no
    // brackets added: three names take the marker's place as "a", "b", "c".
    const std::string delMaestro =
        web::Json::stringa(kFilePunti) + ", " + web::Json::stringa(kFileNome) + ", " + web::Json::stringa(kFileScuola);
    std::ofstream(argv[5]) << sostituisci(leggi(argv[4]), "@DEL_MAESTRO@", delMaestro);

    const std::string icona = descrizione::kIconaApplicazione;
    using web::Json;
    // The icon list is JSON already, so it goes through grezzo; testo would quote the whole array
    // into one string. The stream is a temporary, which closes the file at the end of the
    // statement.
    std::ofstream(argv[3])
        << Json()
               .testo("name", disegno::kTitoloApplicazione)
               .testo("short_name", disegno::kTitoloApplicazione)
               .testo("lang", "it")
               .testo("start_url", "./")
               .testo("scope", "./")
               .testo("display", "standalone")
               .testo("background_color", sfondo)
               .testo("theme_color", sfondo)
               .grezzo(
                   "icons",
                   Json::lista(
                       {Json().testo("src", icona + ".svg").testo("sizes", "any").testo("type", "image/svg+xml").fine(),
                        Json()
                            .testo("src", icona + "-192.png")
                            .testo("sizes", "192x192")
                            .testo("type", "image/png")
                            .fine(),
                        Json()
                            .testo("src", icona + "-512.png")
                            .testo("sizes", "512x512")
                            .testo("type", "image/png")
                            .fine()}))
               .fine()
        << '\n';
    return 0;
}
