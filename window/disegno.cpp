#include "window/disegno.h"

namespace vorbello::disegno {

namespace {
constexpr Carattere kGrande{"MS Sans Serif", 24, true};
constexpr Carattere kPunteggio{"Times New Roman", 36, true};
constexpr Carattere kArial48{"Arial", 48, true};
constexpr Carattere kNormale18{"MS Sans Serif", 18};
constexpr Carattere kPulsante{"MS Sans Serif", 8.25, true};
constexpr Colore kViola = 0x00C000C0, kBlu = 0x00FF0000, kRosso = 0x000000FF, kVerde = 0x0000C000;
} // namespace

const std::vector<Controllo> kControlli{
    {.nome = "Label9", .tipo = TipoControllo::Etichetta, .L = 120, .T = 480, .W = 2415, .H = 615, .testo = "Calcola i ",
     .allinea = Allinea::Centro},
    {.nome = "lblnum2", .tipo = TipoControllo::Etichetta, .L = 2880, .T = 0, .W = 1575, .H = 855, .testo = "2",
     .carattere = kGrande, .allinea = Allinea::Centro},
    {.nome = "lbldeno", .tipo = TipoControllo::Etichetta, .L = 2880, .T = 960, .W = 1575, .H = 855, .testo = "3",
     .carattere = kGrande, .allinea = Allinea::Centro},
    {.nome = "Label2", .tipo = TipoControllo::Etichetta, .L = 4680, .T = 600, .W = 735, .H = 495, .testo = "di",
     .allinea = Allinea::Centro},
    {.nome = "lblnum1", .tipo = TipoControllo::Etichetta, .L = 6000, .T = 480, .W = 1695, .H = 735, .testo = "9",
     .carattere = kGrande},
    {.nome = "Label4", .tipo = TipoControllo::Etichetta, .L = 7680, .T = 240, .W = 615, .H = 975, .testo = "=",
     .carattere = {"Arial", 48, true}, .allinea = Allinea::Centro},
    {.nome = "txtAnswer", .tipo = TipoControllo::Casella, .L = 8760, .T = 120, .W = 2775, .H = 1200, .testo = "",
     .carattere = kArial48, .sfondo = 0x00C0FFC0, .allinea = Allinea::Centro,
     .suggerimento = "Inserisci il risultato e  premi il tasto  Invio", .puntatore = Puntatore::Testo,
     .nomeAccessibile = "Risposta", .descrizione = "Scrivi il risultato e premi Invio"},
    {.nome = "lblMessage", .tipo = TipoControllo::Etichetta, .L = 1320, .T = 2160, .W = 6615, .H = 615, .testo = "",
     .carattere = {"MS Sans Serif", 24, true, true}, .allinea = Allinea::Centro, .puntatore = Puntatore::Icona},
    {.nome = "Label11(1)", .tipo = TipoControllo::Etichetta, .L = 9000, .T = 1440, .W = 2295, .H = 495,
     .testo = "Tempo restante", .carattere = {"MS Sans Serif", 12, true}, .colore = 0x00FF8080},
    {.nome = "lblconto", .tipo = TipoControllo::Etichetta, .L = 9480, .T = 1920, .W = 1575, .H = 495, .testo = "00.00.00",
     .carattere = {"Arial Black", 12, true}, .colore = kBlu, .bordo = true},
    {.nome = "Label7(0)", .tipo = TipoControllo::Etichetta, .L = 840, .T = 3840, .W = 495, .H = 615, .testo = "A"},
    {.nome = "Label7(1)", .tipo = TipoControllo::Etichetta, .L = 8040, .T = 3840, .W = 375, .H = 495, .testo = "B"},
    {.nome = "Label6", .tipo = TipoControllo::Etichetta, .L = 480, .T = 5280, .W = 2565, .H = 495, .testo = "Risposte esatte",
     .carattere = kNormale18, .colore = kVerde, .allinea = Allinea::Centro, .bordo = true, .adatta = true},
    {.nome = "Label1", .tipo = TipoControllo::Etichetta, .L = 3480, .T = 5400, .W = 2520, .H = 495, .testo = "Risposte errate",
     .carattere = kNormale18, .colore = kRosso, .bordo = true, .adatta = true},
    {.nome = "Label3", .tipo = TipoControllo::Etichetta, .L = 6840, .T = 5280, .W = 2340, .H = 495, .testo = "Risposte totali",
     .carattere = kNormale18, .colore = kBlu, .bordo = true, .adatta = true},
    {.nome = "lblScore", .tipo = TipoControllo::Etichetta, .L = 1080, .T = 6120, .W = 555, .H = 885, .testo = "0",
     .carattere = kPunteggio, .allinea = Allinea::Centro, .bordo = true, .adatta = true,
     .suggerimento = "Questo è il tuo punteggio. Forza con il  record"},
    {.nome = "lblScore1", .tipo = TipoControllo::Etichetta, .L = 4320, .T = 6120, .W = 540, .H = 885, .testo = "0",
     .carattere = kPunteggio, .colore = kRosso, .allinea = Allinea::Centro, .bordo = true, .adatta = true},
    {.nome = "lblScore2", .tipo = TipoControllo::Etichetta, .L = 7800, .T = 6000, .W = 555, .H = 885, .testo = "0",
     .carattere = kPunteggio, .colore = kBlu, .allinea = Allinea::Centro, .bordo = true, .adatta = true},
    {.nome = "Label8", .tipo = TipoControllo::Etichetta, .L = 9480, .T = 5880, .W = 2055, .H = 735, .testo = "Sfidante",
     .colore = 0x0000FF00},
    {.nome = "lblnome1", .tipo = TipoControllo::Etichetta, .L = 9600, .T = 6480, .W = 1455, .H = 615, .testo = "Label8",
     .colore = kVerde},
    {.nome = "cmdNext", .tipo = TipoControllo::Pulsante, .L = 600, .T = 7080, .W = 1815, .H = 1095, .testo = "&Nuovo calcolo",
     .carattere = kPulsante, .sfondo = 0x0000FF00, .suggerimento = "Go", .puntatore = Puntatore::Icona,
     .nomeAccessibile = "Nuovo calcolo", .descrizione = "Propone un nuovo calcolo", .abilitato = false},
    {.nome = "cmdExit", .tipo = TipoControllo::Pulsante, .L = 7080, .T = 7200, .W = 1935, .H = 975, .testo = "E&xit",
     .carattere = kPulsante, .sfondo = 0x00FFFF00,
     .suggerimento = "Ti prego resta ancora, forse riuscirai a farmi uscire ", .puntatore = Puntatore::Freccia,
     .nomeAccessibile = "Esci", .descrizione = "Esci dal gioco"},
    {.nome = "Label12", .tipo = TipoControllo::Etichetta, .L = 360, .T = 8640, .W = 2295, .H = 375, .testo = "Il record  è di ",
     .carattere = kNormale18, .colore = kViola},
    {.nome = "lblnome", .tipo = TipoControllo::Etichetta, .L = 2760, .T = 8640, .W = 990, .H = 435, .testo = "nome",
     .colore = kBlu, .adatta = true},
    {.nome = "Label13", .tipo = TipoControllo::Etichetta, .L = 6960, .T = 8640, .W = 1455, .H = 435, .testo = "con punti",
     .carattere = kNormale18, .colore = kViola, .adatta = true},
    {.nome = "lblpunti", .tipo = TipoControllo::Etichetta, .L = 8640, .T = 8520, .W = 135, .H = 555, .testo = "",
     .carattere = {"MS Sans Serif", 24}, .colore = kViola, .adatta = true},
};

} // namespace vorbello::disegno
