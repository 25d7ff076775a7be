// The program's edge as it ships: the system's machine and the real dialogs.

#include "runtime/prove.h"

namespace vorbello {

Macchina& macchinaDelProgramma(Macchina& sistema) { return sistema; }

Dialoghi& dialoghiDelProgramma(Macchina&, Dialoghi& veri) { return veri; }

} // namespace vorbello
