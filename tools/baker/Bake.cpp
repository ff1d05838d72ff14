/*
 * Plans one job per source, asks the ledger which are out of date, and runs those in parallel. A
 * failing step or job is noted under its source while the others go on, but a missing content
 * folder stops the bake at once. Records are pruned after the jobs have run and before the ledger
 * closes, because closing deletes the files that no record names.
 */
#include "baker/Bake.h"

#include "baker/Ledger.h"
#include "baker/fonts/FontJobs.h"
#include "baker/pictures/ContactSheets.h"
#include "baker/pictures/DesktopIcons.h"
#include "baker/pictures/PictureJobs.h"
#include "baker/sound/SoundJobs.h"
#include "baker/support/Parallel.h"
#include "baker/text/TextJobs.h"

namespace baker {

namespace {

void Append(std::vector<Job>& jobs, std::vector<Job> more) {
    std::ranges::move(more, std::back_inserter(jobs));
}

// Puts the steps of all jobs into one parallel loop, so a job with many steps can use several
// cores. Jobs are made in a second loop, since they rely on finished steps.
void RunJobs(const std::vector<const Job*>& jobs, Ledger& ledger, Problems& problems) {
    std::vector<std::pair<std::size_t, const Step*>> steps;
    for (std::size_t job = 0; job < jobs.size(); ++job) {
        for (const Step& step : jobs[job]->steps) {
            steps.emplace_back(job, &step);
        }
    }

    // Atomic because steps of the same job can fail on different threads at once.
    std::vector<std::atomic<bool>> incomplete(jobs.size());
    ParallelFor(steps.size(), [&](std::size_t index) {
        const auto [job, step] = steps[index];
        if (!problems.Attempt(step->source, step->run)) {
            incomplete[job] = true;
        }
    });
    ParallelFor(jobs.size(), [&](std::size_t index) {
        const Job& job = *jobs[index];
        problems.Attempt(job.source, [&] {
            // An empty fingerprint marks the outputs as incomplete, so that the job is due again.
            // If making them throws, Commit is not reached and the earlier record stays.
            ledger.Commit(job.source, incomplete[index] ? "" : job.fingerprint, job.make());
        });
    });
}

} // namespace

BakeResult Bake(const Options& options) {
    if (!fs::is_directory(options.content)) {
        Fail("{} is not a folder", options.content.string());
    }
    // Held until Bake returns, so it also covers the ledger and the render cache.
    const FileLock oneBakeAtATime(options.CacheFolder() / "lock");
    Problems problems;
    const RenderCache renders(options.CacheFolder() / "renders", options.revision);
    const std::vector<Picture> pictures = LoadPictures(options, problems);

    // The long jobs come first, so that the cores finish together.
    std::vector<Job> jobs = PlanSounds(options, problems);
    Append(jobs, PlanPictures(pictures, renders, options.scales));
    Append(jobs, PlanDesktopIcons(pictures));
    Append(jobs, PlanFonts(options));
    Append(jobs, PlanTexts(options));

    Ledger ledger(options);
    // These point into the list of jobs, which must not grow from here on.
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        if (!ledger.IsUpToDate(job)) {
            due.push_back(&job);
        }
    }
    RunJobs(due, ledger, problems);

    // What is missing from the plan has been deleted only if the plan is complete.
    if (options.only.empty() && problems.Messages().empty()) {
        ledger.KeepOnly(jobs);
        renders.KeepOnly(pictures);
    }
    ledger.Close();

    if (!options.sheets.empty()) {
        WriteContactSheets(pictures, renders, options, problems);
    }
    // The number that ran includes jobs that failed.
    return {.jobs = jobs.size(), .ran = due.size(), .problems = problems.Messages()};
}

} // namespace baker
