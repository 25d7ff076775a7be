#pragma once
// The program's edge, in its two kinds of build; each program links one of
// the two definitions.
//
// - A build for development and testing (the CMake option VORBELLO_PROVE,
//   which ./run and ./test set) links runtime/prove.cpp: its program takes
//   the data directory from VORBELLO_DATI when it is set and not empty, and
//   with VORBELLO_GUASTO_PROVA=1 its greeting fails with a run-time error,
//   so that a test sees what a pupil would meet at any fatal error.
// - What ships to schools (the .deb, the MSI) links runtime/spedito.cpp: the
//   system's own machine and the real dialogs; neither variable is read.

#include "runtime/dialoghi.h"
#include "runtime/macchina.h"

namespace vorbello {

// The machine the program uses, over the system's.
Macchina& macchinaDelProgramma(Macchina& sistema);

// The dialogs the program uses, over the real ones.
Dialoghi& dialoghiDelProgramma(Macchina& sistema, Dialoghi& veri);

} // namespace vorbello
