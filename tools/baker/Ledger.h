#pragma once

#include "baker/Job.h"
#include "baker/Options.h"

#include <map>
#include <mutex>

namespace baker {

/// Remembers which job made which files of the tree, and from what. Only files named here are ever removed.
class Ledger {
public:
    explicit Ledger(const Options& options);

    [[nodiscard]] bool IsUpToDate(const Job& job) const;

    /// Writes a job's outputs in place of its earlier ones; safe from any thread. Without a fingerprint
    /// the job runs again next time.
    void Commit(const std::string& source, const std::string& fingerprint,
                const std::vector<Output>& outputs);

    /// Drops every job that is not among `jobs`.
    void KeepOnly(const std::vector<Job>& jobs);

    /// Removes the files that no job makes any longer, and saves the records.
    void Close();

private:
    struct Entry {
        std::string fingerprint;
        std::vector<std::string> files;
    };

    [[nodiscard]] std::vector<std::string> AllFiles() const;

    fs::path _tree;
    fs::path _file;
    std::string _revision;
    std::mutex _mutex;
    std::map<std::string, Entry> _entries;
    std::vector<std::string> _earlierFiles;
};

} // namespace baker
