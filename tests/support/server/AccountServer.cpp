/*
 * Serves the rules of `AccountService` over HTTPS on background threads, while a test steers it
 * through `AccountServer`. A request to the endpoint is recorded first, then met by the current
 * fault or, when the fault lets it through, by a queued reply or else the service's answer. Both
 * sides share the fault, the queue, the service and the records, so one mutex guards these. The
 * constructor returns once the server runs, and the destructor ends any silence before it stops
 * the server and joins the thread.
 */
#include "support/server/AccountServer.h"

#include "support/platform/TemporaryFolder.h"
#include "support/server/Certificate.h"

#include <fmt/core.h>
#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <sstream>
#include <thread>

namespace wickerlore::standin {
namespace {

constexpr const char* loopback = "127.0.0.1";
constexpr const char* plainText = "text/plain; charset=utf-8";
constexpr std::size_t oversizedBytes = 16UL * 1024 * 1024;

std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two characters after the sign, so a cut-off "%4" at the end stays as it
        // is. "a%20b+c" becomes "a b c".
        if (text[i] == '%' && i + 2 < text.size()) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i] == '+' ? ' ' : text[i];
        }
    }
    return decoded;
}

/// The library's own form reader refuses a body as long as a save text.
Fields ReadForm(const httplib::ContentReader& reader) {
    std::stringstream body;
    // Returning false tells the library to stop reading when the stream can take no more.
    reader([&body](const char* bytes, std::size_t count) {
        return !(body << std::string_view(bytes, count)).fail();
    });
    Fields fields;
    // The text is split before it is decoded, so an escaped "&" or "=" stays inside its value.
    // Clearing the value matters for a last name without "=": the stream is then at its end, and
    // the second read would leave the previous value in place. A repeated name keeps its last
    // value.
    for (std::string name, value; std::getline(body, name, '='); value.clear()) {
        std::getline(body, value, '&');
        fields[PercentDecoded(name)] = PercentDecoded(value);
    }
    return fields;
}

