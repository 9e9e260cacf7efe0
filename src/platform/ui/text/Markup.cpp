/*
 * Reads the text in one pass that either takes a tag, which changes the running style, or decodes
 * one character, which is stored with a copy of that style.
 */
#include "platform/ui/text/Markup.h"

#include "platform/storage/Utf8.h"

namespace {

constexpr std::string_view COLOR_TAG = "color=";

struct OpenTags {
    Letter style;
    std::vector<Color> colors;

    /// False for text that is no tag.
    bool Apply(std::string_view tag) {
        const bool opens = !tag.starts_with('/');
        const std::string_view name = opens ? tag : tag.substr(1);
        if (name == "b")
            style.bold = opens;
        else if (name == "i")
            style.italic = opens;
        else if (name == "u")
            style.underlined = opens;
        else
            return ApplyColor(tag);
        return true;
    }

    // Colours nest, unlike the three flags: after red, green and one closing tag, letters are red
    // again. A colour that does not parse, or a closing tag with none open, returns false and so
    // is shown as text.
    bool ApplyColor(std::string_view tag) {
        const auto color = tag.starts_with(COLOR_TAG) ? Color::FromHex(tag.substr(COLOR_TAG.size())) : std::nullopt;
        if (color)
            colors.push_back(*color);
        else if (tag == "/color" && !colors.empty())
            colors.pop_back();
        else
            return false;
        style.color = colors.empty() ? std::nullopt : std::optional(colors.back());
        return true;
    }
};

} // namespace

std::vector<Letter> ReadLetters(std::string_view text, bool rich) {
    std::vector<Letter> letters;
    OpenTags tags;
    for (size_t position = 0; position < text.size();) {
        const size_t end = rich && text[position] == '<' ? text.find('>', position) : text.npos;
        if (end != text.npos && tags.Apply(text.substr(position + 1, end - position - 1))) {
            position = end + 1;
            continue;
        }
        // A rejected tag gives up only its "<" here, so a real tag behind it is still found:
        // "<<b>" shows one "<" and then turns bold on.
        tags.style.character = Utf8::Next(text, position);
        if (tags.style.character != U'\r')
            letters.push_back(tags.style);
    }
    return letters;
}
