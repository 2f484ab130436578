// The libcurl client against servers the test itself starts on 127.0.0.1.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/resources_fixture.h"

#include "platform/net/CurlHttpClient.h"

namespace {

using engine::HttpResult;
using Clock = std::chrono::steady_clock;

// A one-connection HTTP server on a free loopback port. With an empty reply
// it accepts and never answers (until it is destroyed).
class LoopbackServer {
public:
    // Listening starts before the constructor returns, so a client may connect at once: the kernel
    // queues the connection even if the thread has not reached accept yet.
    explicit LoopbackServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel choose a free port; getsockname then reads back which one, for
        // url().
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 1);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // The order matters. stop_ ends the loops in serve(), and on Linux the shutdown wakes an
    // accept that no client ever reached. The socket is closed only after the join, so the thread
    // cannot use a descriptor number that has been handed out again.
    ~LoopbackServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
        ::close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/probe"; }

private:
    void serve() {
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) return;
        // recv gives up after 100 ms, so the loop gets to look at stop_ and the deadline even when
        // the client sends nothing.
        timeval tv{0, 100000};
        ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        std::string request;
        char buf[1024];
        // One deadline covers both reading the request and staying silent, so the thread ends
        // within about 5 s of the connection even if nobody stops it.
        const auto give_up = Clock::now() + std::chrono::seconds(5);
        // A blank line ends the request's headers. They are read before the reply because closing
        // a TCP socket with unread input can reset the connection and lose the answer.
        while (!stop_ && Clock::now() < give_up && request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n > 0) request.append(buf, static_cast<std::size_t>(n));
            // 0 means the client closed its side; a negative result, such as the receive timeout,
            // just goes round again.
            if (n == 0) break;
        }
        if (!reply_.empty()) {
            ::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        } else {
            // The connection is held open on purpose: closing it would show the client an ended
            // connection instead of a timeout.
            while (!stop_ && Clock::now() < give_up)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ::close(c);
    }

    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the destructor sets it while the thread reads it; reply_ and fd_ are set
    // before the thread starts and need no lock.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// code is the HTTP status, or 0 when the request ended without a response.
struct Outcome {
    engine::HttpResult result;
    int code;
};

