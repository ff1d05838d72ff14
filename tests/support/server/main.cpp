#include "support/server/AccountServer.h"

#include <csignal>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

using wickerlore::standin::AccountServer;
using wickerlore::standin::AccountService;
using wickerlore::standin::Fault;

const std::map<std::string, Fault> faults{
    {"none", Fault::None},
    {"silence", Fault::Silence},
    {"drop", Fault::DroppedConnection},
    {"500", Fault::Status500},
    {"redirect", Fault::Redirect},
    {"empty", Fault::EmptyReply},
    {"garbage", Fault::GarbageReply},
    {"oversized", Fault::OversizedReply},
    {"untrusted", Fault::UntrustedCertificate},
    {"unreachable", Fault::Unreachable},
};

void PrintCommands() {
    std::cerr << "Accounts are kept in memory until Ctrl+C. Commands:\n  fault";
    for (const auto& [name, fault] : faults) {
        std::cerr << (name == faults.begin()->first ? ' ' : '|') << name;
    }
    std::cerr << "\n  reply TEXT    the next request's answer\n"
                 "  push JSON     an update, such as {\"ID\": \"Give Gems\", \"value\": 5}\n";
}

bool Obey(AccountServer& server, const std::string& command, const std::string& argument) {
    if (command == "fault" && faults.contains(argument)) {
        server.SetFault(faults.at(argument));
    } else if (command == "reply") {
        server.QueueReply(argument);
    } else if (command == "push" && nlohmann::json::accept(argument)) {
        server.Edit(
            [&](AccountService& service) { service.pushUpdates.push_back(nlohmann::json::parse(argument)); });
    } else {
        return false;
    }
    return true;
}

void ReadCommands(const std::weak_ptr<AccountServer>& running) {
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command;
        std::string argument;
        std::getline(words >> command >> std::ws, argument);
        if (const auto server = running.lock(); server && !Obey(*server, command, argument)) {
            PrintCommands();
        }
    }
}

} // namespace

int main() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const auto server = std::make_shared<AccountServer>();
    std::cout << "--account-host " << server->Host() << " --ca-file " << server->CaFile().string()
              << std::endl;
    PrintCommands();
    std::thread(ReadCommands, std::weak_ptr(server)).detach();

    int signal = 0;
    return sigwait(&stopSignals, &signal);
}
