/*
 * Expands a drawing's XML into one plain SVG string, in which parts, pictures, icons, text,
 * repeats, slots and uses have become ordinary SVG elements. WholePicture opens a Scope with the
 * parameters, id prefix and depth of one drawing, and Children and Element then recurse through
 * its nodes. Handlers take the attributes they understand out of a shared set, and what is left is
 * written out or becomes arguments for the next drawing, so the order of the takes matters. Expand
 * checks the final size and adds the outer svg element.
 */
#include "baker/pictures/Expander.h"

#include "baker/pictures/Effects.h"
#include "baker/support/Words.h"

#include <cmath>

namespace baker {

namespace {

constexpr int maxDepth = 16;
constexpr double defaultFontSize = 16;

struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Box Parse(std::string_view text) {
        const std::vector<std::string> words = Split(text);
        // Later code divides by the width and height, so zero and negative sizes are refused here.
        if (words.size() != 4 || ToNumber(words[2]) <= 0 || ToNumber(words[3]) <= 0) {
            Fail("\"{}\" is not a box of X Y WIDTH HEIGHT", text);
        }
        return {ToNumber(words[0]), ToNumber(words[1]), ToNumber(words[2]), ToNumber(words[3])};
    }

    [[nodiscard]] std::string Text() const { return fmt::format("{} {} {} {}", x, y, width, height); }
};

/// One use of one drawing.
struct Scope {
    pugi::xml_node root;
    Parameters parameters;
    /// Put before every id, so that those of different drawings never meet.
    std::string idPrefix;
    /// The caller's children, already expanded.
    std::string slot;
    /// The shorter side of the picture, for the stock effects.
    double side = IconSet::grid;
    // Grows with each part, picture or use entered, not with plain nesting of elements.
    int depth = 0;
};

/// A whole picture: its size in units, and its content in the coordinates of `view`.
struct Canvas {
    double width = 0;
    double height = 0;
    Box view;
    std::string content;
};

Attributes ReadAttributes(pugi::xml_node node, const Scope& scope) {
    Attributes attributes;
    for (const pugi::xml_attribute attribute : node.attributes()) {
        const std::string name = ReplaceAll(attribute.name(), "xlink:href", "href");
        std::string value = Interpolate(attribute.value(), scope.parameters);
        // With the prefix "i3-", "url(#a)" becomes "url(#i3-a)", "#a" becomes "#i3-a" and the id
        // "a" becomes "i3-a". References and ids must get the same prefix or they no longer meet.
        value = ReplaceAll(std::move(value), "url(#", "url(#" + scope.idPrefix);
        if (name == "id" || (name == "href" && value.starts_with('#'))) {
            value.insert(name == "id" ? 0 : 1, scope.idPrefix);
        }
        // The svg element written by Expand declares the namespace, so inner declarations are
        // dropped.
        if (!name.starts_with("xmlns")) {
            attributes.Set(name, std::move(value));
        }
    }
    return attributes;
}

/// Takes the attributes that position a placed thing, which is first resized by `fit`.
Attributes TakePlacement(Attributes& attributes, double fit) {
    const double scale = fit * attributes.TakeNumber("scale").value_or(1);
    const std::string flip = attributes.Take("flip").value_or("");
    const auto along = [&](char axis) { return flip.find(axis) == std::string::npos ? scale : -scale; };
    Attributes placement;
    // SVG applies the rightmost step first: scale and flip about the origin, then rotate, then
    // move, then the element's own transform. A fit of 2 with scale 1.5 and flip x ends in
    // scale(-3 3).
    placement.Set("transform",
                  fmt::format("{} translate({} {}) rotate({}) scale({} {})",
                              attributes.Take("transform").value_or(""),
                              attributes.TakeNumber("x").value_or(0), attributes.TakeNumber("y").value_or(0),
                              attributes.TakeNumber("rotate").value_or(0), along('x'), along('y')));
    return placement;
}

// These go on a group outside the placement, so a clip path or mask is measured in the caller's
// coordinates and does not move or scale with the placed thing.
Attributes TakeCompositing(Attributes& attributes) {
    return attributes.TakeAll({"opacity", "clip-path", "mask", "filter", "id"});
}

std::string TakeName(Attributes& attributes) {
    return attributes.Take("name").value_or("");
}

// One instance serves one picture with everything nested in it, so the id counter does not repeat
// a number within the output.
class Expander {
public:
    explicit Expander(const Materials& materials) : _materials(materials) {}

