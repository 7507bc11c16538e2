/*
 * Sends each settings call to one current store: the one set from outside if there is one, else a
 * store of its own opened on demand. The set pointer is an atomic read without a lock, while the
 * own store, its generation and its failure flag change under one mutex. Without a usable store,
 * reads give the caller's default and writes give false.
 */
#include "engine/io/PlayerPrefs.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/io/DataFolder.h"
#include "engine/io/IoLog.h"
#include "engine/io/PrefsStore.h"

namespace eng {

namespace {

std::atomic<PrefsStore*> setStore{nullptr};

// The facade's own store, for code running without an App.
struct OwnStore {
    std::mutex mutex;
    std::unique_ptr<PrefsStore> store;
    std::uint64_t generation = 0;  // DataFolder generation it was opened under
    bool failed = false;           // open failed under that generation; not retried every call
};

OwnStore& Own() {
    // Built on first use, so calls made during static initialization find it ready.
    static OwnStore own;
    return own;
}

void CloseOwn() {
    OwnStore& own = Own();
    std::lock_guard lock(own.mutex);
    own.store.reset();
    own.failed = false;
}

PrefsStore* OwnCurrent() {
    OwnStore& own = Own();
    std::lock_guard lock(own.mutex);
    std::uint64_t generation = DataFolder::Generation();
    // A failed open is remembered too: if it fails under generation 3, calls get nullptr without
    // touching the disk until the generation changes or CloseOwn clears the flag.
    if ((own.store || own.failed) && own.generation == generation)
        return own.store.get();
    // Closes the old folder's store, flushing its kept writes, before the new one opens.
    own.store.reset();
    own.generation = generation;
    auto store = std::make_unique<PrefsStore>();
    own.failed = !store->Open(DataFolder::Path() / PrefsStore::DefaultFileName);
    if (own.failed) {
        IoLog::Error(store->LastError());
        return nullptr;
    }
    own.store = std::move(store);
    return own.store.get();
}

}  // namespace

void PlayerPrefs::SetStore(PrefsStore* store) {
    // Published before the own store closes, so later calls don't reopen it.
    setStore.store(store, std::memory_order_release);
    // Two caches over one file would drift apart, so the own store goes while another is set.
    if (store) CloseOwn();
}

PrefsStore* PlayerPrefs::Current() {
    if (PrefsStore* s = setStore.load(std::memory_order_acquire)) return s;
    return OwnCurrent();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    PrefsStore* s = Current();
    return s ? s->GetInt(key, defaultValue) : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    PrefsStore* s = Current();
    // Nothing is converted: a key stored as an int gives the default here.
    return s ? s->GetFloat(key, defaultValue) : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    PrefsStore* s = Current();
    return s ? s->GetString(key, defaultValue) : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PrefsStore* s = Current();
    return s && s->HasKey(key);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
    PrefsStore* s = Current();
    // A read-only store returns false for a changed value yet keeps it in memory.
    return s && s->SetInt(key, value);
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    PrefsStore* s = Current();
    return s && s->SetFloat(key, value);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    PrefsStore* s = Current();
    return s && s->SetString(key, value);
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsStore* s = Current();
    return s && s->DeleteKey(key);
}

bool PlayerPrefs::DeleteAll() {
    PrefsStore* s = Current();
    return s && s->DeleteAll();
}

void PlayerPrefs::Save() {
    // Only wakes the background checkpoint; returns before it has run.
    if (PrefsStore* s = Current()) s->Save();
}

void PlayerPrefs::ResetStatics() {
    setStore.store(nullptr, std::memory_order_release);
    CloseOwn();
}

}  // namespace eng
