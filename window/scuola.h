#pragma once
// The menu's four informational items, which a school may set for all its
// machines in one system-wide settings file: on Linux /etc/xdg/vorbello.ini
// (each directory of XDG_CONFIG_DIRS is looked at), on Windows
// C:\ProgramData\vorbello.ini. Missing or unreadable settings, and empty
// values, keep the game's own texts.
//
//   [menu]
//   recapito=Segreteria: 055 123456
//   scuola=Scuola Primaria Collodi, Firenze
//   sito=www.collodi.example.it
//   insegnante=maestra.rossi@collodi.example.it

#include <QString>

namespace vorbello {

struct TestiScuola {
    QString recapito = QStringLiteral("Recapito: la segreteria della tua scuola");
    QString scuola = QStringLiteral("La tua scuola, nella tua città");
    QString sito = QStringLiteral("Il sito della scuola");
    QString insegnante = QStringLiteral("Scrivi all'insegnante");
};

// The longest text a menu item shows, in characters; a longer one is cut.
inline constexpr int kLunghezzaVoce = 60;

// The texts as the school set them, each one line of plain text.
TestiScuola leggiTestiScuola();

} // namespace vorbello
