/*
 * Reads the command line, starts the server and then waits for a signal to end the process.
 * Requests are served on other threads while the main one sleeps in `sigwait`. A start that throws
 * is logged and gives a failure code.
 */
#include <sys/prctl.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "engine/base/Log.h"
#include "service/Server.h"

namespace {

// Blocks them, so call it before there are other threads.
sigset_t CatchStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  // Threads started later inherit this mask, so a stop signal stays pending until `sigwait` takes
  // it, instead of killing the process at once.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

[[noreturn]] void Serve(const service::ServerOptions& options, std::optional<int> listenFd) {
  sigset_t stopSignals = CatchStopSignals();
  service::Server server(options);
  if (listenFd) {
    // The kernel now sends SIGTERM when the parent ends, and `sigwait` takes it like any other
    // stop signal.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    server.Start(engine::FileDescriptor(*listenFd));
  } else {
    server.Start();
  }
  engine::Log::Info("[Service] Listening on {}", server.Address());

  int signal;
  sigwait(&stopSignals, &signal);
  // No slow client is waited for. Every change is a transaction, so none is left half done.
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace

int main(int argc, char** argv) {
  // The link names the executable itself, so the default folders are found whatever the working
  // directory is.
  engine::Path home = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  service::ServerOptions options{.filesDir = home / "content", .siteDir = home / "site"};
  service::TlsOptions tls;
  std::optional<int> listenFd;

  CLI::App line("Zolt's player service and content server. It listens on the loopback.");
  line.add_option("--data-dir", options.dataDir, "Folder for the database and the outbox")
      ->required();
  line.add_option("--files", options.filesDir, "Folder served under /content/");
  line.add_option("--site", options.siteDir, "Folder with the store, events, tests and pages");
  auto* port = line.add_option("--port", options.port, "Port; 0, the default, takes any free one");
  line.add_option("--listen-fd", listenFd, "Serve this inherited socket, and end with the parent")
      ->excludes(port);
  auto* certificate =
      line.add_option("--tls-cert", tls.certificate, "Speak TLS with this PEM file");
  auto* key = line.add_option("--tls-key", tls.key, "Its private key");
  auto* authority = line.add_option("--tls-client-ca", tls.clientAuthority,
                                    "Serve only clients with a certificate from this authority");
  // Together these rules demand all three TLS options or none, which is why testing the
  // certificate alone is enough below.
  certificate->needs(key, authority);
  key->needs(certificate);
  authority->needs(certificate);
  CLI11_PARSE(line, argc, argv);
  if (*certificate) options.tls = tls;

  try {
    Serve(options, listenFd);
  } catch (const std::exception& error) {
    engine::Log::Error("[Service] {}", error.what());
    return EXIT_FAILURE;
  }
}
