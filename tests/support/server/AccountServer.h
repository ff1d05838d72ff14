#pragma once

#include "support/server/AccountService.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace wickerlore::standin {

/// How the server treats the game's requests. The connectivity page goes on answering, unless said otherwise.
enum class Fault {
    None,
    /// Accepts the request and never answers. When the fault is changed, the connection is dropped.
    Silence,
    DroppedConnection,
    Status500,
    Redirect,
    EmptyReply,
    GarbageReply,
    OversizedReply,
    /// Every connection, the connectivity page's too, is offered a certificate that is not in `CaFile`.
    UntrustedCertificate,
    /// Only the connectivity page fails.
    Unreachable,
};

struct ReceivedRequest {
    Fields fields;
    std::string userAgent;
    std::string contentType;
};

/// A stand-in for the account service: real HTTPS on a free loopback port, for as long as the object lives.
class AccountServer {
public:
    static constexpr const char* apiPath = "/apis/pelmora/wickerlore_v2.php";
    static constexpr const char* connectivityPath = "/apis/pelmora/connectivitytest.html";

    AccountServer();
    ~AccountServer();

    /// The values for `--account-host` and `--ca-file`.
    [[nodiscard]] std::string Host() const;
    [[nodiscard]] std::filesystem::path CaFile() const;

    void SetFault(Fault fault);

    /// The next request gets this text in place of the service's answer, and changes nothing.
    void QueueReply(std::string text);

    /// The requests to the endpoint since the last call, oldest first, whatever became of them.
    [[nodiscard]] std::vector<ReceivedRequest> TakeRequests();

    /// A copy of the service's memory, and the way to change it.
    [[nodiscard]] AccountService Service() const;
    void Edit(const std::function<void(AccountService&)>& change);

private:
    class Listener;
    std::unique_ptr<Listener> _listener;
};

} // namespace wickerlore::standin