    Canvas WholePicture(const Drawing& drawing, const Parameters& arguments, int depth) {
        Scope scope = Enter(drawing, arguments, depth);
        Attributes root = ReadAttributes(drawing.root, scope);
        const std::optional<double> width = root.TakeNumber("width");
        const std::optional<double> height = root.TakeNumber("height");
        // Without a viewBox the view is the size itself; if a side is missing as well, its zero
        // makes Box::Parse fail.
        const Box view = Box::Parse(
            root.Take("viewBox").value_or(fmt::format("0 0 {} {}", width.value_or(0), height.value_or(0))));
        scope.side = std::min(view.width, view.height);
        return {width.value_or(view.width), height.value_or(view.height), view, Body(scope, std::move(root))};
    }

private:
    Scope Enter(const Drawing& drawing, Parameters arguments, int depth) {
        // Nesting more than 16 deep is taken for a cycle, which would otherwise recurse without
        // end.
        if (depth > maxDepth) {
            Fail("\"{}\" contains itself", drawing.name);
        }
        Scope scope{.root = drawing.root,
                    .parameters = std::move(arguments),
                    .idPrefix = NewId() + "-",
                    .depth = depth};
        // insert and emplace leave existing names alone, so the caller's arguments win over the
        // drawing's parameters, and these over its defaults. A default can refer to names already
        // set, including earlier defaults.
        scope.parameters.insert(drawing.parameters.begin(), drawing.parameters.end());
        for (const pugi::xml_node defaults : drawing.root.children("params")) {
            for (const pugi::xml_attribute parameter : defaults.attributes()) {
                scope.parameters.emplace(parameter.name(), Interpolate(parameter.value(), scope.parameters));
            }
        }
        return scope;
    }

    std::string Body(const Scope& scope, Attributes root) {
        // The result is discarded: these describe the drawing and must not end up on the group
        // around its content.
        root.TakeAll({"name", "frames", "first", "viewBox", "width", "height", "version"});
        // Must come before Group, which would otherwise write the effect attributes into the SVG.
        const Effects effects(root, scope.side);
        const std::string content = root.Group(Children(scope.root, scope));
        return effects.Apply(content, NewId());
    }

    std::string Children(pugi::xml_node parent, const Scope& scope) {
        std::string markup;
        for (const pugi::xml_node child : parent.children()) {
            if (child.type() == pugi::node_element && std::string_view(child.name()) != "params") {
                markup += Element(child, scope);
            }
        }
        return markup;
    }

    std::string Element(pugi::xml_node node, const Scope& scope) {
        // A missing condition counts as true. It is evaluated before the other attributes, so
        // theirs are not evaluated for an element that is left out.
        const std::string condition = Interpolate(node.attribute("if").as_string("1"), scope.parameters);
        if (condition.empty() || condition == "0") {
            return {};
        }
        Attributes attributes = ReadAttributes(node, scope);
        attributes.Take("if");
        // Takes its attributes first, because PlainElement passes on whatever remains.
        const Effects effects(attributes, scope.side);
        const std::string markup = PlainElement(node, attributes, scope);
        return effects.Apply(markup, NewId());
    }

    std::string PlainElement(pugi::xml_node node, Attributes& attributes, const Scope& scope) {
        using Handler = std::string (Expander::*)(pugi::xml_node, Attributes&, const Scope&);
        static const std::map<std::string_view, Handler> handlers{
            {"icon", &Expander::Icon},     {"part", &Expander::Part}, {"picture", &Expander::Picture},
            {"repeat", &Expander::Repeat}, {"slot", &Expander::Slot}, {"text", &Expander::Text},
            {"use", &Expander::Use}};
        if (const auto handler = handlers.find(node.name()); handler != handlers.end()) {
            return (this->*handler->second)(node, attributes, scope);
        }
        return attributes.Element(node.name(), Children(node, scope));
    }

    std::string Icon(pugi::xml_node /*node*/, Attributes& attributes, const Scope& /*scope*/) {
        const std::string name = TakeName(attributes);
        const std::string markup = _materials.icons.Markup(name, attributes.Take("recolor").value_or(""));
        const double size = attributes.TakeNumber("size").value_or(IconSet::grid);
        // Shifting by half the grid puts the centre of the icon's grid at the origin, so size,
        // rotation and flip act about it.
        const std::string placed =
            TakePlacement(attributes, size / IconSet::grid)
                .Group(fmt::format(R"svg(<g transform="translate({0} {0})" stroke="none">{1}</g>)svg",
                                   -IconSet::grid / 2, markup));
        return attributes.Group(placed);
    }

    std::string Part(pugi::xml_node node, Attributes& attributes, const Scope& caller) {
        const Drawing& part = _materials.library.FindPart(TakeName(attributes));
        const Attributes placement = TakePlacement(attributes, 1);
        const Attributes compositing = TakeCompositing(attributes);
        // Expanded in the caller's scope, so the children see the caller's parameters and ids, not
        // those of the part.
        const std::string slot = Children(node, caller);
        try {
            Scope scope = Enter(part, attributes.Rest(), caller.depth + 1);
            scope.slot = slot;
            // Stock effects in a part follow the size of the picture around it.
            scope.side = caller.side;
            return compositing.Group(placement.Group(Body(scope, ReadAttributes(part.root, scope))));
        } catch (const std::exception& failure) {
            // Each level adds its part's name, so the message shows the path to the failure.
            Fail("in part {}: {}", part.name, failure.what());
        }
    }