/// Promises a body and hangs up instead.
void Drop(httplib::Response& response) {
    // The reply announces one byte, and the provider's false cancels it before that byte is sent,
    // so the client meets a broken reply and not an empty one.
    response.set_content_provider(1, plainText,
                                  [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
}

} // namespace

class AccountServer::Listener {
public:
    Listener() : _server([this](SSL_CTX& context) { return ChooseCertificatesFor(context); }) {
        _trusted.WriteTo(CaFile());
        // One request per connection: a connection left open would carry the certificate chosen
        // under an earlier fault into later requests.
        _server.set_keep_alive_max_count(1);
        _server.set_tcp_nodelay(true);
        _server.Get(connectivityPath, [this](const httplib::Request&, httplib::Response& response) {
            const std::scoped_lock lock(mutex);
            response.status = fault == Fault::Unreachable ? 503 : 200;
            response.set_content("<html><body>Reachable</body></html>", "text/html");
        });
        _server.Post(apiPath, [this](const httplib::Request& request, httplib::Response& response,
                                     const httplib::ContentReader& reader) {
            // The form is read before `Serve` takes the lock, so a slow upload does not block the
            // test's thread.
            Serve({.fields = ReadForm(reader),
                   .userAgent = request.get_header_value("User-Agent"),
                   .contentType = request.get_header_value("Content-Type")},
                  response);
        });
        // Binding comes before the thread starts, so the port is known, and a failure can still
        // throw with no thread to join.
        port = _server.bind_to_any_port(loopback);
        if (port < 0) {
            throw std::runtime_error("The stand-in server finds no port to listen on.");
        }
        _thread = std::thread([this] { _server.listen_after_bind(); });
        // A server that is not yet running ignores the order to stop.
        while (!_server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~Listener() {
        // Must come first. A handler waiting in `Fault::Silence` would otherwise never finish, and
        // the join below would wait for it forever.
        SetFault(Fault::None);
        _server.stop();
        _thread.join();
    }

    [[nodiscard]] std::filesystem::path CaFile() const { return _folder.Path() / "account-server.pem"; }

    void SetFault(Fault newFault) {
        const std::scoped_lock lock(mutex);
        fault = newFault;
        _faultChanged.notify_all();
    }

    // Needs no lock: it is written before the thread starts and does not change afterwards.
    int port = 0;
    /// Guards the four below.
    std::mutex mutex;
    Fault fault = Fault::None;
    AccountService service;
    std::deque<std::string> queuedReplies;
    std::vector<ReceivedRequest> requests;

private:
    bool ChooseCertificatesFor(SSL_CTX& context) {
        // OpenSSL takes a plain function here, so the lambda captures nothing and gets the
        // listener through the pointer argument. It runs during the handshake; returning 0 makes
        // that fail.
        const auto choose = [](SSL* connection, void* self) {
            auto& listener = *static_cast<Listener*>(self);
            const std::scoped_lock lock(listener.mutex);
            const bool isTrusted = listener.fault != Fault::UntrustedCertificate;
            return (isTrusted ? listener._trusted : listener._untrusted).UseFor(*connection) ? 1 : 0;
        };
        SSL_CTX_set_cert_cb(&context, choose, this);
        return true;
    }

    void Serve(const ReceivedRequest& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the fault is looked at, so a test can find a request that is still
        // waiting or was dropped.
        requests.push_back(request);
        switch (fault) {
        case Fault::Silence:
            // Waiting releases the mutex, so the test can go on using the server. Setting
            // `Silence` again wakes the handler, but the condition sends it back to waiting.
            _faultChanged.wait(lock, [this] { return fault != Fault::Silence; });
            Drop(response);
            break;
        case Fault::DroppedConnection:
            Drop(response);
            break;
        case Fault::Status500:
            response.status = 500;
            response.set_content("Internal Server Error", plainText);
            break;
        case Fault::Redirect:
            // The target is a page that does answer, so a client that follows the redirect gets
            // HTML in place of a reply.
            response.set_redirect(connectivityPath);
            response.set_content("Moved", plainText);
            break;
        case Fault::EmptyReply:
            // With nothing set, the library sends status 200 and no body.
            break;
        case Fault::GarbageReply:
            response.set_content("<html>\xFF\xFE{\"oops\": [", "text/html");
            break;
        case Fault::OversizedReply:
            response.set_content(std::string(oversizedBytes, 'x'), plainText);
            break;
        case Fault::None:
        // A request gets this far under this fault only if the client accepted the certificate,
        // and is then served as usual.
        case Fault::UntrustedCertificate:
        case Fault::Unreachable:
            response.set_content(NextReply(request.fields), plainText);
            break;
        }
    }

    // The caller must hold the mutex. Queued replies are used up only here, oldest first, so one
    // queued during a fault such as `Status500` waits until that is lifted.
    std::string NextReply(const Fields& form) {
        if (queuedReplies.empty()) {
            return service.Answer(form);
        }
        std::string reply = std::move(queuedReplies.front());
        queuedReplies.pop_front();
        return reply;
    }

    // The order of the members counts: the server and the thread come last, so they are destroyed
    // before the certificates and the condition variable that the handlers use.
    platform::headless::TemporaryFolder _folder;
    Certificate _trusted;
    Certificate _untrusted;
    std::condition_variable _faultChanged;
    httplib::SSLServer _server;
    std::thread _thread;
};

AccountServer::AccountServer() : _listener(std::make_unique<Listener>()) {}

// Defined here because destroying the pointer needs the complete `Listener`.
AccountServer::~AccountServer() = default;

std::string AccountServer::Host() const {
    return fmt::format("{}:{}", loopback, _listener->port);
}

std::filesystem::path AccountServer::CaFile() const {
    return _listener->CaFile();
}

void AccountServer::SetFault(Fault fault) {
    _listener->SetFault(fault);
}

void AccountServer::QueueReply(std::string text) {
    const std::scoped_lock lock(_listener->mutex);
    _listener->queuedReplies.push_back(std::move(text));
}

std::vector<ReceivedRequest> AccountServer::TakeRequests() {
    const std::scoped_lock lock(_listener->mutex);
    return std::exchange(_listener->requests, {});
}

AccountService AccountServer::Service() const {
    const std::scoped_lock lock(_listener->mutex);
    return _listener->service;
}

// The change runs with the mutex held, so it must not call the methods of this server that lock it
// too, such as `SetFault` or `Service`.
void AccountServer::Edit(const std::function<void(AccountService&)>& change) {
    const std::scoped_lock lock(_listener->mutex);
    change(_listener->service);
}

} // namespace wickerlore::standin
