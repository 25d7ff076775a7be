#include "window/scuola.h"

#include <QSettings>

#include "runtime/esterno.h"

namespace vorbello {

namespace {

void leggi(const QSettings& impostazioni, const char* chiave, QString& testo) {
    // An unquoted comma makes the INI format read a list: the school meant
    // the comma.
    const QVariant valore = impostazioni.value(QLatin1String(chiave));
    const QString letto = valore.typeId() == QMetaType::QStringList ? valore.toStringList().join(QStringLiteral(", "))
                                                                     : valore.toString();
    const std::string breve = testoBreve(letto.toStdString(), kLunghezzaVoce);
    if (!breve.empty()) testo = QString::fromStdString(isolato(breve));
}

} // namespace

TestiScuola leggiTestiScuola() {
    TestiScuola testi;
    QSettings impostazioni(QSettings::IniFormat, QSettings::SystemScope, QStringLiteral("vorbello"));
    if (impostazioni.status() != QSettings::NoError) return testi;
    impostazioni.beginGroup(QStringLiteral("menu"));
    leggi(impostazioni, "recapito", testi.recapito);
    leggi(impostazioni, "scuola", testi.scuola);
    leggi(impostazioni, "sito", testi.sito);
    leggi(impostazioni, "insegnante", testi.insegnante);
    return testi;
}

} // namespace vorbello
