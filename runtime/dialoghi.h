#pragma once
// The game's modal dialogs, as the flow asks for them: the window system
// passes its own, a test passes one that answers as a scripted pupil would.
// Text is UTF-8.

#include <string>

namespace vorbello {

// Buttons and answers of MsgBox, as the forms run time numbers them.
namespace msg {
inline constexpr int OKOnly = 0;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int OK = 1;
inline constexpr int Yes = 6;
inline constexpr int No = 7;

inline constexpr int kPulsanti = 0x0F; // the buttons' part of the value
inline constexpr int kIcona = 0x70;    // the icon's part
} // namespace msg

class Dialoghi {
public:
    virtual ~Dialoghi() = default;
    // Modal, with the prompt, an edit field, OK and Annulla; the text
    // entered, or the empty text on Annulla. No title: the application's.
    virtual std::string InputBox(const std::string& prompt, const std::string& titolo = {}) = 0;
    // Modal; buttons, icon and default button as the msg values; gives
    // msg::OK, msg::Yes or msg::No. Every text is shown as plain text; the
    // buttons read "OK", "Sì", "No" whatever the system's language.
    virtual int MsgBox(const std::string& prompt, int pulsanti = msg::OKOnly, const std::string& titolo = {}) = 0;
};

} // namespace vorbello
