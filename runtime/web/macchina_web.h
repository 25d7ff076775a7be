#pragma once
// The machine in a page: the page's folder (its address) is the data
// directory and the one place of the school's menu file, a short file is
// fetched from beside the page, and the warnings go to the browser's
// console. A page has no environment and creates no file.

#include "runtime/macchina.h"

namespace vorbello::web {

class MacchinaWeb : public Macchina {
public:
    char separatore() const override { return '/'; }
    // The page's folder, its address ending in "/".
    std::string cartellaDati() override;
    std::vector<std::string> percorsiScuola() override;
    std::optional<std::string> variabile(const char*) override { return std::nullopt; }
    // The file at the address, asked of the server (at most massimo + 1
    // bytes of it). A missing file (404, 410) reads as the empty file a
    // desktop would have made in its place; any other answer but the file,
    // or none, is the failure erroreServer names.
    FileBreve leggiFileBreve(const std::string& percorso, std::size_t massimo) override;
    // The page's folder is there, and the server's: a page makes nothing
    // in it.
    std::error_code creaCartella(const std::string&) override { return {}; }
    std::error_code creaFileVuoto(const std::string&) override { return {}; }

protected:
    void scriviAvviso(const std::string& testo) override;
};

} // namespace vorbello::web
