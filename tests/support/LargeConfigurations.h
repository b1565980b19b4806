#pragma once

#include <string>

// Ticket-form configuration answers that are large or shaped to cost much, for tests and benchmarks.
namespace tarvik::support {

// One form of `dropdowns` required dropdown fields "f0".. of `options` options each, whose consts
// "v0".. are the same in every field, and one rule per const revealing the first `revealed` fields:
// every option of every field reveals them. 20, 100, 20 makes about 88 KB.
[[nodiscard]] std::string revealingConfiguration(int dropdowns = 20, int options = 100, int revealed = 20);

// A small answer whose order list names its one dropdown field `repeats` times, each option of which
// reveals that same field: a reader that copies per name and per option multiplies it without end.
[[nodiscard]] std::string repeatedOrderConfiguration(int repeats = 60, int options = 8);

// One form with a required dropdown field of `options` leaves "Category a :: Group b :: Topic c :: Item i",
// whose three upper levels no option names, and a rule for every hundredth option.
[[nodiscard]] std::string optionTreeConfiguration(int options);

}  // namespace tarvik::support
