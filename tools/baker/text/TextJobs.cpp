/*
 * Plans the jobs for translation tables and particle files. PlanTexts reads the sources at once
 * and groups the tables by folder; each job carries a digest of its input and a closure that
 * checks the content and returns the output. Bad content therefore fails when a job is made, not
 * while it is planned.
 */
#include "baker/text/TextJobs.h"

#include "baker/support/Problems.h"
#include "baker/support/Xml.h"

#include <nlohmann/json.hpp>

#include <map>

namespace baker {

namespace {

using Json = nlohmann::json;
/// File name to content.
using TableFiles = std::map<std::string, std::string>;

std::string MergeTables(const TableFiles& files) {
    Json table = Json::object();
    std::map<std::string, std::string> fileOfKey;
    for (const auto& file : files) {
        // Keys are caught as they are parsed, since the parser lets a later one replace an earlier.
        const auto claimKey = [&](int, Json::parse_event_t event, const Json& value) {
            // `fileOfKey` spans all files of the locale, so a repeat is caught within one file as
            // well as between two.
            if (event == Json::parse_event_t::key && !fileOfKey.emplace(value, file.first).second) {
                Fail("the key {} is already given in {}", value.dump(), fileOfKey.at(value));
            }
            return true;
        };
        try {
            const Json texts = Json::parse(file.second, claimKey);
            // Nested objects, numbers and nulls are refused here, after the parse.
            if (!texts.is_object() ||
                !std::all_of(texts.begin(), texts.end(), std::mem_fn(&Json::is_string))) {
                Fail("must be a flat object of texts");
            }
            table.update(texts);
        } catch (const std::exception& failure) {
            // Failures from the key check pass through here too and gain the current file's name,
            // giving "b.json: the key "x" is already given in a.json".
            Fail("{}: {}", file.first, failure.what());
        }
    }
    // An indent of 0 puts each entry on its own line without leading spaces.
    return table.dump(0);
}

Job TableJob(const fs::path& folder, const TableFiles& files) {
    const std::string path = "strings/" + folder.filename().string() + "/translations.json";
    // The fingerprint covers file names as well as contents, so a rename changes it. The closure
    // copies `files`, since the caller's map is gone by the time the job may run.
    return {.source = folder.string(), .fingerprint = Digest(Json(files).dump()), .make = [files, path] {
                return std::vector<Output>{{path, MergeTables(files)}};
            }};
}

Job EmitterJob(const fs::path& file) {
    const Output output{"particle-configs/" + file.filename().string(), ReadFile(file)};
    return {.source = file.string(), .fingerprint = Digest(output.bytes), .make = [output] {
                // Parsed only to reject malformed XML; the bytes go out unchanged.
                static_cast<void>(ParseXml(output.bytes));
                return std::vector{output};
            }};
}

} // namespace

std::vector<Job> PlanTexts(const Options& options) {
    std::map<fs::path, TableFiles> locales;
    for (const fs::path& file : ListFiles(options.content / "strings")) {
        // The folder is asked about, not the file, so a locale is taken whole or not at all and
        // its table is never partial.
        if (options.Wants(file.parent_path().string())) {
            locales[file.parent_path()][file.filename().string()] = ReadFile(file);
        }
    }

    std::vector<Job> jobs;
    jobs.reserve(locales.size());
    for (const auto& [folder, files] : locales) {
        jobs.push_back(TableJob(folder, files));
    }
    for (const fs::path& file : ListFiles(options.content / "particle-configs")) {
        if (options.Wants(file.string())) {
            jobs.push_back(EmitterJob(file));
        }
    }
    return jobs;
}

} // namespace baker
