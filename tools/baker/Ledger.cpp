/*
 * Keeps one tab-separated line per source: its name, its fingerprint and the files it made. The
 * constructor loads the lines, Commit replaces single entries while jobs run, and Close compares
 * the files named before and after to find what to delete.
 */
#include "baker/Ledger.h"

#include "baker/support/Words.h"

#include <iterator>

namespace baker {

Ledger::Ledger(const Options& options)
    : _tree(options.out), _file(options.CacheFolder() / "ledger.tsv"), _revision(options.revision + ":") {
    if (!fs::exists(_file)) {
        return;
    }
    for (const std::string& line : Split(ReadFile(_file), "\n")) {
        // Skips lines without a fingerprint, such as an empty one.
        if (const std::vector<std::string> fields = Split(line, "\t"); fields.size() >= 2) {
            _entries[fields[0]] = {.fingerprint = fields[1], .files = {fields.begin() + 2, fields.end()}};
        }
    }
    // Has to be taken before the first Commit, which overwrites the earlier file lists.
    _earlierFiles = AllFiles();
}

// A missing output makes the job due even if its fingerprint matches. No lock is taken, so this
// must not run beside Commit.
bool Ledger::IsUpToDate(const Job& job) const {
    const auto found = _entries.find(job.source);
    return found != _entries.end() && found->second.fingerprint == _revision + job.fingerprint &&
           std::ranges::all_of(found->second.files,
                               [this](const std::string& file) { return fs::exists(_tree / file); });
}

void Ledger::Commit(const std::string& source, const std::string& fingerprint,
                    const std::vector<Output>& outputs) {
    Entry entry{.fingerprint = _revision + fingerprint};
    for (const Output& output : outputs) {
        // Files are written outside the lock, so that jobs do not wait for each other's disk work.
        // The entry is stored only after all of them are written.
        WriteFile(_tree / output.path, output.bytes);
        entry.files.push_back(output.path);
    }
    const std::scoped_lock lock(_mutex);
    _entries[source] = std::move(entry);
}

void Ledger::KeepOnly(const std::vector<Job>& jobs) {
    std::erase_if(_entries, [&jobs](const auto& entry) {
        return std::ranges::find(jobs, entry.first, &Job::source) == jobs.end();
    });
}

void Ledger::Close() {
    std::vector<std::string> stale;
    // Both lists must be sorted, as AllFiles leaves them. With a, b and c before and a and c now,
    // b is removed. A file that moved to another job is still named and stays.
    std::ranges::set_difference(_earlierFiles, AllFiles(), std::back_inserter(stale));
    for (const std::string& file : stale) {
        RemoveFile(_tree, file);
    }

    std::string text;
    for (const auto& [source, entry] : _entries) {
        text += source + '\t' + entry.fingerprint;
        for (const std::string& file : entry.files) {
            text += '\t' + file;
        }
        text += '\n';
    }
    // Saved last: if the run stopped during the removals, the old ledger would still name the
    // stale files.
    WriteFile(_file, text);
}

std::vector<std::string> Ledger::AllFiles() const {
    std::vector<std::string> files;
    for (const auto& [source, entry] : _entries) {
        files.insert(files.end(), entry.files.begin(), entry.files.end());
    }
    std::ranges::sort(files);
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

} // namespace baker
