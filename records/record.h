#pragma once
// The record files: the data directory, the creation step and reading a
// record file whole. Nothing here ever writes into an existing file.
//
// Paths are UTF-8 text; the machine (runtime/macchina.h) takes each step on
// its files. Every step reports its failure as a message in Italian naming
// the file and the reason, instead of failing the program; a path too long
// for the message is shortened in its middle (percorsoBreve).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "runtime/macchina.h"

namespace vorbello {

inline constexpr const char* kFilePunti = "mirtal.txt";
inline constexpr const char* kFileNome = "nmirtal.txt";

// The path with one separator at its end: added only when missing.
std::string conSeparatore(std::string percorso, char separatore);

// The data directory, ending in the machine's separator: the machine's own
// (the Windows directory on Windows, /var/games/vorbello/ elsewhere).
std::string GetSystemDir(Macchina& macchina);

// A failure of a record step: a sentence in Italian for the player.
using Guasto = std::optional<std::string>;

// A record file holds a short text (a name, some points): at most this many
// bytes are read, and a longer file is told as a failure.
inline constexpr std::size_t kMassimoByteRecord = 1024;

// The reason given when something else than a regular file stands at the
// path of a record file (a pipe, a device, a socket).
inline constexpr const char* kNonUnFile = "non è un file di testo normale";

// Why a step failed, in Italian, for every error that the directory and
// file steps can meet; an error nobody foresaw is named by its code.
std::string motivoGuasto(const std::error_code& e);

// A file asked of a web server (a page's data directory is its folder), as
// an error of the record steps: none for a file given (2xx), a missing file
// for 404 and 410, a refusal for 401 and 403, no network for 0 (no answer
// came), and for any other answer a server that did not give the file.
std::error_code erroreServer(int stato);

// Creates the data directory when it is missing.
Guasto preparaCartella(Macchina& macchina, const std::string& cartella);

// Creates the file with length 0 when it is missing. An existing file (or
// anything else in its place, a link included) is never opened for writing.
Guasto creaSeManca(Macchina& macchina, const std::string& percorso);

struct Lettura {
    std::string testo; // the file's whole content, as UTF-8
    Guasto errore;
};

// Reads the whole file as bytes and gives its text (testoDaByte: UTF-8 with
// or without its byte-order mark, UTF-16 with or without one, else
// Windows-1252). Only
// a regular file of at most kMassimoByteRecord bytes is read; nothing at the
// path can make the reading wait.
Lettura Leggifiletxt(Macchina& macchina, const std::string& nomefile);

// What a start-up takes from the record files: each file's text with its
// control characters made blanks (controlliComeBianchi).
struct Record {
    std::string punti;               // the points file's text, for lblpunti
    std::string nome;                // the name file's text, for lblnome
    std::vector<std::string> guasti; // every failure met, in order
};

// The record steps of a start-up, in their order: the data directory is
// created when missing, then the points file and the name file are created
// empty when missing, then each is read whole. A failure is collected and
// the steps go on; the text of a file that could not be used stays empty.
Record leggiRecord(Macchina& macchina, const std::string& cartella);

} // namespace vorbello