    std::string Picture(pugi::xml_node /*node*/, Attributes& attributes, const Scope& caller) {
        const Drawing& picture = _materials.library.FindPicture(TakeName(attributes));
        const std::optional<double> width = attributes.TakeNumber("width");
        const std::optional<double> height = attributes.TakeNumber("height");
        const std::optional<std::string> crop = attributes.Take("crop");
        const Attributes placement = TakePlacement(attributes, 1);
        const Attributes compositing = TakeCompositing(attributes);

        const Canvas canvas = WholePicture(picture, attributes.Rest(), caller.depth + 1);
        // The crop is in units of the picture's outer size, not of its viewBox.
        const Box shown = crop ? Box::Parse(*crop) : Box{0, 0, canvas.width, canvas.height};
        // Height wins over width and proportions are kept: 200 by 100 with height 50 gives a fit
        // of 0.5, drawn 100 by 50 from -50, -25 and so centred on the origin.
        const double fit = height ? *height / shown.height : width.value_or(shown.width) / shown.width;
        return compositing.Group(placement.Group(fmt::format(
            R"(<svg x="{}" y="{}" width="{}" height="{}" viewBox="{}">)"
            R"(<svg width="{}" height="{}" viewBox="{}">{}</svg></svg>)",
            -shown.width * fit / 2, -shown.height * fit / 2, shown.width * fit, shown.height * fit,
            shown.Text(), canvas.width, canvas.height, canvas.view.Text(), canvas.content)));
    }

    std::string Repeat(pugi::xml_node node, Attributes& attributes, const Scope& scope) {
        const double count = attributes.TakeNumber("count").value_or(0);
        const std::string variable = attributes.Take("var").value_or("i");
        // A copy, so the counter hides a parameter of the same name only inside the loop.
        Scope round = scope;
        std::string markup;
        // A fractional count rounds up: 2.5 gives the indices 0, 1 and 2.
        for (int index = 0; index < count; ++index) {
            round.parameters[variable] = ToText(index);
            markup += Children(node, round);
        }
        return attributes.Group(markup);
    }

    std::string Slot(pugi::xml_node /*node*/, Attributes& attributes, const Scope& scope) {
        // Inserted as it is, since Part has already expanded it; empty in a whole picture or a
        // part without children.
        return attributes.Group(scope.slot);
    }

    std::string Text(pugi::xml_node node, Attributes& attributes, const Scope& scope) {
        const std::string anchor = attributes.Take("text-anchor").value_or("start");
        const TextShape shape =
            _materials.typeface.Shape(Trim(Interpolate(node.text().get(), scope.parameters)),
                                      {.size = attributes.TakeNumber("font-size").value_or(defaultFontSize),
                                       .letterSpacing = attributes.TakeNumber("letter-spacing").value_or(0)});
        // A text 40 wide starts at -20 for middle, -40 for end and 0 otherwise.
        const double before = anchor == "middle" ? shape.width / 2 : anchor == "end" ? shape.width : 0;
        const Attributes placement = TakePlacement(attributes, 1);
        return attributes.Group(placement.Group(fmt::format(
            R"svg(<path transform="translate({} 0)" stroke-linejoin="round" paint-order="stroke" d="{}"/>)svg",
            ToText(-before), shape.path)));
    }

    /// Written out in place, so that an effect can repaint what it shows.
    std::string Use(pugi::xml_node node, Attributes& attributes, const Scope& scope) {
        const std::string href = attributes.Take("href").value_or("");
        // href already carries the prefix, so the raw id of each candidate gets it here as well.
        // The search covers the whole drawing, before and after the use.
        const pugi::xml_node target = scope.root.find_node([&](pugi::xml_node candidate) {
            return "#" + scope.idPrefix + candidate.attribute("id").value() == href;
        });
        if (!target || scope.depth > maxDepth) {
            Fail("cannot use \"{}\"", node.attribute("href").value());
        }
        Scope inner = scope;
        // A use that reaches itself grows the depth each time, until the check above refuses it.
        ++inner.depth;
        const Attributes placement = TakePlacement(attributes, 1);
        return attributes.Group(placement.Group(Element(target, inner)));
    }

    // The suffixes "-", "o" and "s" added elsewhere keep ids made from one number apart.
    std::string NewId() { return fmt::format("i{}", ++_ids); }

    const Materials& _materials;
    int _ids = 0;
};

} // namespace

std::string Expand(const Drawing& picture, const Materials& materials) {
    const Canvas canvas = Expander(materials).WholePicture(picture, {}, 0);
    for (const double side : {canvas.width, canvas.height}) {
        // Only the outermost picture is held to this, so 64.5 is refused here but allowed in a
        // nested one.
        if (side < 1 || side != std::floor(side)) {
            Fail("its size, {} by {}, must be whole units", canvas.width, canvas.height);
        }
    }
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{}">{}</svg>)",
        canvas.width, canvas.height, canvas.view.Text(), canvas.content);
}

} // namespace baker
