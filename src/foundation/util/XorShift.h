#pragma once

/// The four state words and the step that the game's own random generators share. Right shifts keep the sign.
template <class Word>
struct XorShift {
    Word x = 0;
    Word y = 0;
    Word z = 0;
    Word w = 0;

    Word Next() {
        const Word t = x ^ (x << 11);
        x = y;
        y = z;
        z = w;
        w = w ^ (w >> 19) ^ t ^ (t >> 8);
        return w;
    }
};
