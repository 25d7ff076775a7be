#pragma once
// The window's controls are found by the names of its design table.

#include <QWidget>

namespace vorbello {

// The control called nome among the surface's children, of kind T. One that
// the design does not provide, or provides as another kind, stops the
// program at once with its name: a window with a control missing would
// otherwise fail later, far from the cause.
template <class T>
T* trovaControllo(const QWidget* superficie, const char* nome) {
    T* w = superficie->findChild<T*>(QLatin1String(nome), Qt::FindDirectChildrenOnly);
    if (!w) qFatal("Il disegno della finestra non ha il controllo %s", nome);
    return w;
}

} // namespace vorbello
