/*
 * Supplies the building blocks for a design table: small constexpr functions that each return a
 * Look, while the table's row gives place and size. What appears only during play, such as the
 * gun, the explosion frames and the shot lines, starts hidden. The explosion rows refer to F, so a
 * form must define that alias before it expands them.
 */
#pragma once
// The looks both Spin windows' designs share: the black ground, the orange answers and
// numbers, the pink legends and points, the drawn buttons, the gun, lives and explosion.
#include "core/forms/Design.h"

namespace qv::spin::looks {

constexpr long long kBlack = 0x000000, kWhite = 0xFFFFFF, kGrey = 0xC0C0C0, kDarkGrey = 0x808080;
// Red is the lowest byte and blue the highest, so 0x0080FF is full red with half green, not a
// blue.
constexpr long long kOrange = 0x0080FF, kRed = 0x0000FF, kLightRed = 0x8080FF, kYellow = 0x00FFFF, kPink = 0xC0C0FF;
// The same number means opposite things in different fields: 1 is Opaque for backStyle but
// Transparent for fillStyle. Keep each name to its own field.
constexpr int Clear = 0, Opaque = 1, Solid = 0, Transparent = 1, Centre = 2, Dotted = 3;

// Joins string literals while compiling, so the name must be a literal and not a variable.
#define PICTURE(name) ":/games/spin/pictures/" name

constexpr Look Target()
{
    return {.back = kRed, .backStyle = Clear, .border = Dotted, .borderColor = kDarkGrey, .shape = VbShape::Rectangle,
            .fillStyle = Transparent};
}
constexpr Look PromptBox()
{
    return {.back = kBlack, .backStyle = Opaque, .border = 1, .borderColor = kDarkGrey, .caption = ""};
}
constexpr Look Value(double font, long long colour)
{
    return {.font = font, .bold = true, .fore = colour, .backStyle = Clear, .align = 1, .caption = "0"};
}
constexpr Look Life() { return {.stretch = true, .picture = PICTURE("gun27.svg")}; }
constexpr Look Legend() { return {.font = 9.75, .bold = true, .fore = kPink, .back = kBlack, .backStyle = Opaque, .autoSize = true}; }
constexpr Look ArrowSquare()
{
    return {.borderColor = kPink, .shape = VbShape::Rectangle, .fillStyle = Solid, .fill = kPink};
}
constexpr Look Arrow(const char* picture) { return {.stretch = true, .picture = picture, .front = true}; }
constexpr Look Gun() { return {.stretch = true, .picture = PICTURE("gun00.svg"), .hidden = true}; }
constexpr Look Boom(const char* picture) { return {.stretch = true, .picture = picture, .hidden = true}; }
constexpr Look ShotLine(int width) { return {.borderColor = kYellow, .borderWidth = width, .hidden = true}; }
// Border and fill share one colour; a button gets its edge from a smaller white shape laid over a
// grey one.
constexpr Look Rounded(long long fill)
{
    return {.borderColor = fill, .shape = VbShape::RoundedRectangle, .fillStyle = Solid, .fill = fill};
}
constexpr Look ButtonText(double font, const char* caption = "")
{
    return {.font = font, .bold = true, .fore = kBlack, .backStyle = Clear, .align = Centre, .autoSize = true, .caption = caption};
}
// "-" and "+": the sign centred on its button.
constexpr Look SignText(const char* caption)
{
    return {.font = 14.25, .bold = true, .fore = kBlack, .backStyle = Clear, .align = Centre, .caption = caption};
}
constexpr Look Cover() { return {.backStyle = Clear, .caption = ""}; }

// The seven frames of the explosion, hidden until a hit.
#define EXPLOSION_ROWS(width, height)                                   \
    {{&F::Image2, 0}, 0, 0, width, height, Boom(PICTURE("boom0.svg"))}, \
    {{&F::Image2, 1}, 0, 0, width, height, Boom(PICTURE("boom1.svg"))}, \
    {{&F::Image2, 2}, 0, 0, width, height, Boom(PICTURE("boom2.svg"))}, \
    {{&F::Image2, 3}, 0, 0, width, height, Boom(PICTURE("boom3.svg"))}, \
    {{&F::Image2, 4}, 0, 0, width, height, Boom(PICTURE("boom4.svg"))}, \
    {{&F::Image2, 5}, 0, 0, width, height, Boom(PICTURE("boom5.svg"))}, \
    {{&F::Image2, 6}, 0, 0, width, height, Boom(PICTURE("boom6.svg"))}

} // namespace qv::spin::looks
