/*
 * Wraps an element's SVG markup in an outline, a shadow or a single-colour silhouette. The
 * constructor removes the effect attributes from the element before it is written; Apply later
 * adds silhouette, outline and shadow in that order, so the shadow also falls from the outline.
 * They rest on a copy of the markup that paints in whatever colour its parent sets, except for the
 * filter outline, which works on the rendered pixels.
 */
#include "baker/pictures/Effects.h"

#include "baker/support/Problems.h"
#include "baker/support/Words.h"

#include <cmath>
#include <numbers>

namespace baker {

namespace {

constexpr std::string_view ink = "#2B1B3D";
constexpr double shadowOpacity = 0.35;
constexpr double stockOutlineShare = 0.04;
constexpr double stockShadowShare = 0.035;
constexpr double maxStockWidth = 2.5;
constexpr std::string_view outlineMark = "class=\"outline\"";

/// `markup` with all of its paint replaced by the colour it inherits. Ids appear twice once this is added to
/// the original; the original comes first, so clips and masks keep their own paint.
std::string Silhouette(std::string markup) {
    // The leading space keeps longer names that end alike, such as stop-color, from matching.
    for (const std::string_view opening : {" fill=\"", " stroke=\"", " color=\""}) {
        // A color attribute inside would set a new currentColor and block the colour from outside,
        // so it has to inherit.
        const std::string_view paint = opening == " color=\"" ? "inherit" : "currentColor";
        std::string repainted;
        std::size_t done = 0;
        for (std::size_t at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
            at += opening.size();
            // Parts without paint stay so, or an unfilled shape would turn solid.
            if (markup.compare(at, 4, "none") != 0) {
                repainted.append(markup, done, at - done).append(paint);
                done = markup.find('"', at);
            }
        }
        markup = std::move(repainted.append(markup, done));
    }
    // Shapes that name no fill would be black by default; this group hands them the inherited
    // colour.
    return "<g fill=\"currentColor\">" + markup + "</g>";
}

/// Calls `stamp` with offsets whose copies of a shape together grow it by `width` all round.
std::string Ring(double width, const std::function<std::string(std::string, std::string)>& stamp) {
    // Wider rings need more copies to look closed: width 1 gives 8, raised to 12; 2.5 gives 20; 5
    // gives 40, cut to 32.
    const int count = std::clamp(4 * static_cast<int>(std::ceil(width * 2)), 12, 32);
    std::string stamps;
    for (int index = 0; index < count; ++index) {
        const double angle = 2 * std::numbers::pi * index / count;
        stamps += stamp(ToText(width * std::cos(angle)), ToText(width * std::sin(angle)));
    }
    return stamps;
}

std::string OutlineByCopies(const std::string& markup, double width, std::string_view colour,
                            const std::string& id) {
    const std::string copies = Ring(width, [&id](const std::string& x, const std::string& y) {
        return fmt::format(R"(<use href="#{}" x="{}" y="{}"/>)", id, x, y);
    });
    // SVG paints in document order, so the copies lie under the original. Each use passes the
    // colour of the group down to the silhouette.
    return fmt::format(R"(<g {} color="{}">{}</g>{}<defs><g id="{}">{}</g></defs>)", outlineMark, colour,
                       copies, markup, id, Silhouette(markup));
}

std::string OutlineByFilter(const std::string& markup, double width, std::string_view colour,
                            const std::string& id) {
    std::string merged;
    const std::string offsets = Ring(width, [&merged](const std::string& x, const std::string& y) {
        merged += fmt::format(R"(<feMergeNode in="at{}_{}"/>)", x, y);
        return fmt::format(R"(<feOffset in="ink" dx="{0}" dy="{1}" result="at{0}_{1}"/>)", x, y);
    });
    return fmt::format(
        R"svg(<filter id="{0}" x="-40%" y="-40%" width="180%" height="180%" color-interpolation-filters="sRGB">)svg"
        R"svg(<feFlood flood-color="{1}"/><feComposite in2="SourceGraphic" operator="in" result="ink"/>)svg"
        R"svg({2}<feMerge>{3}<feMergeNode in="SourceGraphic"/></feMerge></filter><g filter="url(#{0})">{4}</g>)svg",
        id, colour, offsets, merged, markup);
}

std::string WithShadow(const std::string& markup, double drop, const std::string& id) {
    return fmt::format(
        R"(<use href="#{0}" y="{1}" color="{2}" opacity="{3}"/>{4}<defs><g id="{0}">{5}</g></defs>)", id,
        ToText(drop), ink, shadowOpacity, markup, Silhouette(markup));
}

} // namespace

Effects::Effects(Attributes& attributes, double pictureSide) {
    for (const std::string& effect : Split(attributes.Take("effect").value_or(""))) {
        if (effect == "outline") {
            // A side of 50 gives a width of 2; a side of 100 would give 4 and is held to 2.5.
            _outline = std::min(pictureSide * stockOutlineShare, maxStockWidth);
        } else if (effect == "shadow") {
            _shadow = std::min(pictureSide * stockShadowShare, maxStockWidth);
        } else {
            Fail("there is no effect \"{}\"", effect);
        }
    }
    // An explicit number wins over the stock one, so 0 switches a stock outline off.
    _outline = attributes.TakeNumber("outline").value_or(_outline);
    _shadow = attributes.TakeNumber("shadow").value_or(_shadow);
    _outlineColour = attributes.Take("outline-color").value_or(std::string(ink));
    _silhouette = attributes.Take("silhouette");
    if (_outline > 0 || _shadow != 0) {
        // Opacity moves to a group around all layers; on the element alone, the outline and shadow
        // would show through it.
        _outer = attributes.TakeAll({"opacity"});
    }
}

std::string Effects::Apply(std::string markup, const std::string& id) const {
    if (_silhouette) {
        // The original is not drawn but stays in defs, so that references to its ids still
        // resolve.
        markup =
            fmt::format(R"(<defs>{}</defs><g color="{}">{}</g>)", markup, *_silhouette, Silhouette(markup));
    }
    if (_outline > 0) {
        // Copies are much faster than a filter, but copies of copies multiply.
        const bool nested = markup.find(outlineMark) != std::string::npos;
        // Two nested outlines of 20 copies each would draw the inner shape some 400 times.
        markup = (nested ? OutlineByFilter : OutlineByCopies)(markup, _outline, _outlineColour, id + "o");
    }
    if (_shadow != 0) {
        markup = WithShadow(markup, _shadow, id + "s");
    }
    return _outer.Group(markup);
}

} // namespace baker
