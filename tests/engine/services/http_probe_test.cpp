/*
 * Checks the web probe against a tiny server on the loopback address. Server, probe and engine
 * share one thread, so `StatusOf` gives each a turn in a loop until the answer arrives. The last
 * test reads the tables of the loaded libraries to show that the network library is not linked in,
 * but is mapped once a request has been made.
 */
#include "engine/services/http_probe.h"

#include <cstdlib>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <link.h>
#include <sys/socket.h>

#include <fstream>

#include "engine/scene/node.h"
#include "engine/services/file_descriptor.h"
#include "support/test_engine.h"

namespace grubbin {
namespace {

/// A server on the test's own thread, so a probe that waited for its answer could never get one.
class LoopBackServer {
 public:
  /// Until it listens, its port refuses connections.
  LoopBackServer() {
    // The port stays zero, so `bind` picks a free one, and `getsockname` writes it back into
    // `address_` for `Url()`.
    address_.sin_family = AF_INET;
    address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address_;
    EXPECT_EQ(bind(socket_.Get(), reinterpret_cast<sockaddr*>(&address_), size), 0);
    getsockname(socket_.Get(), reinterpret_cast<sockaddr*>(&address_), &size);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}/ping", ntohs(address_.sin_port)); }

  /// With no status it takes requests and never answers.
  void Listen(std::optional<int> status) {
    // May be called again to change the status; the socket and its port stay the same.
    status_ = status;
    listen(socket_.Get(), 1);
  }

  void Serve() {
    // The socket does not block, so `accept` gives -1 while nobody connects, and the next call
    // tries again.
    if (!client_ || !*client_) client_.emplace(accept(socket_.Get(), nullptr, nullptr));
    char bytes[1024];
    const ssize_t count = recv(client_->Get(), bytes, sizeof bytes, MSG_DONTWAIT);
    if (count > 0) request.append(bytes, count);
    // A request can arrive in pieces, so it is answered only once its closing blank line is there.
    // A closed connection, nothing to read yet and a silent server all end here.
    if (count <= 0 || !status_ || !request.ends_with("\r\n\r\n")) return;
    // Announces nine bytes but sends none, which is right for an answer to a HEAD request.
    const std::string answer = fmt::format("HTTP/1.1 {} Whatever\r\nContent-Length: 9\r\n\r\n", *status_);
    // Without MSG_NOSIGNAL, a probe that had already hung up would end the whole test program with
    // SIGPIPE.
    send(client_->Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
    client_.reset();
  }

  // Gathers the bytes of all requests and is not emptied between them.
  std::string request;

 private:
  FileDescriptor socket_{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
  std::optional<FileDescriptor> client_;
  sockaddr_in address_{};
  std::optional<int> status_;
};

/// The libraries that one loaded object names as the ones it needs.
std::vector<std::string> NeededBy(const dl_phdr_info& object) {
  const std::span headers(object.dlpi_phdr, object.dlpi_phnum);
  const auto dynamic = std::ranges::find(headers, PT_DYNAMIC, &ElfW(Phdr)::p_type);
  if (dynamic == headers.end()) return {};
  const auto* first = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + dynamic->p_vaddr);
  const char* strings = nullptr;
  // The names are offsets into the string table, whose entry may come after theirs, so the table
  // is found first and the names are read in a second pass.
  for (const ElfW(Dyn)* entry = first; entry->d_tag != DT_NULL; ++entry) {
    // The loader makes this address absolute in every object but the kernel's own.
    const ElfW(Addr) address = entry->d_un.d_ptr;
    if (entry->d_tag == DT_STRTAB) {
      // An address below the load address can only be relative: 0x350 in an object loaded at
      // 0x7000 means 0x7350.
      strings = reinterpret_cast<const char*>(address < object.dlpi_addr ? object.dlpi_addr + address : address);
    }
  }
  std::vector<std::string> needed;
  for (const ElfW(Dyn)* entry = first; strings && entry->d_tag != DT_NULL; ++entry) {
    if (entry->d_tag == DT_NEEDED) needed.emplace_back(strings + entry->d_un.d_val);
  }
  return needed;
}

/// What every object loaded in this process was linked against.
std::vector<std::string> LinkedLibraries() {
  std::vector<std::string> names;
  // A C callback cannot capture, so the list travels through the `void*`. Returning 0 continues to
  // the next object; anything else would end the walk.
  const auto add = [](dl_phdr_info* object, size_t, void* found) {
    std::ranges::move(NeededBy(*object), std::back_inserter(*static_cast<std::vector<std::string>*>(found)));
    return 0;
  };
  dl_iterate_phdr(add, &names);
  return names;
}

bool IsMapped(std::string_view library) {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find(library) != std::string::npos) return true;
  }
  return false;
}

class HttpProbeTest : public testing::Test {
 protected:
  // Keeps a proxy set in the environment from taking the requests meant for the loopback server.
  HttpProbeTest() { setenv("no_proxy", "127.0.0.1", 1); }

