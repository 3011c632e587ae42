#include "engine/ui/ArabicForms.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {
namespace {

struct Letter {
    char32_t letter;
    /// Its isolated form, which the final, initial and medial forms follow in that order.
    char32_t isolated;
    /// 1: it joins neither neighbour; 2: it joins only the letter before it; 4: it joins both.
    int forms;
};

/// By letter: the Arabic alphabet, and the letters that Persian and Urdu add to it.
constexpr Letter LETTERS[] = {
    {0x0621, 0xFE80, 1}, {0x0622, 0xFE81, 2}, {0x0623, 0xFE83, 2}, {0x0624, 0xFE85, 2}, {0x0625, 0xFE87, 2},
    {0x0626, 0xFE89, 4}, {0x0627, 0xFE8D, 2}, {0x0628, 0xFE8F, 4}, {0x0629, 0xFE93, 2}, {0x062A, 0xFE95, 4},
    {0x062B, 0xFE99, 4}, {0x062C, 0xFE9D, 4}, {0x062D, 0xFEA1, 4}, {0x062E, 0xFEA5, 4}, {0x062F, 0xFEA9, 2},
    {0x0630, 0xFEAB, 2}, {0x0631, 0xFEAD, 2}, {0x0632, 0xFEAF, 2}, {0x0633, 0xFEB1, 4}, {0x0634, 0xFEB5, 4},
    {0x0635, 0xFEB9, 4}, {0x0636, 0xFEBD, 4}, {0x0637, 0xFEC1, 4}, {0x0638, 0xFEC5, 4}, {0x0639, 0xFEC9, 4},
    {0x063A, 0xFECD, 4}, {0x0641, 0xFED1, 4}, {0x0642, 0xFED5, 4}, {0x0643, 0xFED9, 4}, {0x0644, 0xFEDD, 4},
    {0x0645, 0xFEE1, 4}, {0x0646, 0xFEE5, 4}, {0x0647, 0xFEE9, 4}, {0x0648, 0xFEED, 2}, {0x0649, 0xFEEF, 2},
    {0x064A, 0xFEF1, 4}, {0x0679, 0xFB66, 4}, {0x067E, 0xFB56, 4}, {0x0686, 0xFB7A, 4}, {0x0688, 0xFB88, 2},
    {0x0691, 0xFB8C, 2}, {0x0698, 0xFB8A, 2}, {0x06A9, 0xFB8E, 4}, {0x06AF, 0xFB92, 4}, {0x06BA, 0xFB9E, 2},
    {0x06BE, 0xFBAA, 4}, {0x06CC, 0xFBFC, 4},
};

/// The alefs that join a lam before them, and the isolated form of the sign that the two make; its final form follows.
constexpr std::pair<char32_t, char32_t> LAM_ALEFS[] = {
    {0x0622, 0xFEF5}, {0x0623, 0xFEF7}, {0x0625, 0xFEF9}, {0x0627, 0xFEFB}};
constexpr char32_t LAM = 0x0644;
/// Stretches the join between two letters, and so joins both ways.
constexpr char32_t TATWEEL = 0x0640;

enum Form { ISOLATED, FINAL, INITIAL, MEDIAL };

const Letter* Find(char32_t character) {
    const auto found = std::ranges::lower_bound(LETTERS, character, {}, &Letter::letter);
    return found != std::end(LETTERS) && found->letter == character ? found : nullptr;
}

/// Vowel signs and the like sit on a letter, and a join reaches over them.
bool IsMark(char32_t character) {
    constexpr char32_t FIRST_MARK = 0x064B;
    constexpr char32_t LAST_MARK = 0x065F;
    constexpr char32_t SUPERSCRIPT_ALEF = 0x0670;
    return (character >= FIRST_MARK && character <= LAST_MARK) || character == SUPERSCRIPT_ALEF;
}

bool JoinsNext(char32_t character) {
    const Letter* letter = Find(character);
    return character == TATWEEL || (letter && letter->forms == 4);
}

bool JoinsPrevious(char32_t character) {
    const Letter* letter = Find(character);
    return character == TATWEEL || (letter && letter->forms >= 2);
}

}  // namespace

void PickArabicForms(std::span<const char32_t> text, std::span<char32_t> forms) {
    // The index of the nearest character that is no mark, that way; the size of the text when there is none.
    const auto neighbour = [&](size_t index, bool after) {
        while (after ? ++index < text.size() : index-- > 0) {
            if (!IsMark(text[index])) return index;
        }
        return text.size();
    };
    const auto at = [&](size_t index) { return index < text.size() ? text[index] : U'\0'; };

    std::ranges::copy(text, forms.begin());
    for (size_t i = 0; i < text.size(); ++i) {
        const Letter* letter = Find(text[i]);
        if (!letter) continue;
        const bool joinsBefore = letter->forms >= 2 && JoinsNext(at(neighbour(i, false)));
        const size_t next = neighbour(i, true);
        const auto lamAlef = std::ranges::find(LAM_ALEFS, at(next), &std::pair<char32_t, char32_t>::first);
        if (text[i] == LAM && lamAlef != std::end(LAM_ALEFS)) {
            forms[i] = lamAlef->second + (joinsBefore ? FINAL : ISOLATED);
            forms[next] = 0;
            i = next;
            continue;
        }
        const bool joinsAfter = letter->forms == 4 && JoinsPrevious(at(next));
        const Form form = joinsBefore ? (joinsAfter ? MEDIAL : FINAL) : (joinsAfter ? INITIAL : ISOLATED);
        forms[i] = letter->isolated + form;
    }
}

}  // namespace engine
