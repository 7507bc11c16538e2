// pawvella-leaderboard: the hopping game's leaderboard service.
//
//   pawvella-leaderboard --codes board.codes [--db leaderboard.db] [--port 8080] [--host 127.0.0.1]
//
// It listens on loopback unless --host names another address. The codes come from a file (see
// BoardCodes.h) so that they never show in the process list. SIGINT or SIGTERM ends it cleanly;
// a kill loses nothing that was answered with success.
#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>
#include <mutex>
#include <thread>

#include "app/leaderboard/LeaderboardServer.h"

using app::leaderboard::BoardCodes;
using app::leaderboard::LeaderboardServer;
using app::leaderboard::LeaderboardServerOptions;

int main(int argc, char** argv) {
    LeaderboardServerOptions options;
    std::string codesFile;
    bool quiet = false;
    CLI::App cli{"The hopping game's leaderboard service"};
    cli.add_option("--codes", codesFile, "file with the lines write=CODE and read=CODE")->required()->check(CLI::ExistingFile);
    cli.add_option("--db", options.database, "SQLite file of the board (created when missing)")->capture_default_str();
    cli.add_option("--host", options.host, "address to listen on")->capture_default_str();
    cli.add_option("--port", options.port, "port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    cli.add_option("--max-entries", options.maxEntries, "names the board holds at most")->check(CLI::PositiveNumber)->capture_default_str();
    cli.add_option("--max-rows", options.maxRows, "entries one download lists at most")->check(CLI::PositiveNumber)->capture_default_str();
    cli.add_option("--rate", options.requestsPerSecond, "requests per second per client address")->check(CLI::PositiveNumber)->capture_default_str();
    cli.add_option("--burst", options.burst, "requests a client may send at once before the rate applies")->check(CLI::PositiveNumber)->capture_default_str();
    cli.add_option("--threads", options.threads, "connections served at once")->check(CLI::Range(1, 1024))->capture_default_str();
    cli.add_flag("--quiet", quiet, "no access log");
    CLI11_PARSE(cli, argc, argv);

    std::string error;
    auto codes = BoardCodes::ReadFile(codesFile, error);
    if (!codes) {
        std::cerr << "pawvella-leaderboard: " << error << "\n";
        return 1;
    }
    options.codes = *codes;
    std::mutex logLock;
    if (!quiet) {
        options.log = [&logLock](const std::string& line) {
            std::lock_guard lock(logLock);
            std::cerr << line << "\n";
        };
    }

    // SIGINT and SIGTERM are taken by one thread that stops the server; the request threads
    // inherit the blocked mask and never see them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    LeaderboardServer server(options);
    if (!server.Bind(error)) {
        std::cerr << "pawvella-leaderboard: " << error << "\n";
        return 1;
    }
    std::cout << "pawvella-leaderboard: listening on http://" << options.host << ":" << server.port() << "/lb/"
              << std::endl;
    std::thread stopper([&] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.Stop();
    });
    server.Serve();
    std::cerr << "pawvella-leaderboard: stopped\n";
    // Serve also ends when listening fails: the stopper is released by a signal of our own.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}