  int StatusOf(std::vector<std::string> addresses, ProbeHost host = ProbeHost::First, float timeOut = 30) {
    HttpProbe probe(std::move(addresses));
    std::optional<ProbeResult> result;
    probe.Ask(host, timeOut, {Node::Create("Asker"), [&](ProbeResult answer) { result = answer; }});
    EXPECT_FALSE(result);
    // Has no limit of its own: it relies on the probe giving some answer, at the latest when
    // `timeOut` has passed.
    while (!result) {
      server.Serve();
      probe.Pump();
      engine.Step();
    }
    return result->status;
  }

  TestEngine engine;
  LoopBackServer server;
};

TEST_F(HttpProbeTest, TellsSuccessAnotherStatusAndARefusalApart) {
  EXPECT_EQ(StatusOf({server.Url()}), ProbeResult::kNoAnswer);
  for (const int status : {200, 204, 404, 503}) {
    server.Listen(status);
    EXPECT_EQ(StatusOf({server.Url()}), status);
  }
  EXPECT_THAT(server.request, testing::StartsWith("HEAD /ping "));
}

TEST_F(HttpProbeTest, GivesUpOnASilentHostAndOnWhatIsNoWebAddress) {
  server.Listen(std::nullopt);
  EXPECT_EQ(StatusOf({server.Url()}, ProbeHost::First, 0.05f), ProbeResult::kNoAnswer);
  EXPECT_EQ(StatusOf({"http://no address"}), ProbeResult::kNoAnswer);
}

TEST_F(HttpProbeTest, UsesTheAddressesThatItWasGiven) {
  const LoopBackServer refusing;
  server.Listen(200);
  // With no address there is nothing to ask, and that counts as success; the empty `request` below
  // shows that the server was left alone.
  EXPECT_EQ(StatusOf({}), ProbeResult::kOk);
  EXPECT_EQ(StatusOf({server.Url()}, ProbeHost::Fallback), ProbeResult::kNoAnswer);
  EXPECT_EQ(server.request, "");
  // The first address refuses, so only a probe that went to the second one can succeed.
  EXPECT_EQ(StatusOf({refusing.Url(), server.Url()}, ProbeHost::Fallback), ProbeResult::kOk);
}

// The network library and its TLS stack cost several MiB in every run, so they come only with the first request.
TEST_F(HttpProbeTest, OpensTheNetworkLibraryOnlyForARequest) {
  // Looks at what is linked rather than mapped, since an earlier test in the same process may
  // already have opened the library.
  const std::vector<std::string> linked = LinkedLibraries();
  // Proves that the walk finds names at all; an empty list would pass the next check for nothing.
  EXPECT_THAT(linked, testing::Contains(testing::StartsWith("libc.so")));
  EXPECT_THAT(linked, testing::Not(testing::Contains(testing::HasSubstr("curl"))));
  EXPECT_EQ(StatusOf({server.Url()}), ProbeResult::kNoAnswer);
  EXPECT_TRUE(IsMapped("libcurl"));
}

}  // namespace
}  // namespace grubbin
