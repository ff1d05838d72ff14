#pragma once

#include <functional>
#include <string>
#include <vector>

namespace baker {

struct Output {
    /// Below the asset tree's root.
    std::string path;
    std::string bytes;
};

/// Work on one source that a job needs done first, and that can run beside the job's other steps.
struct Step {
    std::string source;
    std::function<void()> run;
};

/// Makes a few files of the asset tree. It is skipped while its fingerprint is that of the last bake.
struct Job {
    /// The source it bakes: unique, and the name under which it fails.
    std::string source;
    /// A digest of everything that its outputs depend on.
    std::string fingerprint;
    std::vector<Step> steps;
    /// Runs even after a step has failed, and then makes what it can.
    std::function<std::vector<Output>()> make;
};

} // namespace baker