// Polls until the request has ended (at most 5 s).
std::optional<Outcome> run(platform::CurlHttpClient& client, const std::string& url) {
    std::optional<Outcome> out;
    // The callback writes to this function's local, so it is only good while run() is active; each
    // test that calls run() gives it a client of its own. out has no lock, so the loop relies on
    // the completion being called on this thread.
    client.set_completion([&](engine::HttpResult r, int code) { out = Outcome{r, code}; });
    if (!client.request(url)) return std::nullopt;
    const auto give_up = Clock::now() + std::chrono::seconds(5);
    while (!out && Clock::now() < give_up) {
        client.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return out;
}

// Content-Length matches the two bytes of "ok", and Connection: close fits a server that takes one
// connection and then ends.
std::string reply(const char* status) {
    return std::string("HTTP/1.1 ") + status +
           "\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
}

// A loopback port on which nothing listens.
int closed_port() {
    // Binding to port 0 finds a free port; since listen is never called and the socket is closed,
    // a connection to that port is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Starts a program with its output discarded; its pid, or 0 when it could not start.
pid_t spawn_quiet(std::vector<std::string> args) {
    // The pointers lead into args, which is taken by value so that the strings are writable and
    // live until the spawn is done. A null pointer must end the list.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // posix_spawnp looks the program up in PATH and returns an error number rather than setting
    // errno. pid is put back to 0 because its value is unspecified after a failure.
    if (posix_spawnp(&pid, argv[0], &quiet, nullptr, argv.data(), environ) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&quiet);
    return pid;
}

// Runs a program to its end; its exit status, or -1 when it could not start.
int run_program(std::vector<std::string> args) {
    const pid_t pid = spawn_quiet(std::move(args));
    if (!pid) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A program killed by a signal also gives -1, so callers need only compare with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// An HTTPS server on a loopback port with a self-signed certificate made for
// the occasion (the openssl command-line tool serves it).
class SelfSignedServer {
public:
    // Any failure leaves ready_ false, which the test turns into a skip. If the certificate cannot
    // be made, pid_ stays 0 too and the destructor has nothing to stop.
    SelfSignedServer() {
        const std::string cert = dir_.path() / "cert.pem";
        const std::string key = dir_.path() / "key.pem";
        if (run_program({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                         "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert}) != 0)
            return;
        // The port is picked beforehand because the server's output is discarded and could not
        // tell us one.
        port_ = closed_port();
        pid_ = spawn_quiet({"openssl", "s_server", "-quiet", "-www", "-accept",
                            std::to_string(port_), "-cert", cert, "-key", key});
        // Ready once it accepts connections.
        const auto give_up = Clock::now() + std::chrono::seconds(5);
        // A successful spawn only means the process exists, so connections are tried every 20 ms
        // until one is accepted.
        while (pid_ && !ready_ && Clock::now() < give_up) {
            ready_ = accepts();
            if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // waitpid reaps the child so no zombie is left. dir_ is destroyed after this body, when the
    // server that uses its files has already ended.
    ~SelfSignedServer() {
        if (!pid_) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    bool ready() const { return ready_; }
    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    // A plain TCP connection without a TLS handshake is enough to show that the server is
    // listening.
    bool accepts() const {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<std::uint16_t>(port_));
        const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(fd);
        return ok;
    }

    testing_support::TempDir dir_;
    int port_ = 0;
    pid_t pid_ = 0;
    bool ready_ = false;
};

}  // namespace

// The probe must not count a server that cannot prove who it is as an answer.
TEST(NetCurl, ASelfSignedCertificateIsRefused) {
    SelfSignedServer server;
    if (!server.ready()) GTEST_SKIP() << "the openssl tool could not serve a certificate";
    platform::CurlHttpClient client(2.0, 4.0);
    const auto out = run(client, server.url());
    ASSERT_TRUE(out);
    EXPECT_EQ(out->result, engine::HttpResult::TlsError);
    EXPECT_EQ(out->code, 0);
}

// Success means that a response arrived, whatever its status: 503 counts just as 200 does, and
// code tells them apart. The silent server must end in Timeout within the 5 s that run() waits, or
// out would be empty.
TEST(NetCurl, AnswersAndFailuresOfTheProbe) {
    struct Case {
        const char* what;
        std::string reply;  // "" never answers
        engine::HttpResult result;
        int code;
    };
    const Case cases[] = {
        {"200", reply("200 OK"), engine::HttpResult::Success, 200},
        {"another response code", reply("503 Service Unavailable"), engine::HttpResult::Success,
         503},
        {"a server that never answers", "", engine::HttpResult::Timeout, 0},
    };
    for (const auto& c : cases) {
        // A new server for each case, since it serves a single connection.
        LoopbackServer server(c.reply);
        platform::CurlHttpClient client(1.0, 0.4);
        const auto out = run(client, server.url());
        ASSERT_TRUE(out) << c.what;
        EXPECT_EQ(out->result, c.result) << c.what;
        EXPECT_EQ(out->code, c.code) << c.what;
        EXPECT_TRUE(client.is_idle()) << c.what;
    }
}

// A closed port answers with a refusal at once, which must be reported as CantConnect and not as a
// timeout.
TEST(NetCurl, RefusedConnectionIsAFailure) {
    platform::CurlHttpClient client(1.0, 2.0);
    const auto out = run(client, "http://127.0.0.1:" + std::to_string(closed_port()) + "/");
    ASSERT_TRUE(out);
    EXPECT_EQ(out->result, engine::HttpResult::CantConnect);
    EXPECT_EQ(out->code, 0);
}

TEST(NetCurl, OneRequestAtATimeAndOnlyWebAddresses) {
    platform::CurlHttpClient client(1.0, 0.4);
    // libcurl itself can read file: URLs, so the client has to turn them down. A refused request
    // must leave it idle.
    EXPECT_FALSE(client.request("file:///etc/hostname"));
    EXPECT_FALSE(client.request(""));
    EXPECT_TRUE(client.is_idle());

    // A server that never answers keeps the first request open while the second is tried. Declared
    // after the client, it is destroyed first, so the client is then destroyed with its request
    // unfinished.
    LoopbackServer server("");
    ASSERT_TRUE(client.request(server.url()));
    EXPECT_FALSE(client.is_idle());
    EXPECT_FALSE(client.request(server.url()));  // still under way
}
