#include "runtime/qt/annuncio.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace vorbello {

namespace {

QAccessibleInterface* comeNotifica(const QString& classe, QObject* oggetto) {
    if (classe == QLatin1String("vorbello::Annuncio") && oggetto && oggetto->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(oggetto), QAccessible::Notification);
    return nullptr;
}

} // namespace

Annuncio::Annuncio(QWidget* parent) : QWidget(parent) {
    static const bool installata = [] {
        QAccessible::installFactory(comeNotifica);
        return true;
    }();
    Q_UNUSED(installata);
    setObjectName(QStringLiteral("annuncio"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Annuncio::di(const QString& parole) {
    setAccessibleName(parole);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent evento(this, parole);
    QAccessible::updateAccessibility(&evento);
#else
    hide();
    show();
#endif
}

} // namespace vorbello
