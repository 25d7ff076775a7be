#pragma once
// Text that comes from outside the game (the player's name, the record
// files) is shown as it is, but it must not change how the game's own words
// around it read: a right-to-left name, or a direction override typed or
// pasted into it, would otherwise reverse or reorder the sentence it sits in.

#include <string>
#include <string_view>

namespace vorbello {

// The text, as UTF-8, held inside its own directional isolate (FSI ... PDI)
// when it holds anything that can affect the direction of the text around
// it: a letter of a right-to-left script or a direction control. An isolate
// closer (PDI) without its opener is dropped, so that the text cannot close
// the isolate early. Any other text is left unchanged.
std::string isolato(std::string_view utf8);

// A short line of outside text, as UTF-8, for a place that holds one line:
// control characters (line breaks, tabs) become blanks, blanks at either end
// go, and a text longer than the most characters allowed is cut there with
// an ellipsis. A character is a code point with the combining marks after
// it, so that a letter keeps its accent; an invalid byte counts as one and
// is kept. Where only blanks and other invisible characters (no-break and
// ideographic spaces, zero-width characters, byte-order marks, direction
// marks and isolates) would be cut, nothing is, and no ellipsis is added; a
// text of such characters alone only looks like text, and gives an empty
// one.
std::string testoBreve(std::string_view utf8, std::size_t massimo);

} // namespace vorbello
