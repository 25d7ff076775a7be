#pragma once
// Pearson's chi-square against a uniform distribution, and its critical value
// at p = 0.001 (Wilson-Hilferty), so that a fixed-seed sample that is not
// uniform fails the bound.

#include <cmath>
#include <map>

template <class K>
double chiQuadro(const std::map<K, long>& conteggi) {
    long totale = 0;
    for (const auto& [k, n] : conteggi) totale += n;
    const double atteso = double(totale) / double(conteggi.size());
    double chi = 0;
    for (const auto& [k, n] : conteggi) chi += (n - atteso) * (n - atteso) / atteso;
    return chi;
}

inline double criticoChiQuadro(int gradi) {
    const double z = 3.090232; // one-sided p = 0.001
    const double a = 2.0 / (9.0 * gradi);
    return gradi * std::pow(1 - a + z * std::sqrt(a), 3);
}
