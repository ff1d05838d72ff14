/*
 * Reads an XML emitter description into an EmitterConfig that starts out with its defaults. The
 * root's attributes give the type, blend mode, capacity and rate, while each child element is
 * looked up by name in a table of pointers into the config. The type of the pointer picks the Read
 * overload that fills the field. Names outside the tables throw, but a missing element or
 * attribute leaves the default in place.
 */
#include "engine/particles/EmitterConfig.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <map>
#include <stdexcept>
#include <variant>

namespace engine {
namespace {

void Read(const pugi::xml_node& node, const char* attribute, double& value) {
    // The current value doubles as the fallback, so an absent attribute changes nothing: a speed
    // element with just a value of 100 keeps its variance of 0.
    value = node.attribute(attribute).as_double(value);
}

void Read(const pugi::xml_node& node, Varying& varying) {
    Read(node, "value", varying.value);
    Read(node, "variance", varying.variance);
}

void Read(const pugi::xml_node& node, Point& point) {
    Read(node, "x", point.x);
    Read(node, "y", point.y);
}

void Read(const pugi::xml_node& node, Rgba& color) {
    Read(node, "red", color.red);
    Read(node, "green", color.green);
    Read(node, "blue", color.blue);
    Read(node, "alpha", color.alpha);
}

using Setting = std::variant<Varying*, Point*, Rgba*>;

// The pointers lead into the caller's config, so the map must not be used after that config is
// gone. A new setting needs an entry here to be accepted in a file.
std::map<std::string_view, Setting> SettingsOf(EmitterConfig& config) {
    return {{"positionVariance", &config.positionVariance},
            {"lifespan", &config.lifespan},
            {"angle", &config.angle},
            {"startSize", &config.startSize},
            {"endSize", &config.endSize},
            {"startRotation", &config.startRotation},
            {"endRotation", &config.endRotation},
            {"startColor", &config.startColor},
            {"startColorVariance", &config.startColorVariance},
            {"endColor", &config.endColor},
            {"endColorVariance", &config.endColorVariance},
            {"speed", &config.speed},
            {"gravity", &config.gravity},
            {"radialAcceleration", &config.radialAcceleration},
            {"tangentialAcceleration", &config.tangentialAcceleration},
            {"maxRadius", &config.maxRadius},
            {"minRadius", &config.minRadius},
            {"rotationPerSecond", &config.rotationPerSecond}};
}

template <typename Value>
Value Named(const std::map<std::string_view, Value>& values, std::string_view name) {
    const auto found = values.find(name);
    if (found == values.end()) {
        // Failing on an unknown name makes a misspelt setting show up at load time instead of
        // being silently ignored.
        throw std::runtime_error(fmt::format("\"{}\" means nothing in an emitter file", name));
    }
    return found->second;
}

} // namespace

EmitterConfig ParseEmitterConfig(std::string_view xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
        throw std::runtime_error(result.description());
    }
    const pugi::xml_node root = document.child("emitter");
    if (!root) {
        throw std::runtime_error("no <emitter> element");
    }

    EmitterConfig config;
    // An absent type counts as gravity, but one that is present must be one of the two names.
    config.type = Named<EmitterType>({{"gravity", EmitterType::Gravity}, {"radial", EmitterType::Radial}},
                                     root.attribute("type").as_string("gravity"));
    config.blendMode = Named<BlendMode>({{"normal", BlendMode::Normal}, {"add", BlendMode::Add}},
                                        root.attribute("blend").as_string("normal"));
    config.capacity = root.attribute("capacity").as_int(config.capacity);
    // Without the attribute the rate stays empty rather than 0, which tells the particle system to
    // work it out from capacity and lifespan.
    if (const auto rate = root.attribute("emissionRate")) {
        config.emissionRate = rate.as_double();
    }
    const auto settings = SettingsOf(config);
    for (const pugi::xml_node& node : root.children()) {
        // An element that occurs twice is read twice, and the later one wins for the attributes it
        // gives.
        std::visit([&](auto* setting) { Read(node, *setting); }, Named(settings, node.name()));
    }
    return config;
}

} // namespace engine
