#pragma once
// What the game says to a screen reader without moving the keyboard focus:
// a remaining time, a problem posed while the focus already stands in the
// answer box.
//
// Qt 6.8 and later send an accessibility announcement, which screen readers
// speak as it comes. Qt 6.4 has none, and a change of an accessible name or
// description is not spoken (Orca 43 fails on Qt 6.4's property-change
// event); what Orca 43 does speak, wherever the focus is, is a notification
// that comes on screen: its "showing" state turning on. So, before Qt 6.8,
// this widget has the notification role, carries the words as its name and
// is shown anew for each announcement; it paints nothing and takes neither
// the focus nor the mouse, so the pupil sees nothing of it.

#include <QWidget>

namespace vorbello {

class Annuncio : public QWidget {
    Q_OBJECT
public:
    explicit Annuncio(QWidget* parent);

    // Says the words once; the last words said stay as the accessible name.
    void di(const QString& parole);
};

} // namespace vorbello
