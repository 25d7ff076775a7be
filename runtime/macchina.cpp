#include "runtime/macchina.h"

namespace vorbello {

void Macchina::avvisa(const std::string& testo) {
    if (!detti_.insert(testo).second) return;
    scriviAvviso(testo);
}

} // namespace vorbello
