#pragma once

#include <string>
#include <string_view>

namespace core {

// Checks that `pdf` holds a whole PDF file as its writer leaves it when done:
// the header at the start, the end-of-file marker at the end, a
// cross-reference table where "startxref" points, and every object that
// table lists at its place. A file cut short, or missing a piece in the
// middle, fails. Returns what is wrong, empty when nothing is.
std::string PdfIncompleteReason(std::string_view pdf);

}  // namespace core
