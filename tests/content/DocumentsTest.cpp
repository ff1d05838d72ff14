/*
 * Checks that the pictures shown in the project's documents exist inside the project. One function
 * pulls picture names out of a text with two patterns, and the first test pins down what it finds.
 * The second test runs it over the readme and the docs folder and resolves each name to a file.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>

namespace wickerlore {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;

const fs::path projectFolder = fs::path(WICKERLORE_SOURCE_DIR).parent_path();

/// The pictures that a document shows, as it names them: markdown images and HTML `<img>` tags. Those on
/// other sites are not ours to check.
std::vector<std::string> PicturesNamedIn(const std::string& text) {
    // The name ends at the first blank or closing bracket, which leaves out a title in quotes
    // after it. Links without the exclamation mark do not match.
    static const std::regex markdownImage(R"re(!\[[^\]]*\]\(\s*([^\s)]+))re");
    // The source may follow other attributes and stand in either kind of quotes, and upper-case
    // tags count too.
    static const std::regex htmlImage(R"re(<img\s[^>]*?\bsrc\s*=\s*["']([^"']+)["'])re", std::regex::icase);
    std::vector<std::string> names;
    // The patterns run one after the other, so markdown pictures come first in the result,
    // wherever they stand in the text.
    for (const std::regex* form : {&markdownImage, &htmlImage}) {
        for (std::sregex_iterator match(text.begin(), text.end(), *form), end; match != end; ++match) {
            const std::string name = match->str(1);
            if (name.find("://") == std::string::npos && !name.starts_with("data:")) {
                // Drops a query or fragment, which is no part of the file name: "cards.png#top"
                // gives "cards.png". Without either the whole name is kept.
                names.push_back(name.substr(0, name.find_first_of("?#")));
            }
        }
    }
    return names;
}

TEST(DocumentsTest, FindsThePicturesOfBothFormsAndNoOtherLinks) {
    EXPECT_THAT(PicturesNamedIn("See ![a hero](docs/hero.png \"Hamish\") and [the rules](docs/rules.md).\n"
                                "<p><img width=\"19%\" src=\"docs/shop.png\" alt=\"The shop\">\n"
                                "<IMG SRC='cards.png#top'></p> ![far](https://example.org/far.png)"),
                ElementsAre("docs/hero.png", "docs/shop.png", "cards.png"));
}

/// A document names its pictures from its own folder, or from the top with a leading slash.
TEST(DocumentsTest, EveryPictureThatTheReadmeOrTheDocsShowIsInTheRepository) {
    const std::set<fs::path> pictureKinds{".png", ".jpg", ".jpeg", ".gif", ".svg", ".webp"};
    std::vector<fs::path> documents{projectFolder / "README.md"};
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(projectFolder / "docs")) {
        // Files other than pictures are read as documents, whatever their extension.
        if (entry.is_regular_file() && !pictureKinds.contains(entry.path().extension())) {
            documents.push_back(entry.path());
        }
    }
    std::size_t pictures = 0;
    for (const fs::path& document : documents) {
        std::ifstream file(document, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        for (const std::string& name : PicturesNamedIn(text)) {
            // The leading slash has to go, because joining a path that starts with one would
            // discard the project folder.
            const fs::path picture =
                name.starts_with('/') ? projectFolder / name.substr(1) : document.parent_path() / name;
            // Resolves ".." steps, so a name that climbs out of the project yields a path starting
            // with ".." and fails, even if the file exists on this machine. The test for empty
            // comes first because an empty path has no first part to look at.
            const fs::path inRepository = fs::weakly_canonical(picture).lexically_relative(projectFolder);
            EXPECT_TRUE(fs::is_regular_file(picture) && !inRepository.empty() &&
                        *inRepository.begin() != "..")
                << fs::relative(document, projectFolder).string() << " shows " << name
                << ", which the repository lacks";
            ++pictures;
        }
    }
    // Else the README's pictures were not found at all.
    EXPECT_GE(pictures, 5);
}

} // namespace
} // namespace wickerlore
