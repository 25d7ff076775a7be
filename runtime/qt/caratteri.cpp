#include "runtime/qt/caratteri.h"

namespace vorbello {

void registraCaratteri() {
#ifdef Q_OS_WIN
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"));
#else
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Arial Black"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
#endif
}

QFont carattere(const disegno::Carattere& c, double dpi) {
    QFont f(QFont::substitute(QString::fromLatin1(c.nome)));
    f.setPixelSize(qRound(c.punti * dpi / 72.0));
    f.setBold(c.grassetto);
    f.setItalic(c.corsivo);
    return f;
}

} // namespace vorbello
