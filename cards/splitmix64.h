// SPDX-License-Identifier: GPL-3.0-or-later
// the random source of a card's shuffle: SplitMix64, the same numbers on every system, for good
#pragma once

#include <QtGlobal>

// SplitMix64 (Steele, Lea and Flood, "Fast splittable pseudorandom number generators", 2014, as
// in Vigna's public-domain splitmix64.c): a 64-bit counter stepped by an odd constant (2^64
// over the golden ratio), each step mixed by two multiply-xorshift rounds. Its period is 2^64
// and its output passes the usual batteries (BigCrush, PractRand). Everything here is unsigned
// 64-bit arithmetic, which every C++ compiler and library defines alike, unlike the standard
// library's distributions and std::shuffle: a card printed by one build is rebuilt by any
// other. Printed cards depend on this exact output, which the card format test pins.
class SplitMix64
{
public:
    explicit constexpr SplitMix64(quint64 state) : m_state(state) {}

    // The mixing of one step on its own: a bijection of the 64-bit numbers that turns close
    // inputs into unrelated outputs.
    static constexpr quint64 mix(quint64 z)
    {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9U;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebU;
        return z ^ (z >> 31);
    }

    constexpr quint64 next()
    {
        m_state += 0x9e3779b97f4a7c15U;
        return mix(m_state);
    }

    // Uniform in 0 to bound - 1 (bound at least 1). A plain remainder would favour the low
    // values: the outputs below 2^64 mod bound are drawn again, so that those kept are a whole
    // number of runs through 0 to bound - 1.
    constexpr quint64 below(quint64 bound)
    {
        const quint64 skipped = (0 - bound) % bound; // 2^64 mod bound
        quint64 value = next();
        while (value < skipped)
            value = next();
        return value % bound;
    }

private:
    quint64 m_state;
};
