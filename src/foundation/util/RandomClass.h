#pragma once

/// Random numbers from one shared generator, which the engine's random source seeds on first use.
namespace RandomClass {

/// Any int, negative ones too.
int GetARandomNumber();
/// `min` plus the remainder of such a number divided by `max - min`; `min` when the two are equal.
int GetARandomNumber(int min, int max);

}  // namespace RandomClass
