/*
 * Changes case by moving letters from one ASCII range to the other, and trims without copying.
 */
#include "platform/storage/Ascii.h"

namespace Ascii {
namespace {

// `from` and `to` are the first letters of the two ranges: with 'A' and 'a', 'C' lies 2 past
// `from` and becomes 'c'.
std::string MoveLetters(std::string_view text, char from, char to) {
    std::string moved(text);
    for (char& letter : moved)
        if (letter >= from && letter <= from + ('z' - 'a'))
            letter = static_cast<char>(letter - from + to);
    return moved;
}

} // namespace

std::string ToLower(std::string_view text) {
    return MoveLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return MoveLetters(text, 'a', 'A');
}

// The result points into `text` and must not outlive its characters. Nothing but white space gives
// an empty view.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const size_t first = text.find_first_not_of(SPACE);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(SPACE) + 1 - first);
}

} // namespace Ascii
