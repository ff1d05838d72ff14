/*
 * Loads the drawings under the content folder into two maps, one for kit parts and one for
 * pictures. LoadFolder parses each file, after turning an icon list into XML, DrawingsOf lists the
 * drawings in it, and AddFrames stores them, with one entry for each frame of an animation. The
 * drawings hold handles into the parsed documents, which the library owns, so it must outlive
 * their use.
 */
#include "baker/pictures/Library.h"

#include "baker/pictures/IconList.h"
#include "baker/support/Words.h"
#include "baker/support/Xml.h"

namespace baker {

namespace {

void Add(const Drawing& drawing, Drawings& drawings) {
    // emplace leaves an existing entry untouched, so the first drawing of a name stays and the
    // message can tell where it came from.
    if (const auto [earlier, added] = drawings.emplace(drawing.name, drawing); !added) {
        Fail("\"{}\" is already given in {}", drawing.name, earlier->second.source);
    }
}

void AddFrames(const Drawing& animation, Drawings& drawings) {
    const std::size_t start = animation.name.find('#');
    if (start == std::string::npos) {
        Add(animation, drawings);
        return;
    }
    const int frames = animation.root.attribute("frames").as_int();
    if (frames < 1) {
        Fail("\"{}\" does not say how many frames it has", animation.name);
    }
    // Counts from the first "#" to the last: "walk##" with 3 frames gives walk01, walk02 and
    // walk03.
    const std::size_t digits = animation.name.rfind('#') - start + 1;
    const int first = animation.root.attribute("first").as_int(1);
    for (int frame = 0; frame < frames; ++frame) {
        // Copying a pugi node copies only a handle, so the frames share one XML element and differ
        // in name and parameters.
        Drawing drawing = animation;
        drawing.name.replace(start, digits, fmt::format("{:0{}}", first + frame, digits));
        // `frame` counts from 0 whatever `first` says, and `t` stays below 1: with 4 frames it is
        // 0, 0.25, 0.5 and 0.75.
        drawing.parameters = {{"frame", ToText(frame)}, {"t", ToText(static_cast<double>(frame) / frames)}};
        Add(drawing, drawings);
    }
}

/// The drawings of a file that is named `name`: itself, or the members of a set beside it.
std::vector<Drawing> DrawingsOf(pugi::xml_node root, const fs::path& name) {
    if (std::string_view(root.name()) == "svg") {
        return {{.name = name.string(), .root = root}};
    }
    if (std::string_view(root.name()) != "set") {
        Fail("must hold an <svg> or a <set>");
    }
    std::vector<Drawing> members;
    for (const pugi::xml_node member : root.children()) {
        const std::string memberName = member.attribute("name").value();
        if (std::string_view(member.name()) != "svg" || memberName.empty()) {
            Fail("a set holds only <svg> elements with a name");
        }
        // The set's own file name is dropped: "knight" in "units/list" becomes "units/knight".
        members.push_back({.name = (name.parent_path() / memberName).string(), .root = member});
    }
    return members;
}

const Drawing& Find(const Drawings& drawings, const std::string& name, std::string_view kind) {
    const auto found = drawings.find(name);
    if (found == drawings.end()) {
        Fail("there is no {} \"{}\"", kind, name);
    }
    return found->second;
}

} // namespace

Library::Library(const fs::path& content, Problems& problems) {
    LoadFolder(content / "kit", "", _parts, problems);
    LoadFolder(content / "images", "", _pictures, problems);

    std::set<std::string> atlases;
    for (const fs::path& file : ListFiles(content / "atlases")) {
        // The first step of the relative path names the atlas, and the set keeps each name once.
        atlases.insert(file.lexically_relative(content / "atlases").begin()->string());
    }
    for (const std::string& atlas : atlases) {
        // Atlases fill the same map as the images, and the names leave out the atlas, so a name
        // may occur only once among them all.
        LoadFolder(content / "atlases" / atlas, atlas, _pictures, problems);
    }
}

const Drawing& Library::FindPicture(const std::string& name) const {
    return Find(_pictures, name, "picture");
}

const Drawing& Library::FindPart(const std::string& name) const {
    return Find(_parts, name, "part");
}

void Library::LoadFolder(const fs::path& folder, const std::string& atlas, Drawings& drawings,
                         Problems& problems) {
    for (const fs::path& file : ListFiles(folder)) {
        problems.Attempt(file.string(), [&] {
            const std::string text = ReadFile(file);
            _documents.push_back(ParseXml(file.extension() == ".icons" ? IconListToSet(text) : text));
            const fs::path name = file.lexically_relative(folder).replace_extension();
            for (Drawing& drawing : DrawingsOf(_documents.back()->document_element(), name)) {
                drawing.atlas = atlas;
                drawing.source = file.string();
                // Each drawing has an Attempt of its own, so one that fails does not end the loop
                // over the others in its file.
                problems.Attempt(drawing.source, [&] { AddFrames(drawing, drawings); });
            }
        });
    }
}

} // namespace baker
