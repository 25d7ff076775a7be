#pragma once
// How the whole program looks, set once before the first window: the faces
// that stand in for the design's fonts, and the style every widget and
// dialog of the game is drawn with.

namespace vorbello {

void preparaAspetto();

} // namespace vorbello
