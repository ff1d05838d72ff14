/*
 * Starts a program with its output sent to a scratch file, waits for it to end, then reads that
 * file for the result or the error text. A file, unlike a pipe, cannot fill up and block the child
 * while the parent waits.
 */
#include "baker/support/Process.h"

#include "baker/support/Files.h"
#include "baker/support/Problems.h"
#include "baker/support/Words.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace baker {

std::string RunProgram(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        // These pointers lead into `command`, which must stay unchanged until the spawn.
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    const TemporaryFolder scratch;
    const fs::path log = scratch / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_CREAT | O_WRONLY, S_IRWXU);
    // Must follow the opening of standard output, since it duplicates that descriptor; both
    // streams then share one file position and do not overwrite each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        Fail("cannot run {}", command[0]);
    }

    int status = 0;
    // Zero means a normal exit with code 0, so a death by signal counts as failure too.
    if (waitpid(child, &status, 0) != child || status != 0) {
        Fail("{} failed: {}", command[0], Trim(ReadFile(log)));
    }
    return ReadFile(log);
}

} // namespace baker
