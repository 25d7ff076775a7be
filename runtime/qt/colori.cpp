#include "runtime/qt/colori.h"

namespace vorbello {

namespace {
constexpr Colore sistema(int numero) { return 0x80000000u | Colore(numero); }
} // namespace

QPalette tavolozzaStandard() {
    QPalette p;
    const auto ruolo = [&p](QPalette::ColorRole r, Colore c) { p.setColor(r, qcolore(c)); };
    ruolo(QPalette::Window, sistema(15));
    ruolo(QPalette::WindowText, sistema(8));
    ruolo(QPalette::Base, sistema(5));
    ruolo(QPalette::AlternateBase, sistema(5));
    ruolo(QPalette::Text, sistema(8));
    ruolo(QPalette::PlaceholderText, sistema(16));
    ruolo(QPalette::Button, sistema(15));
    ruolo(QPalette::ButtonText, sistema(18));
    ruolo(QPalette::BrightText, sistema(20));
    ruolo(QPalette::Light, sistema(20));
    ruolo(QPalette::Midlight, sistema(15));
    ruolo(QPalette::Mid, sistema(16));
    ruolo(QPalette::Dark, sistema(16));
    ruolo(QPalette::Shadow, sistema(8));
    ruolo(QPalette::Highlight, sistema(13));
    ruolo(QPalette::HighlightedText, sistema(14));
    ruolo(QPalette::Link, 0x00FF0000);
    ruolo(QPalette::LinkVisited, 0x00800080);
    ruolo(QPalette::ToolTipBase, 0x00E1FFFF);
    ruolo(QPalette::ToolTipText, sistema(8));
    for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, r, qcolore(kTestoDisabilitato));
    return p;
}

} // namespace vorbello
