#pragma once

#include <span>

namespace engine {

/// An Arabic letter takes one of up to four forms, by whether it joins the letter before it and the one after it, and a
/// lam followed by an alef becomes one sign. Fonts keep these forms as characters of their own, which is what a text
/// drawn glyph by glyph needs.
///
/// Fills `forms`, as long as `text` and in reading order, with what to draw for each character: its form where it is
/// a letter that has forms, 0 for an alef that a lam has taken in, and else the character itself.
void PickArabicForms(std::span<const char32_t> text, std::span<char32_t> forms);

}  // namespace engine
