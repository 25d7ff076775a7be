#include "runtime/qt/caratteri.h"

#include "window/descrizione.h"

namespace vorbello {

namespace {

// The face that draws the design's font here: on Windows its TrueType heir,
// elsewhere the free face the package installs; else the design's own.
std::string_view facciaPer(std::string_view nome) {
    const descrizione::Sostituti s = descrizione::sostitutiDi(nome);
#ifdef Q_OS_WIN
    const std::string_view faccia = s.erede;
#else
    const std::string_view faccia = s.libero;
#endif
    return faccia.empty() ? nome : faccia;
}

void registra(const char* nome) {
    const std::string_view faccia = facciaPer(nome);
    if (faccia != nome)
        QFont::insertSubstitution(QString::fromLatin1(nome),
                                  QString::fromUtf8(faccia.data(), qsizetype(faccia.size())));
}

} // namespace

void registraCaratteri() {
    registra(disegno::kCarattereFinestra.nome);
    for (const disegno::Controllo& c : disegno::kControlli) registra(c.carattere.nome);
}

QFont carattere(const disegno::Carattere& c, double dpi) {
    QFont f(QFont::substitute(QString::fromLatin1(c.nome)));
    f.setPixelSize(qRound(c.punti * dpi / 72.0));
    f.setBold(c.grassetto);
    f.setItalic(c.corsivo);
    return f;
}

} // namespace vorbello
