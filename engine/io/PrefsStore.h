#pragma once
// Player preferences kept in one SQLite file in WAL mode ("prefs.sqlite3" in the data folder).
//
// Values are typed: 32-bit int, float or string, one type per key. A Get of a key stored with
// another type returns the caller's default, the way the game's original platform behaved; a Set
// of another type replaces the value and its type.
//
// Durability: every Set/Delete is committed to SQLite before it returns (synchronous=NORMAL in WAL
// mode: the commit is in the WAL in the OS cache), so a process killed right after the call
// returns never loses it. A power cut or OS crash can lose the last writes since the most recent
// checkpoint; it never corrupts the file. The one exception: while another program holds the file
// longer than a write may wait (a few milliseconds), a write is kept in memory, in order, reads
// show it at once, and it is saved by the next write, by the background retry or on Close; only a
// process killed meanwhile loses it. One warning says so. Our own checkpointer never causes this.
//
// Ownership: our files carry the application id "PAWV". A file that is another program's database
// (or not a database) is never touched, not even switched to WAL: Open fails with one plain
// message and the game plays with defaults. A new file is created 0600. A read-only file opens
// with its values, says so once, and keeps changes in memory only (writes return false).
//
// Speed: all values are cached in memory at Open, so reads never touch SQLite. A Set of the value
// a key already holds is skipped (it is already stored). Checkpoints never run on the caller's
// thread: auto-checkpoint is off on the main connection and a background thread with its own
// connection checkpoints once Options::checkpointPages new pages are in the WAL or
// Options::checkpointInterval after a write, and on Close. When passive checkpoints fall behind a
// long burst (256 pages of log), one takes the writers' turn and truncates the log: the write that
// comes meanwhile waits for the last few frames to be copied (a reader of an older snapshot may
// hold it up a few milliseconds at most, then the log is left to passive copies until the next idle
// checkpoint). With journal_size_limit the log stays under 4 MB.
//
// Failures (disk full, I/O error) make Set/Delete return false, leave the cache as it was (reads
// keep matching what is stored) and log through IoLog. All methods are thread-safe.
// One process owns a store file; a second store on the same file sees a snapshot taken at Open.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

class PrefsStore {
public:
    static constexpr const char* DefaultFileName = "prefs.sqlite3";

    struct Options {
        int checkpointPages = 500;                               // new WAL pages that wake the checkpointer
        std::chrono::milliseconds checkpointInterval{2000};     // idle checkpoint after writes
    };

    PrefsStore();
    ~PrefsStore();  // closes
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Opens (creating if needed) the store file and loads every value. A store already open is
    // closed first. False with LastError() on failure; the store is then closed.
    bool Open(const std::filesystem::path& path);
    bool Open(const std::filesystem::path& path, const Options& options);
    // Stops the checkpointer, checkpoints and closes. Safe to call twice.
    void Close();
    bool IsOpen() const;
    std::filesystem::path FilePath() const;
    std::string LastError() const;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    bool HasKey(std::string_view key) const;

    // True when the value is stored (or already was).
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Every write is already durable, so this is only a hint: it wakes the checkpointer.
    void Save();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
